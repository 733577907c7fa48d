#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Services.h"
#include "platform/Test_hook.h"
#include "platform/Timer.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <thread>

using namespace gui;

namespace {

class Services : public ::testing::Test {
protected:
	void SetUp() override { testhook::clearShownMessages(); }
	void TearDown() override {
		EXPECT_EQ(testhook::pendingAnswers(), 0u);
		testhook::clearAnswers();
		testhook::clearShownMessages();
		setHelpFolder("");
	}
};

} // namespace

TEST_F(Services, SoundsThatCannotPlayAreSilent) {
	TempDir folder;
	const std::string notAWave = folder.write("sounds/broken.wav", "RIFF----WAVEnothing useful");
	const std::string empty = folder.write("sounds/empty.wav", "");
	const std::string generated = std::string(ZELK_PROGRAM_DIR) + "/sounds/mouse_click.wav";
	for (const std::string& path : {folder.file("sounds/missing.wav"), notAWave, empty, generated})
		for (int flags : {kSoundWait, kSoundAsync, kSoundAsync | kSoundLoop})
			EXPECT_NO_THROW(playSound(path, flags)) << path << " " << flags;
	// A new sound ends a looping one, here or on a machine with a sound device.
	playSound(generated, kSoundAsync | kSoundLoop);
	playSound(folder.file("sounds/missing.wav"), kSoundWait);
	EXPECT_TRUE(testhook::shownMessages().empty());
}

// A synchronous sound takes its length whether a device plays it or not (this machine may have
// none): what it holds on the screen stays there for it, and timers and painting go on meanwhile.
TEST_F(Services, ASynchronousSoundTakesItsLength) {
	// 0.3 s of 8-bit mono silence at 8000 samples a second.
	const auto le = [](uint32_t value, int size) {
		std::string bytes;
		for (int i = 0; i < size; ++i) bytes += char((value >> (8 * i)) & 0xFF);
		return bytes;
	};
	const std::string samples(2400, char(0x80));
	const std::string wave = "RIFF" + le(36 + uint32_t(samples.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) +
	                         le(1, 2) + le(8000, 4) + le(8000, 4) + le(1, 2) + le(8, 2) + "data" +
	                         le(uint32_t(samples.size()), 4) + samples;
	TempDir folder;
	const std::string path = folder.write("sounds/pause.wav", wave);
	int ticks = 0;
	Timer timer(20, [&ticks] { ++ticks; });
	timer.setEnabled(true);
	const auto start = std::chrono::steady_clock::now();
	playSound(path, kSoundWait);
	const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
	timer.setEnabled(false);
	EXPECT_GE(took.count(), 300);
	EXPECT_GT(ticks, 0);
}

TEST_F(Services, FileDialogsAnswerFromTheTestHook) {
	testhook::ModalRequest seen;
	testhook::answerNext([&](const testhook::ModalRequest& request) {
		seen = request;
		return testhook::ModalAnswer{1, "savegames/spring.sav"};
	});
	FileDialog dialog{"Save Game", "savegames", "Saved games|*.sav", "campaign.sav"};
	EXPECT_EQ(saveFileDialog(dialog), "savegames/spring.sav");
	EXPECT_EQ(seen.kind, testhook::ModalKind::SaveFile);
	EXPECT_EQ(seen.title, "Save Game");
	EXPECT_EQ(seen.folder, "savegames");
	EXPECT_EQ(seen.filter, "Saved games|*.sav");
	EXPECT_EQ(seen.defaultName, "campaign.sav");

	testhook::answerNextFile("portraits/leader.bmp");
	EXPECT_EQ(openFileDialog({"Load Portrait", ".", "Bitmaps (*.bmp)|*.bmp"}), "portraits/leader.bmp");
	testhook::answerNextFile("");
	EXPECT_EQ(openFileDialog({"Load Portrait"}), "");
	// Nobody to answer on a screenless machine: no file, rather than a hang.
	EXPECT_EQ(openFileDialog({"Load Portrait"}), "");
}

// A file is named by the filter that takes it, never by another program's type for its extension.
TEST_F(Services, FileDialogsNameFilesByTheirFilter) {
	struct Case {
		const char* filter;
		const char* file;
		const char* type;
	};
	const Case cases[] = {
	    {"Saved games|*.sav", "spring.sav", "Saved games"},
	    {"Saved games|*.sav", "SPRING.SAV", "Saved games"},
	    {"Saved games|*.sav", "spring.sav.bak", ""},
	    {"Pictures|*.bmp;*.jpg|Bitmaps|*.bmp", "leader.jpg", "Pictures"},
	    {"Saved games|*.sav|All files|*.*", "notes.txt", ""},
	    {"All files|*", "notes.txt", ""},
	    {"", "spring.sav", ""},
	};
	for (const Case& c : cases)
		EXPECT_EQ(fileTypeName(c.filter, c.file), c.type) << c.filter << " " << c.file;
}

namespace {

// A stand-in for the help viewer: it writes its process id, arguments and folder, then waits.
std::string fakeViewer(const TempDir& folder) {
	std::string path = folder.write("zelk-help", "#!/bin/sh\n"
	                                             "echo \"$$ $1 $2 $(pwd)\" >> \"$(dirname \"$0\")/calls.txt\"\n"
	                                             "exec sleep 30\n");
	::chmod(path.c_str(), 0755);
	return path;
}

// The viewer starts and ends in a process of its own: wait until the condition holds, for at most
// a few seconds, then say whether it does.
bool waitUntil(const std::function<bool()>& condition) {
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
	while (!condition()) {
		if (std::chrono::steady_clock::now() >= deadline) return condition();
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	}
	return true;
}

std::vector<std::string> readCalls(const TempDir& folder) {
	std::vector<std::string> calls;
	std::ifstream file(folder.file("calls.txt"));
	for (std::string line; std::getline(file, line);)
		calls.push_back(line);
	return calls;
}

std::vector<std::string> waitForCalls(const TempDir& folder, size_t count) {
	std::vector<std::string> calls;
	waitUntil([&] {
		calls = readCalls(folder);
		return calls.size() >= count;
	});
	return calls;
}

std::string readWhole(const std::string& path) {
	std::ifstream file(path);
	return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Running, and not a zombie left for the container's first process to reap.
bool running(long pid) {
	const std::string all = readWhole("/proc/" + std::to_string(pid) + "/stat");
	size_t close = all.rfind(')');
	return close != std::string::npos && close + 2 < all.size() && all[close + 2] != 'Z';
}

bool endsSoon(long pid) {
	return waitUntil([pid] { return !running(pid); });
}

// Ends, however the test ends, every stand-in viewer the test started: the one the help service
// remembers and any other listed in the calls file that still runs as the stand-in (its script, or
// the sleep the script becomes).
class ViewersEnded {
public:
	explicit ViewersEnded(const TempDir& folder) : folder(folder) {}
	~ViewersEnded() {
		closeHelp();
		for (const std::string& call : readCalls(folder)) {
			long pid = 0;
			std::istringstream(call) >> pid;
			if (pid <= 0 || !running(pid)) continue;
			const std::string name = readWhole("/proc/" + std::to_string(pid) + "/comm");
			if (name == "sleep\n" || name == "zelk-help\n") ::kill(pid_t(pid), SIGKILL);
		}
	}
	ViewersEnded(const ViewersEnded&) = delete;
	ViewersEnded& operator=(const ViewersEnded&) = delete;

private:
	const TempDir& folder;
};

} // namespace

TEST_F(Services, HelpNamesWhatIsMissing) {
	TempDir folder;
	setHelpFolder(folder.path());
	showHelp(400);
	fakeViewer(folder);
	showHelp(400);
	ASSERT_EQ(testhook::shownMessages().size(), 2u);
	EXPECT_NE(testhook::shownMessages()[0].text.find("help viewer zelk-help is missing"), std::string::npos);
	EXPECT_NE(testhook::shownMessages()[1].text.find("help file help/kvx.chm is missing"), std::string::npos);
}

TEST_F(Services, HelpOpensAtTheContextAndReplacesTheViewerBefore) {
	TempDir folder;
	fakeViewer(folder);
	folder.write("help/kvx.chm", "ITSF");
	setHelpFolder(folder.path());
	const ViewersEnded cleanup(folder);

	showHelp(400);
	std::vector<std::string> calls = waitForCalls(folder, 1);
	ASSERT_EQ(calls.size(), 1u);
	showHelp(1400);
	calls = waitForCalls(folder, 2);
	ASSERT_EQ(calls.size(), 2u);
	EXPECT_TRUE(testhook::shownMessages().empty());

	long first = 0, second = 0;
	std::string file, context, where;
	std::istringstream(calls[0]) >> first >> file >> context >> where;
	EXPECT_EQ(file, folder.file("help/kvx.chm"));
	EXPECT_EQ(context, "400");
	EXPECT_EQ(where, folder.path());
	std::istringstream(calls[1]) >> second >> file >> context;
	EXPECT_EQ(context, "1400");
	EXPECT_TRUE(endsSoon(first));
	EXPECT_TRUE(running(second));
}

namespace {

class Notice : public Form {
public:
	Notice() : Form(120, 60) {}
	Colour shade = kNavy;

protected:
	void FormPaint() override {
		canvas().brush = Brush{shade};
		canvas().fillRect({0, 0, width(), height()});
	}
};

} // namespace

TEST_F(Services, PaintNowShowsTheWindowsStateBeforeLongWork) {
	Notice notice;
	notice.show();
	notice.shade = kYellow;
	paintNow(notice);
	EXPECT_EQ(notice.surface().pixel(60, 30), kYellow);
	EXPECT_EQ(notice.snapshot().pixel(60, 30), kYellow);
}

TEST_F(Services, HelpOpensAtATopicAndCloses) {
	TempDir folder;
	fakeViewer(folder);
	folder.write("help/kvx.chm", "ITSF");
	setHelpFolder(folder.path());
	const ViewersEnded cleanup(folder);

	showHelpTopic("editor_start.htm");
	std::vector<std::string> calls = waitForCalls(folder, 1);
	ASSERT_EQ(calls.size(), 1u);
	long pid = 0;
	std::string file, topic;
	std::istringstream(calls[0]) >> pid >> file >> topic;
	EXPECT_EQ(topic, "editor_start.htm");
	EXPECT_TRUE(running(pid));
	closeHelp();
	EXPECT_TRUE(endsSoon(pid));
}
