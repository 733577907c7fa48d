#include "platform/Services.h"

#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "platform/core/Wave_header.h"
#include "platform/detail/Qt_bridge.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace gui {

namespace {

// How long the sound of a wave file plays, from its header; 0 when it is not a regular file within
// the limit (a pipe in its place would hold the program in its open for ever) or not a wave file
// we understand.
std::int64_t soundLengthMs(const std::string& path) {
	try {
		const FileHandle file = openFileForReading(path, kSoundFileLimit);
		struct stat info;
		if (::fstat(::fileno(file.get()), &info) != 0) return 0;
		std::string head(4096, '\0');
		head.resize(std::fread(head.data(), 1, head.size(), file.get()));
		return waveLengthMs(head, static_cast<std::uint64_t>(info.st_size));
	} catch (const FileError&) {
		return 0;
	}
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
// grace bound the wait should the device never report the end. However long the header says the
// sound is, the wait ends at heldSoundMs's bound, and a sound still playing then ends with it.
void waitOut(QSoundEffect* effect, std::int64_t lengthMs) {
	QElapsedTimer begun;
	begun.start();
	QEventLoop wait;
	QTimer end;
	end.setSingleShot(true);
	// A coarse timer may end a long wait up to a twentieth early.
	end.setTimerType(Qt::PreciseTimer);
	QObject::connect(&end, &QTimer::timeout, &wait, &QEventLoop::quit);
	const auto unplayable = [&] {
		end.start(int(std::max<std::int64_t>(0, heldSoundMs(lengthMs, false) - begun.elapsed())));
	};
	if (effect && effect->isPlaying() && effect->status() != QSoundEffect::Error)
		end.start(heldSoundMs(lengthMs, true));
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
	if (effect && effect->isPlaying()) effect->stop();
}

} // namespace

void playSound(const std::string& path, int flags) {
	detail::ensureApplication();
	const std::string resolved = resolvePath(path);
	const std::int64_t lengthMs = soundLengthMs(resolved);
	if (lengthMs <= 0) return;
	const bool async = (flags & kSoundAsync) != 0;
	// Without a device Qt would report the sound as playing for ever, so nothing is played; a
	// synchronous sound still takes its length, as what it holds on the screen (the intro's splash)
	// stays there for it.
	if (!hasAudioOutput()) {
		if (!async) waitOut(nullptr, lengthMs);
		return;
	}

	QSoundEffect* effect = channel();
	effect->stop();
	// Qt's player takes a name, not the file checked above: it opens the same name again at once, so
	// only a file put in its place in between reaches it unchecked.
	effect->setSource(QUrl::fromLocalFile(QFileInfo(QString::fromLocal8Bit(resolved)).absoluteFilePath()));
	effect->setLoopCount(async && (flags & kSoundLoop) ? QSoundEffect::Infinite : 1);
	effect->play();
	if (!async) waitOut(effect, lengthMs);
}

} // namespace gui
