#include "platform/Timer.h"

#include "platform/Application.h"
#include "platform/detail/Qt_bridge.h"

#include <QTimer>

namespace gui {

struct Timer::Impl {
	QTimer timer;
};

Timer::Timer(int intervalMs, std::function<void()> onTick)
    : onTick(std::move(onTick)), intervalMs(intervalMs) {
	detail::ensureApplication();
	d = std::make_unique<Impl>();
	d->timer.setInterval(intervalMs);
	QObject::connect(&d->timer, &QTimer::timeout, [this] {
		if (this->onTick) runGuarded(this->onTick);
	});
}

Timer::~Timer() = default;

// Windows set the same interval and enable a running timer again on every tick of another (the
// election night's clock); as with the old class library, only a change restarts the count, or a
// clock reset before each of its ticks would never tick.
void Timer::setInterval(int ms) {
	if (ms == intervalMs) return;
	intervalMs = ms;
	d->timer.setInterval(ms);
	if (isEnabled) d->timer.start();
}

void Timer::setEnabled(bool on) {
	if (on == isEnabled) return;
	isEnabled = on;
	if (on)
		d->timer.start();
	else
		d->timer.stop();
}

} // namespace gui
