#include "platform/Services.h"

#include "platform/core/Text_file.h"
#include "platform/detail/Qt_bridge.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdint>

namespace gui {

namespace {

std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size) {
	std::uint32_t value = 0;
	for (int i = size - 1; i >= 0; --i)
		value = (value << 8) | std::uint8_t(bytes[at + i]);
	return value;
}

// How long a wave file plays, from its header; 0 when it is not a wave file we understand.
int waveDurationMs(const QString& path) {
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return 0;
	const QByteArray head = file.read(4096);
	if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return 0;
	std::uint32_t bytesPerSecond = 0;
	for (qsizetype at = 12; at + 8 <= head.size();) {
		const QByteArray id = head.mid(at, 4);
		const std::uint32_t size = littleEndian(head, at + 4, 4);
		if (id == "fmt " && at + 20 <= head.size()) bytesPerSecond = littleEndian(head, at + 16, 4);
		if (id == "data") {
			// The data chunk may claim more than the file holds.
			const std::uint64_t bytes = std::min<std::uint64_t>(size, std::uint64_t(file.size() - at - 8));
			return bytesPerSecond ? int(bytes * 1000 / bytesPerSecond) : 0;
		}
		at += 8 + qsizetype(size) + (size & 1);
	}
	return 0;
}

// Asking the system for its audio outputs can take seconds where there is no sound server: the
// answer is kept for a while, so that a machine without sound does not stall on every click.
bool hasAudioOutput() {
	static bool known = false, has = false;
	static QElapsedTimer asked;
	if (!known || asked.elapsed() > 30000) {
		has = !QMediaDevices::audioOutputs().isEmpty();
		known = true;
		asked.start();
	}
	return has;
}

// The one channel; it goes with the application object.
QSoundEffect* channel() {
	static QPointer<QSoundEffect> effect;
	if (!effect) effect = new QSoundEffect(QCoreApplication::instance());
	return effect;
}

// Waits while a synchronous sound plays: painting and timers go on, input waits until it has
// ended. The end is the device's when it reports one; a sound the device cannot play (none, or an
// error) ends when its header's length has passed since it began, and the header's length and a
// second bound the wait should the device never report the end.
void waitOut(QSoundEffect* effect, int durationMs) {
	QElapsedTimer begun;
	begun.start();
	QEventLoop wait;
	QTimer end;
	end.setSingleShot(true);
	// A coarse timer may end a long wait up to a twentieth early.
	end.setTimerType(Qt::PreciseTimer);
	QObject::connect(&end, &QTimer::timeout, &wait, &QEventLoop::quit);
	const auto unplayable = [&] { end.start(std::max(0, durationMs - int(begun.elapsed()))); };
	if (effect && effect->isPlaying() && effect->status() != QSoundEffect::Error)
		end.start(durationMs + 1000);
	else
		unplayable();
	if (effect) {
		QObject::connect(effect, &QSoundEffect::playingChanged, &wait, [effect, &wait, &unplayable] {
			if (effect->isPlaying()) return;
			if (effect->status() == QSoundEffect::Error)
				unplayable();
			else
				wait.quit();
		});
		QObject::connect(effect, &QSoundEffect::statusChanged, &wait, [effect, &unplayable] {
			if (effect->status() == QSoundEffect::Error) unplayable();
		});
	}
	wait.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void playSound(const std::string& path, int flags) {
	detail::ensureApplication();
	const QString file = QFileInfo(QString::fromLocal8Bit(resolvePath(path))).absoluteFilePath();
	const int durationMs = waveDurationMs(file);
	if (durationMs <= 0) return;
	const bool async = (flags & kSoundAsync) != 0;
	// Without a device Qt would report the sound as playing for ever, so nothing is played; a
	// synchronous sound still takes its length, as what it holds on the screen (the intro's splash)
	// stays there for it.
	if (!hasAudioOutput()) {
		if (!async) waitOut(nullptr, durationMs);
		return;
	}

	QSoundEffect* effect = channel();
	effect->stop();
	effect->setSource(QUrl::fromLocalFile(file));
	effect->setLoopCount(async && (flags & kSoundLoop) ? QSoundEffect::Infinite : 1);
	effect->play();
	if (!async) waitOut(effect, durationMs);
}

} // namespace gui
