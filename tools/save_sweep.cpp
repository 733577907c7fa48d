// Tries a save file's numeric lines one at a time at the ends of an int and at the save's own days,
// as a hostile file would set them, and reports each case as refused at its line or played soundly:
// loaded, three days played with a poll among them, every build and recruitment stopped through the
// model's own stops (the ones the windows call) on each of those days, with no error box, no sanitizer
// report and no CP or money given back beyond what was charged. Each case runs in a process of its
// own, so a sanitizer's report or a crash ends that case alone.
#include "campaign/Player.h"
#include "engine/Game.h"
#include "engine/Save_game.h"
#include "foundation/Calendar.h"
#include "foundation/Line_list.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "tools/Campaign_runner.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
const char* const kUsage =
    "Usage: save_sweep make SCENARIO_FOLDER --seed N [--day N] SAVE_FILE\n"
    "       save_sweep sweep SCENARIO_FOLDER SAVE_FILE [options]\n"
    "       save_sweep case SCENARIO_FOLDER SAVE_FILE LINE VALUE [--seed N]\n"
    "\n"
    "make    plays a new campaign of SCENARIO_FOLDER (a folder under a folder named scenarios),\n"
    "        party slot 0 human and the others computer parties, up to day --day (default 5, the\n"
    "        first day is 1), whose three days must hold a poll day; there the human party starts a\n"
    "        crusader build, a research project, daily private polling and a recruitment in the\n"
    "        first riding, and the campaign is saved to SAVE_FILE. The same seed makes the same file.\n"
    "sweep   for every line of SAVE_FILE holding a whole number (in a run of more numeric lines\n"
    "        than --table, an even sample of --rows of them with its first and last), sets it in\n"
    "        turn to 2147483647, -2147483648, -1 and 0, and on a line holding a day of the campaign\n"
    "        to the save's day and the day after; each case is loaded from a file of its own and\n"
    "        must be refused at its line or play soundly (see case). Prints one line per case that\n"
    "        is neither, then the counts; ends with status 1 when any case is a fault.\n"
    "case    runs one case: SAVE_FILE with line LINE (from 1) set to VALUE is loaded; unless it is\n"
    "        refused, every party's builds and recruitments are stopped on the day it was saved,\n"
    "        then three days are played and they are stopped again on each. Prints 'refused LINE:\n"
    "        reason', 'played' or 'fault: what'. Run from a sanitizer build, a sanitizer's report\n"
    "        ends it with a status of its own.\n"
    "\n"
    "Options of sweep:\n"
    "  --seed N      seed of the played days and of the sample (default 1)\n"
    "  --sample N    run only N cases drawn evenly at random with the seed (default: every case)\n"
    "  --jobs N      cases run at once (default 1)\n"
    "  --table N     a run of numeric lines longer than N is sampled (default 300)\n"
    "  --rows N      the lines a sampled run keeps (default 64, at least 2)\n"
    "  --part K/N    run only every Nth case, from the Kth: the N parts of a long run together make\n"
    "                the whole run, each spread over the whole save (default 1/1)\n"
    "  --timeout N   seconds a case may take before it counts as a hang (default 600)\n"
    "  --help        show this text\n";

int usageError(const std::string& message) {
	std::fprintf(stderr, "save_sweep: %s\n\n%s", message.c_str(), kUsage);
	return 2;
}

// A whole non-negative number up to limit, or -1 when the text is not one.
long long wholeNumber(const std::string& text, long long limit) {
	if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
	const long long value = std::stoll(text);
	return value > limit ? -1 : value;
}

// An int written as the save writes it, or nothing.
std::optional<int> savedInteger(const std::string& line) {
	const size_t digits = line.size() - (!line.empty() && line[0] == '-' ? 1 : 0);
	if (digits == 0 || digits > 10 || line.find_first_not_of("0123456789", line.size() - digits) != std::string::npos)
		return std::nullopt;
	const long long value = std::stoll(line);
	if (value < INT_MIN || value > INT_MAX) return std::nullopt;
	return static_cast<int>(value);
}

std::vector<std::string> readLines(const std::string& path) {
	std::ifstream in(path, std::ios::binary);
	if (!in) throw FileError("cannot be read", path);
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line)) {
		if (!line.empty() && line.back() == '\r') line.pop_back();
		lines.push_back(line);
	}
	return lines;
}

// The folder holding scenarios/, in which the game's paths hold.
fs::path scenarioRoot(const std::string& scenarioFolder) {
	const fs::path scenario = fs::canonical(scenarioFolder);
	if (scenario.parent_path().filename() != "scenarios")
		throw FileError("is not a folder under a folder named scenarios", scenarioFolder);
	return scenario.parent_path().parent_path();
}

int dayOfWeekAfter(const Game& game, int days) {
	return dayOfWeek(game.getToday() + days);
}

// ---------------------------------------------------------------- make

// The human party's starts, each as its window makes it: the item starts, its first CP is charged.
void startEverything(Game& game, Player& party) {
	HQ& hq = party.getHQ();
	const int today = static_cast<int>(game.getToday());
	if (hq.crusaders.canAddCrusader() && hq.crusaders.toggleCreateCrusader()) {
		if (hq.spendCP(hq.crusaders.getCreationCPPerTurn()) == 0) throw std::runtime_error("no CP for the crusader build");
	}
	if (!party.getResearch().isResearching()) {
		party.getResearch().startResearch(0, (game.getCurrentPlayerIndex() + 1) % game.getNumPlayers());
		if (!party.getResearch().isResearching() || hq.spendCP(party.getResearch().getCPPerTurn()) == 0)
			throw std::runtime_error("no research started");
	}
	if (party.pollEveryDay == 0) {
		// Paid at once only on the day after the poll weekday; else from the next poll on.
		party.privatePollPaid = game.isDayAfterPollWeekday() && hq.spendCP(1) == 1 ? 1 : 0;
		party.pollEveryDay = 1;
	}
	FootSoldiersBox& box = *party.getRegionInfo(0)->getFootSoldiersBox(0);
	if (box.canAddFootSoldier() && !box.isCreatingFootSoldier() && box.toggleCreateFootSoldier()) {
		if (hq.spendCP(box.getCreationCPPerTurn()) == 0) throw std::runtime_error("no CP for the recruitment");
		box.setRecruitmentChargedOn(today);
	}
}

int makeSave(const std::string& scenarioFolder, uint64_t seed, int day, const std::string& saveFile) {
	CampaignOptions options;
	options.scenarioFolder = scenarioFolder;
	options.seed = seed;
	options.humanSlots = {0};
	CampaignRunner runner(options);
	Game& game = runner.game();
	while (game.getToday() < game.getStartDate() + day - 1) {
		if (runner.isOver()) throw std::runtime_error("the campaign ends before day " + std::to_string(day));
		runner.playDay();
	}
	// The three days the sweep plays from the save hold a poll day.
	bool pollAhead = false;
	for (int ahead = 0; ahead < 3; ++ahead)
		pollAhead = pollAhead || dayOfWeekAfter(game, ahead) == game.getPollWeekday();
	if (!pollAhead) throw std::runtime_error("no poll day among the three days after day " + std::to_string(day));
	Player& party = *game.getPlayer(game.getCurrentPlayerIndex());
	if (party.computer) throw std::runtime_error("the human party is not the one taking its turn");
	startEverything(game, party);
	SaveGameHeader header;
	header.scenarioFolder = fs::canonical(scenarioFolder).filename().string() + "/";
	header.moneyScale = getMoneyScale();
	std::string whyNot;
	if (!writeSaveGame(fs::absolute(saveFile).string(), header, game, &whyNot))
		throw FileError(kSaveWriteFailed + " " + whyNot, saveFile);
	std::printf("saved on day %d of the campaign\n", day);
	return 0;
}
} // namespace

namespace {
// ---------------------------------------------------------------- case

// What one case found wrong, in the order found; empty when it played soundly.
struct Findings {
	std::vector<std::string> faults;
	void add(const std::string& what) { faults.push_back(what); }
};

// Stops every party's builds and recruitments, through the stops the windows call, and checks each
// against what the game charges for it: a crusader build, a research project and a paid private poll
// one CP a day, a recruitment one CP at its start and nothing on the days after. Nothing in play
// starts a recruitment, so only on the day the save was made can one have a point to give back. No
// stop gives money back.
void stopEverything(Game& copy, int savedOn, const std::string& when, Findings& findings) {
	const int today = static_cast<int>(copy.getToday());
	for (int index = 0; index < copy.getNumPlayers(); ++index) {
		Player& party = *copy.getPlayer(index);
		HQ& hq = party.getHQ();
		const int funds = party.getPresident().getFunds();
		const auto stop = [&](const std::string& what, bool running, int charged, const std::function<int()>& call) {
			const int used = hq.cpUsed;
			const int given = call();
			const int allowed = running ? charged : 0;
			if (given > allowed || given < 0 || hq.cpUsed != used - given || hq.cpUsed < 0)
				findings.add(when + ": party " + std::to_string(index) + ": stopping " + what + " gave back " +
				             std::to_string(given) + " CP of " + std::to_string(allowed) + " charged (CP used " +
				             std::to_string(used) + " -> " + std::to_string(hq.cpUsed) + ")");
		};
		stop("the crusader build", hq.crusaders.isCreatingCrusader(), 1, [&] { return hq.stopCrusaderCreation(); });
		stop("the research", party.getResearch().isResearching() != 0, 1, [&] { return party.stopResearch(); });
		stop("the private polling", party.pollEveryDay != 0 && party.privatePollPaid == 1, 1,
		     [&] { return party.stopPollingEveryDay(); });
		for (int region = 0; region < party.getRegionCount(); ++region) {
			RegionInfo& info = *party.getRegionInfo(region);
			for (int riding = 0; riding < info.getSeatCount(); ++riding) {
				FootSoldiersBox& box = *info.getFootSoldiersBox(riding);
				stop("the recruitment in riding " + std::to_string(region) + "." + std::to_string(riding),
				     box.isCreatingFootSoldier(), today == savedOn ? 1 : 0,
				     [&] { return hq.stopRecruitment(box, today); });
			}
		}
		if (party.getPresident().getFunds() != funds)
			findings.add(when + ": party " + std::to_string(index) + ": the stops changed the funds from " +
			             std::to_string(funds) + " to " + std::to_string(party.getPresident().getFunds()));
	}
}

// The stops on a copy of the game, so that the game plays on as loaded: the copy is a child process,
// which shares the game as it stands and hands its findings back through a pipe, far cheaper than a
// copy through a save, which would cost a case most of its time. A sanitizer's report or a crash in
// the copy ends the case with the copy's own status, as it would have ended the case itself.
void checkStopsOnACopy(Game& game, int savedOn, const std::string& when, Findings& findings) {
	std::fflush(stdout);
	std::fflush(stderr);
	int channel[2];
	if (::pipe(channel) != 0) throw std::runtime_error("cannot open a pipe to a copy of the game");
	const pid_t pid = fork();
	if (pid < 0) throw std::runtime_error("cannot copy the game");
	if (pid == 0) {
		::close(channel[0]);
		Findings found;
		stopEverything(game, savedOn, when, found);
		std::string text;
		for (const std::string& fault : found.faults)
			text += fault + '\n';
		for (size_t at = 0; at < text.size();) {
			const ssize_t written = ::write(channel[1], text.data() + at, text.size() - at);
			if (written <= 0) _exit(125);
			at += static_cast<size_t>(written);
		}
		_exit(0);
	}
	::close(channel[1]);
	std::string text;
	char buffer[4096];
	for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
		if (got < 0 && errno == EINTR) continue;
		if (got < 0) break;
		text.append(buffer, static_cast<size_t>(got));
	}
	::close(channel[0]);
	int status = 0;
	while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
	}
	if (WIFSIGNALED(status)) {
		std::signal(WTERMSIG(status), SIG_DFL);
		std::raise(WTERMSIG(status));
	}
	if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
	for (size_t begin = 0; begin < text.size();) {
		const size_t end = text.find('\n', begin);
		findings.add(text.substr(begin, end - begin));
		begin = end + 1;
	}
}

// The line (from 1) of the file at path that a load's message names, or 0.
int refusedLine(const std::string& message, const std::string& path) {
	for (const std::string& mark : {path + ", line ", std::string("(line ")}) {
		const size_t at = message.find(mark);
		if (at == std::string::npos) continue;
		return std::atoi(message.c_str() + at + mark.size());
	}
	return 0;
}

int runCase(const std::string& scenarioFolder, const std::string& saveFile, long long line, long long value,
            uint64_t seed) {
	// The file with the one line changed, its bytes otherwise as they are.
	std::string text;
	{
		std::ifstream in(saveFile, std::ios::binary);
		std::ostringstream bytes;
		bytes << in.rdbuf();
		text = bytes.str();
	}
	size_t begin = 0;
	for (long long n = 1; n < line && begin != std::string::npos; ++n) {
		begin = text.find('\n', begin);
		if (begin != std::string::npos) ++begin;
	}
	if (begin == std::string::npos || begin >= text.size())
		return usageError("line " + std::to_string(line) + " is not a line of " + saveFile);
	size_t end = std::min(text.find('\n', begin), text.size());
	if (end > begin && text[end - 1] == '\r') --end;
	text.replace(begin, end - begin, std::to_string(value));
	struct Removed {
		std::string folder;
		~Removed() {
			std::error_code ignored;
			fs::remove_all(folder, ignored);
		}
	} removed{makeTemporaryFolder("save_sweep_")};
	const std::string file = removed.folder + "/changed.sav";
	{
		SafeTextWriter out(file);
		std::string whyNot;
		if (!out.writeBytes(text.data(), text.size()) || !out.commit(&whyNot))
			throw FileError("cannot be written: " + whyNot, file);
	}
	text.clear();
	text.shrink_to_fit();

	Findings findings;
	setErrorBoxHandler([&findings](const std::string& text, const std::string& title) {
		findings.add("error box '" + title + "': " + text);
	});
	// The copies the stops are tried on load where the game's own paths hold.
	CampaignOptions options;
	options.scenarioFolder = fs::canonical(scenarioFolder).string();
	fs::current_path(scenarioRoot(options.scenarioFolder));
	options.seed = seed;
	options.loadFile = file;
	std::unique_ptr<CampaignRunner> runner;
	try {
		runner = std::make_unique<CampaignRunner>(options);
	} catch (const FileError& e) {
		const std::string what = e.what();
		std::printf("refused %d: %s\n", refusedLine(what, file), what.c_str());
		return 0;
	}
	Game& game = runner->game();
	const int savedOn = static_cast<int>(game.getToday());
	// Stopped on a copy on the save's day and the day after (a day a recruitment may wrongly be dated
	// on), and on the game itself after the third day.
	checkStopsOnACopy(game, savedOn, "on the save's day", findings);
	bool polled = false;
	for (int day = 1; day <= 3 && !runner->isOver(); ++day) {
		const std::string played = runner->playDay();
		polled = polled || played.find(" poll: ") != std::string::npos;
		if (day == 1) checkStopsOnACopy(game, savedOn, "after day 1", findings);
	}
	stopEverything(game, savedOn, "after day 3", findings);
	if (findings.faults.empty()) {
		std::printf("played%s\n", polled ? "" : " (no poll among the days)");
		return 0;
	}
	std::string found;
	for (size_t n = 0; n < std::min<size_t>(findings.faults.size(), 3); ++n)
		found += (n ? "; " : "") + findings.faults[n];
	if (findings.faults.size() > 3) found += "; and " + std::to_string(findings.faults.size() - 3) + " more";
	std::printf("fault: %s\n", found.c_str());
	return 0;
}

// ---------------------------------------------------------------- sweep

struct Case {
	int line = 0; // from 1
	int value = 0;
};

struct SweepOptions {
	uint64_t seed = 1;
	long long sample = -1;
	int part = 1, parts = 1;
	int jobs = 1;
	int table = 300;
	int rows = 64;
	int timeout = 600;
	int day = 5;
};

std::vector<Case> casesOf(const std::vector<std::string>& lines, int today, double firstDay, double lastDay,
                          const SweepOptions& options, size_t& total) {
	// The lines to try: every numeric line, a long run of them sampled.
	std::vector<int> chosen;
	for (size_t start = 1; start < lines.size();) {
		if (!savedInteger(lines[start])) {
			++start;
			continue;
		}
		size_t end = start;
		while (end < lines.size() && savedInteger(lines[end]))
			++end;
		const size_t length = end - start;
		if (length <= static_cast<size_t>(options.table)) {
			for (size_t n = start; n < end; ++n)
				chosen.push_back(static_cast<int>(n));
		} else {
			const size_t rows = static_cast<size_t>(options.rows);
			for (size_t k = 0; k < rows; ++k) {
				const size_t n = start + (k * (length - 1) + (rows - 1) / 2) / (rows - 1);
				if (chosen.empty() || chosen.back() != static_cast<int>(n)) chosen.push_back(static_cast<int>(n));
			}
		}
		start = end;
	}
	std::vector<Case> cases;
	for (const int index : chosen) {
		const int was = *savedInteger(lines[static_cast<size_t>(index)]);
		std::vector<int> values{INT_MAX, INT_MIN, -1, 0};
		if (was >= firstDay - 366 && was <= lastDay + 366) {
			values.push_back(today);
			values.push_back(today + 1);
		}
		for (const int value : values)
			if (value != was) cases.push_back({index + 1, value});
	}
	total = cases.size();
	if (options.sample >= 0 && static_cast<size_t>(options.sample) < cases.size()) {
		std::mt19937_64 draw(options.seed);
		std::shuffle(cases.begin(), cases.end(), draw);
		cases.resize(static_cast<size_t>(options.sample));
		std::sort(cases.begin(), cases.end(),
		          [](const Case& a, const Case& b) { return a.line != b.line ? a.line < b.line : a.value < b.value; });
	}
	if (options.parts > 1) {
		std::vector<Case> part;
		for (size_t n = static_cast<size_t>(options.part - 1); n < cases.size(); n += static_cast<size_t>(options.parts))
			part.push_back(cases[n]);
		cases = std::move(part);
	}
	return cases;
}

std::string firstLine(const std::string& path) {
	std::ifstream in(path);
	std::string line;
	std::getline(in, line);
	return line;
}

// The sanitizer's message in a case's stderr: its first report line and where it was.
std::string sanitizerMessage(const std::string& path) {
	std::ifstream in(path);
	std::string line, message;
	while (std::getline(in, line)) {
		if (message.empty() && (line.find("runtime error:") != std::string::npos ||
		                        line.find("ERROR: AddressSanitizer") != std::string::npos ||
		                        line.find("ERROR: LeakSanitizer") != std::string::npos))
			message = line;
		else if (line.rfind("SUMMARY:", 0) == 0 && !message.empty())
			return message + " | " + line;
	}
	return message;
}

int runSweep(const std::string& self, const std::string& scenarioFolder, const std::string& saveFile,
             const SweepOptions& options) {
	const std::vector<std::string> lines = readLines(saveFile);
	int today = 0;
	double firstDay = 0, lastDay = 0;
	{
		CampaignOptions load;
		load.scenarioFolder = scenarioFolder;
		load.loadFile = saveFile;
		CampaignRunner runner(load);
		today = static_cast<int>(runner.game().getToday());
		firstDay = runner.game().getStartDate();
		lastDay = runner.game().getElectionDate();
	}
	size_t total = 0;
	const std::vector<Case> cases = casesOf(lines, today, firstDay, lastDay, options, total);
	const fs::path work = makeTemporaryFolder("save_sweep_");
	// A sanitizer's report ends a case with a status of its own.
	setenv("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0:exitcode=86", 1);
	setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1:exitcode=86", 1);
	const std::string scenario = fs::absolute(scenarioFolder).string();
	const std::string save = fs::absolute(saveFile).string();

	struct Running {
		size_t index;
		std::chrono::steady_clock::time_point started;
	};
	std::map<pid_t, Running> running;
	size_t next = 0;
	int refused = 0, refusedElsewhere = 0, played = 0, faults = 0;
	std::vector<std::string> elsewhere;
	const auto describe = [&](const Case& c) {
		return "line " + std::to_string(c.line) + " (" + lines[static_cast<size_t>(c.line - 1)] + ") = " +
		       std::to_string(c.value);
	};
	const auto finish = [&](size_t index, int status, bool hung) {
		const Case& c = cases[index];
		const std::string out = (work / (std::to_string(index) + ".out")).string();
		const std::string err = (work / (std::to_string(index) + ".err")).string();
		const std::string verdict = firstLine(out);
		std::string fault;
		if (hung) {
			fault = "no end within " + std::to_string(options.timeout) + " s";
		} else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
			const std::string message = sanitizerMessage(err);
			fault = (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
			                             : "status " + std::to_string(WEXITSTATUS(status))) +
			        (message.empty() ? ": " + firstLine(err) : ": " + message);
		} else if (verdict.rfind("refused ", 0) == 0) {
			if (std::atoi(verdict.c_str() + 8) == c.line) {
				++refused;
			} else {
				++refusedElsewhere;
				elsewhere.push_back(describe(c) + ": " + verdict);
			}
		} else if (verdict.rfind("played", 0) == 0) {
			++played;
		} else {
			fault = verdict.rfind("fault: ", 0) == 0 ? verdict.substr(7) : "no verdict: " + verdict;
		}
		if (!fault.empty()) {
			++faults;
			std::printf("FAULT %s: %s\n", describe(c).c_str(), fault.c_str());
			std::fflush(stdout);
		}
		std::remove(out.c_str());
		std::remove(err.c_str());
		// A whole run takes hours: its progress goes to the error stream, the verdicts stay apart.
		const size_t done = static_cast<size_t>(refused + refusedElsewhere + played + faults);
		if (done % 500 == 0 || done == cases.size())
			std::fprintf(stderr, "%zu of %zu cases done, %d faults\n", done, cases.size(), faults);
	};
	while (next < cases.size() || !running.empty()) {
		while (next < cases.size() && static_cast<int>(running.size()) < options.jobs) {
			const std::string out = (work / (std::to_string(next) + ".out")).string();
			const std::string err = (work / (std::to_string(next) + ".err")).string();
			const std::string line = std::to_string(cases[next].line), value = std::to_string(cases[next].value),
			                  seed = std::to_string(options.seed);
			const pid_t pid = fork();
			if (pid < 0) throw std::runtime_error("cannot start a case");
			if (pid == 0) {
				const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
				const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
				if (outFd < 0 || errFd < 0) _exit(127);
				dup2(outFd, 1);
				dup2(errFd, 2);
				execl(self.c_str(), self.c_str(), "case", scenario.c_str(), save.c_str(), line.c_str(), value.c_str(),
				      "--seed", seed.c_str(), static_cast<char*>(nullptr));
				static const char kNotStarted[] = "save_sweep: the case could not be started\n";
				if (::write(2, kNotStarted, sizeof kNotStarted - 1) < 0) _exit(127);
				_exit(127);
			}
			running[pid] = {next, std::chrono::steady_clock::now()};
			++next;
		}
		int status = 0;
		const pid_t done = waitpid(-1, &status, WNOHANG);
		if (done > 0) {
			const auto found = running.find(done);
			if (found == running.end()) continue;
			finish(found->second.index, status, false);
			running.erase(found);
			continue;
		}
		for (auto it = running.begin(); it != running.end();) {
			if (std::chrono::steady_clock::now() - it->second.started > std::chrono::seconds(options.timeout)) {
				::kill(it->first, SIGKILL);
				waitpid(it->first, &status, 0);
				finish(it->second.index, status, true);
				it = running.erase(it);
			} else {
				++it;
			}
		}
		usleep(20000);
	}
	std::error_code ignored;
	fs::remove_all(work, ignored);
	for (size_t n = 0; n < std::min<size_t>(elsewhere.size(), 20); ++n)
		std::printf("refused at another line: %s\n", elsewhere[n].c_str());
	const std::string of = options.parts > 1 ? " (part " + std::to_string(options.part) + "/" +
	                                               std::to_string(options.parts) + " of " + std::to_string(total) + ")"
	                       : cases.size() < total ? " (a sample of " + std::to_string(total) + ")"
	                                              : "";
	std::printf("%zu cases%s: %d refused at their line, %d refused at another line, %d played soundly, %d faults\n",
	            cases.size(), of.c_str(), refused, refusedElsewhere, played, faults);
	return faults ? 1 : 0;
}
} // namespace

int main(int argc, char** argv) {
	std::vector<std::string> words;
	for (int i = 1; i < argc; ++i) {
		const std::string argument = argv[i];
		if (argument == "--help" || argument == "-h") {
			std::fputs(kUsage, stdout);
			return 0;
		}
		words.push_back(argument);
	}
	if (words.empty()) return usageError("no mode");
	const std::string mode = words[0];
	if (mode != "make" && mode != "sweep" && mode != "case") return usageError("no mode '" + mode + "'");
	std::vector<std::string> positional;
	SweepOptions options;
	bool seeded = false;
	for (size_t i = 1; i < words.size(); ++i) {
		const std::string& argument = words[i];
		const auto number = [&](long long limit) -> long long {
			return i + 1 < words.size() ? wholeNumber(words[++i], limit) : -1;
		};
		if (argument == "--seed") {
			const long long seed = number(999999999999999999LL);
			if (seed < 0) return usageError("--seed needs a whole number");
			options.seed = static_cast<uint64_t>(seed);
			seeded = true;
		} else if (mode == "make" && argument == "--day") {
			const long long day = number(100000);
			if (day < 1) return usageError("--day needs a whole number from 1");
			options.day = static_cast<int>(day);
		} else if (mode == "sweep" && argument == "--sample") {
			options.sample = number(100000000);
			if (options.sample < 0) return usageError("--sample needs a whole number");
		} else if (mode == "sweep" && argument == "--jobs") {
			const long long jobs = number(256);
			if (jobs < 1) return usageError("--jobs needs a whole number from 1 to 256");
			options.jobs = static_cast<int>(jobs);
		} else if (mode == "sweep" && argument == "--table") {
			const long long table = number(100000000);
			if (table < 0) return usageError("--table needs a whole number");
			options.table = static_cast<int>(table);
		} else if (mode == "sweep" && argument == "--rows") {
			const long long rows = number(100000000);
			if (rows < 2) return usageError("--rows needs a whole number of at least 2");
			options.rows = static_cast<int>(rows);
		} else if (mode == "sweep" && argument == "--part") {
			const std::string value = i + 1 < words.size() ? words[++i] : "";
			const size_t slash = value.find('/');
			const long long part = slash == std::string::npos ? -1 : wholeNumber(value.substr(0, slash), 1000000);
			const long long parts = slash == std::string::npos ? -1 : wholeNumber(value.substr(slash + 1), 1000000);
			if (part < 1 || parts < part) return usageError("--part needs K/N, whole numbers with 1 <= K <= N");
			options.part = static_cast<int>(part);
			options.parts = static_cast<int>(parts);
		} else if (mode == "sweep" && argument == "--timeout") {
			const long long timeout = number(86400);
			if (timeout < 1) return usageError("--timeout needs a whole number of seconds, at least 1");
			options.timeout = static_cast<int>(timeout);
		} else if (argument.size() > 1 && argument[0] == '-' && !(mode == "case" && positional.size() == 3 && savedInteger(argument))) {
			return usageError("no option " + argument + " for " + mode);
		} else {
			positional.push_back(argument);
		}
	}
	const size_t wanted = mode == "case" ? 4 : 2;
	if (positional.size() != wanted)
		return usageError(mode + " takes " + std::to_string(wanted) + " arguments, not " +
		                  std::to_string(positional.size()));
	if (mode == "make" && !seeded) return usageError("make needs --seed");
	std::error_code error;
	if (!fs::is_directory(positional[0], error)) return usageError("no scenario folder " + positional[0]);
	if (mode != "make" && !fs::is_regular_file(positional[1], error)) return usageError("no save file " + positional[1]);
	long long line = 0, value = 0;
	if (mode == "case") {
		line = wholeNumber(positional[2], INT_MAX);
		char* end = nullptr;
		errno = 0;
		value = std::strtoll(positional[3].c_str(), &end, 10);
		if (line < 1) return usageError("LINE must be a whole number from 1");
		if (positional[3].empty() || *end != '\0' || errno || value < INT_MIN || value > INT_MAX)
			return usageError("VALUE must be an int");
	}

	try {
		if (mode == "make") return makeSave(positional[0], options.seed, options.day, positional[1]);
		if (mode == "case") return runCase(positional[0], positional[1], line, value, options.seed);
		return runSweep(fs::canonical("/proc/self/exe").string(), positional[0], positional[1], options);
	} catch (const std::exception& e) {
		std::fprintf(stderr, "save_sweep: %s\n", e.what());
		return 1;
	}
}
