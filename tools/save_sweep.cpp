// Tries a save file's numeric lines one at a time at the ends of an int and at the save's own days,
// as a hostile file would set them, and reports each case as refused at its line or played soundly:
// loaded, three days played with a poll among them, each day charging the CP of what runs, every build
// and recruitment stopped through the model's own stops (the ones the windows call) with no error box,
// no sanitizer report and no CP or money given back beyond what was charged, and the game's own save
// loading again. Tries a scenario's figures the same way: each case a new game of a changed copy of the
// scenario, refused with a report naming the line or played and saved soundly. Each case runs in a
// process of its own, so a sanitizer's report or a crash ends that case alone.
#include "campaign/Activity.h"
#include "campaign/Ad_types.h"
#include "campaign/Endorsers_box.h"
#include "campaign/Foot_soldiers_box.h"
#include "campaign/Interviewer.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "campaign/Region_info.h"
#include "engine/Game.h"
#include "engine/Save_game.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Electorate.h"
#include "foundation/Line_list.h"
#include "foundation/Money_scale.h"
#include "foundation/Poll_data.h"
#include "foundation/Primary_secondary_converter.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "tools/Campaign_runner.h"

#include <algorithm>
#include <cctype>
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
    "       save_sweep scenario SCENARIO_FOLDER [options] [--days N]\n"
    "       save_sweep scenario-case SCENARIO_FOLDER FILE LINE VALUE [--seed N] [--days N]\n"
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
    "        is neither, then the counts; ends with status 1 when any case is a fault. With --cover,\n"
    "        --sample N first takes a case in each kind of entity's own lines, in each long run and\n"
    "        in each figure of the first running build, then N more.\n"
    "case    runs one case: SAVE_FILE with line LINE (from 1) set to VALUE is loaded; unless it is\n"
    "        refused, every party's builds and recruitments are stopped on the day it was saved,\n"
    "        then three days are played, each day's CP charge is checked against what runs, the\n"
    "        builds are stopped again after the first and the third, and the game's own save after\n"
    "        the third must load. Prints 'refused LINE: reason', 'played' or 'fault: what'. Run from a\n"
    "        sanitizer build, a sanitizer's report ends it with a status of its own.\n"
    "scenario  for every line of every .kvx and .txt file of SCENARIO_FOLDER holding one number\n"
    "        (in a file of more than --table of them, an even sample of --rows with its first and\n"
    "        last), sets it in turn to 2147483647, -2147483648, -1 and 0, and where the refusal of\n"
    "        one of those states the figure's range LO..HI, to LO - 1, LO, HI and HI + 1; each case\n"
    "        must be refused with a report naming its file and line or play soundly (see\n"
    "        scenario-case). Prints and ends as sweep does; --sample N draws N of the first cases.\n"
    "scenario-case  runs one case: a copy of SCENARIO_FOLDER with line LINE (from 1) of FILE (a\n"
    "        path under the folder) set to VALUE; a new game of it with every party a computer one\n"
    "        is built and plays --days days (default 8), each day's CP charge checked, then the\n"
    "        game's own save must load and play two days more. A report naming the line refuses\n"
    "        the case; any other report, a charge amiss or a refused save is a fault. Prints\n"
    "        'refused FILE LINE: report', 'played' (with '(no ad ran)' when no ad ran a day) or\n"
    "        'fault: what'.\n"
    "\n"
    "Options of sweep and scenario:\n"
    "  --seed N      seed of the played days and of the sample (default 1)\n"
    "  --sample N    run only a sample, drawn with the seed (default: every case)\n"
    "  --jobs N      cases run at once (default 1)\n"
    "  --table N     a run of numeric lines (of a scenario file, its numeric lines) longer than N is\n"
    "                sampled (default 300)\n"
    "  --rows N      the lines a sampled run keeps (default 64, at least 2)\n"
    "  --part K/N    run only every Nth case (for scenario, every Nth line), from the Kth: the N\n"
    "                parts of a long run together make the whole run (default 1/1)\n"
    "  --timeout N   seconds a case may take before it counts as a hang (default 600)\n"
    "  --cover       (sweep) the sample reaches every kind of entity, table and running figure\n"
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

// A fresh temporary folder, removed with everything in it when it goes, however the work in it ends.
struct TemporaryFolder {
	explicit TemporaryFolder(const std::string& prefix) : path(makeTemporaryFolder(prefix)) {}
	~TemporaryFolder() {
		std::error_code ignored;
		fs::remove_all(path, ignored);
	}
	TemporaryFolder(const TemporaryFolder&) = delete;
	TemporaryFolder& operator=(const TemporaryFolder&) = delete;

	const fs::path path;
};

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

// What a day charges each party, worked out from what runs rather than from the rates the game keeps:
// the leader's activity its cost and the CP turned into targeting points, as the party chose them, and
// one CP each for a crusader build, a research project and a paid private poll; a recruitment charges
// at its start alone. Read as the day leaves it, before anyone takes a turn of the next day. A rate a
// load let through (a build's rate below 1) shows here as a day that charges too little.
void checkDayCharge(const Game& game, const std::string& when, Findings& findings) {
	for (int index = 0; index < game.getNumPlayers(); ++index) {
		const Player& party = *game.getPlayer(index);
		const HQ& hq = party.getHQ();
		long long due = hq.getTargetingCP();
		if (const Activity* activity = party.getPresident().getActivity()) due += activity->cpCost;
		if (hq.crusaders.isCreatingCrusader()) ++due;
		if (party.getResearch().isResearching()) ++due;
		if (party.pollEveryDay && party.privatePollPaid) ++due;
		due = std::clamp<long long>(due, 0, HQ::mostCPUsed());
		if (hq.cpUsed != due)
			findings.add(when + ": party " + std::to_string(index) + " is charged " + std::to_string(hq.cpUsed) +
			             " CP for the day, not " + std::to_string(due));
	}
}

// The game's own save of where it stands, loaded again through the program's load, with the seed for
// the days after; none, and the refusal among the findings, when the load refuses what the game wrote.
std::unique_ptr<CampaignRunner> reloadOwnSave(const Game& game, const std::string& scenarioFolder, uint64_t seed,
                                              const std::string& when, Findings& findings) {
	const TemporaryFolder temporary("save_sweep_own_");
	const std::string file = (temporary.path / "own.sav").string();
	SaveGameHeader header;
	header.scenarioFolder = fs::canonical(scenarioFolder).filename().string() + "/";
	header.moneyScale = getMoneyScale();
	std::string whyNot;
	if (!writeSaveGame(file, header, game, &whyNot)) {
		findings.add(when + ": the game's own save cannot be written: " + whyNot);
		return nullptr;
	}
	CampaignOptions options;
	options.scenarioFolder = scenarioFolder;
	options.seed = seed;
	options.loadFile = file;
	try {
		return std::make_unique<CampaignRunner>(options);
	} catch (const FileError& e) {
		findings.add(when + ": the game's own save is refused: " + e.what());
		return nullptr;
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

// The file's bytes with line (from 1) set to text, its line end and every other byte as they were;
// false when the file has no such line.
bool setLineIn(std::string& bytes, long long line, const std::string& text) {
	size_t begin = 0;
	for (long long n = 1; n < line && begin != std::string::npos; ++n) {
		begin = bytes.find('\n', begin);
		if (begin != std::string::npos) ++begin;
	}
	if (begin == std::string::npos || begin >= bytes.size()) return false;
	size_t end = std::min(bytes.find('\n', begin), bytes.size());
	if (end > begin && bytes[end - 1] == '\r') --end;
	bytes.replace(begin, end - begin, text);
	return true;
}

std::string fileBytes(const std::string& path) {
	std::ifstream in(path, std::ios::binary);
	if (!in) throw FileError("cannot be read", path);
	std::ostringstream bytes;
	bytes << in.rdbuf();
	return bytes.str();
}

int runCase(const std::string& scenarioFolder, const std::string& saveFile, long long line, long long value,
            uint64_t seed) {
	// The file with the one line changed, its bytes otherwise as they are.
	std::string text = fileBytes(saveFile);
	if (!setLineIn(text, line, std::to_string(value)))
		return usageError("line " + std::to_string(line) + " is not a line of " + saveFile);
	const TemporaryFolder temporary("save_sweep_");
	const std::string file = (temporary.path / "changed.sav").string();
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
		checkDayCharge(game, "day " + std::to_string(day), findings);
		if (day == 1) checkStopsOnACopy(game, savedOn, "after day 1", findings);
	}
	reloadOwnSave(game, options.scenarioFolder, seed, "after day 3", findings);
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
	int days = 8;
	bool cover = false;
};

// Where each kind of entity lies in a save: the lines each of the loaded game's objects writes, found
// in the file in the order the game writes them, each inside its owner's lines. A line belongs to the
// innermost object holding it, so a kind's lines are its own figures and not those of what it holds.
class EntityMap {
public:
	EntityMap(Game& game, const std::vector<std::string>& lines) : lines(lines), kindOf(lines.size(), -1) {
		const size_t country = find("country", game.getCountry(), 0, lines.size());
		size_t cursor = 0;
		if (country != kNone) {
			cursor = begin(country);
			for (int region = 0; region < game.getNumRegions(); ++region)
				cursor = endOr(find("electorate", game.getCountry().getElectorate(region), cursor, end(country)), cursor);
			cursor = end(country);
		}
		for (int index = 0; index < game.getNumPlayers(); ++index) {
			const size_t party = find("party", *game.getPlayer(index), cursor, lines.size());
			if (party == kNone) break;
			cursor = end(party);
			const Player& player = *game.getPlayer(index);
			size_t within = begin(party);
			const auto part = [&](const std::string& kind, const auto& object) {
				const size_t at = find(kind, object, within, end(party));
				if (at != kNone) within = end(at);
				return at;
			};
			part("leader", player.getPresident());
			const size_t hq = part("headquarters", player.getHQ());
			if (hq != kNone) {
				const size_t crusaders = find("crusaders", player.getHQ().crusaders, begin(hq), end(hq));
				if (crusaders != kNone)
					findBuild("crusader build", player.getHQ().crusaders.getCreation(), crusaders);
			}
			part("running mate", player.getVeep());
			part("research", player.getResearch());
			part("theme", player.getTheme());
			part("party's own poll", player.getOwnPoll());
			part("policy speeches", player.getPolicySpeeches());
			for (int region = 0; region < player.getRegionCount(); ++region) {
				const RegionInfo& info = *player.getRegionInfo(region);
				const size_t at = part("region info", info);
				if (at == kNone) continue;
				findBuild("regional office build", info.getOffice(), at);
				size_t riding = begin(at);
				for (int seat = 0; seat < info.getSeatCount(); ++seat) {
					const FootSoldiersBox& box = *info.getFootSoldiersBox(seat);
					const size_t boxAt = find("foot soldiers box", box, riding, end(at));
					if (boxAt == kNone) continue;
					riding = end(boxAt);
					findBuild("recruitment build", box.getCreation(), boxAt);
				}
			}
			part("ad box", player.getAdBox());
			part("electoral strategy", player.getStrategy());
			part("spin CP", player.getSpinCPArray());
			part("spin profile", player.getSpinProfileUpArray());
			part("endorser offers", player.getEndorserOffers());
			part("spies", player.getSpies());
		}
		for (const Activity& activity : game.getActivityTemplates())
			cursor = endOr(find("activity", activity, cursor, lines.size()), cursor);
		cursor = endOr(find("news box", game.getNewsBox(), cursor, lines.size()), cursor);
		cursor = endOr(find("endorsers box", game.getEndorsersBox(), cursor, lines.size()), cursor);
		for (const auto& poll : game.getPollHistory())
			cursor = endOr(find("poll", *poll, cursor, lines.size()), cursor);
		for (const Interviewer& interviewer : game.getInterviewers())
			cursor = endOr(find("interviewer", interviewer, cursor, lines.size()), cursor);
		cursor = endOr(find("ad types", game.getAdTypes(), cursor, lines.size()), cursor);
		if (const PrimarySecondaryConverter* converter = game.getConverter())
			find("vote converter", *converter, cursor, lines.size());
		// Every object's lines are marked after its owner's, so the innermost wins.
		for (const Block& block : blocks)
			for (size_t n = block.begin; n < block.end; ++n)
				kindOf[n] = block.kind;
	}

	// The kinds found, and the kind of line index (from 0), -1 for the game's own lines.
	const std::vector<std::string>& kinds() const { return kindNames; }
	int kindAt(size_t index) const { return kindOf[index]; }
	// The figures of the first build that runs (before its level lists): what a day charges for.
	const std::vector<std::pair<size_t, size_t>>& runningBuilds() const { return running; }

private:
	static constexpr size_t kNone = static_cast<size_t>(-1);
	struct Block {
		int kind;
		size_t begin, end;
	};

	// A build inside its owner's block; the first that runs is marked.
	void findBuild(const std::string& kind, const Upgrade& upgrade, size_t owner) {
		const size_t at = find(kind, upgrade, begin(owner), end(owner));
		if (at != kNone && upgrade.isActive() && running.empty())
			running.emplace_back(begin(at), std::min(end(at), begin(at) + Upgrade::kSavedFigures));
	}
	size_t begin(size_t block) const { return blocks[block].begin; }
	size_t end(size_t block) const { return block == kNone ? lines.size() : blocks[block].end; }
	size_t endOr(size_t block, size_t otherwise) const { return block == kNone ? otherwise : blocks[block].end; }

	// The block of the object's lines at or after from and ending by to, or kNone.
	template <class Object>
	size_t find(const std::string& kind, const Object& object, size_t from, size_t to) {
		LineList saved;
		object.save(SaveLines(saved));
		if (saved.empty() || from >= to) return kNone;
		const auto at = std::search(lines.begin() + static_cast<std::ptrdiff_t>(from),
		                            lines.begin() + static_cast<std::ptrdiff_t>(to), saved.begin(), saved.end());
		if (at == lines.begin() + static_cast<std::ptrdiff_t>(to)) return kNone;
		const size_t first = static_cast<size_t>(at - lines.begin());
		const auto named = std::find(kindNames.begin(), kindNames.end(), kind);
		const int kindIndex = static_cast<int>(named - kindNames.begin());
		if (named == kindNames.end()) kindNames.push_back(kind);
		blocks.push_back({kindIndex, first, first + saved.size()});
		return blocks.size() - 1;
	}

	const std::vector<std::string>& lines;
	std::vector<Block> blocks;
	std::vector<std::string> kindNames;
	std::vector<int> kindOf;
	std::vector<std::pair<size_t, size_t>> running;
};

// rows offsets spread evenly over length, the first and the last among them.
std::vector<size_t> evenly(size_t length, int rows) {
	std::vector<size_t> offsets;
	const size_t kept = static_cast<size_t>(rows);
	for (size_t k = 0; k < kept; ++k) {
		const size_t n = (k * (length - 1) + (kept - 1) / 2) / (kept - 1);
		if (offsets.empty() || offsets.back() != n) offsets.push_back(n);
	}
	return offsets;
}

// The numeric lines to try (indexes from 0), every numeric line with each long run of them (a table)
// sampled evenly, its first and last kept; tables takes each long run's first and end.
template <class IsNumber>
std::vector<size_t> linesToTry(const std::vector<std::string>& lines, size_t from, int table, int rows,
                               IsNumber isNumber, std::vector<std::pair<size_t, size_t>>* tables = nullptr) {
	std::vector<size_t> chosen;
	for (size_t start = from; start < lines.size();) {
		if (!isNumber(lines[start])) {
			++start;
			continue;
		}
		size_t end = start;
		while (end < lines.size() && isNumber(lines[end]))
			++end;
		const size_t length = end - start;
		if (length <= static_cast<size_t>(table)) {
			for (size_t n = start; n < end; ++n)
				chosen.push_back(n);
		} else {
			if (tables) tables->emplace_back(start, end);
			for (const size_t offset : evenly(length, rows))
				chosen.push_back(start + offset);
		}
		start = end;
	}
	return chosen;
}

// Every Nth case from the Kth: the N parts of a long run together make the whole run.
template <class Item>
std::vector<Item> partOf(std::vector<Item> items, int part, int parts) {
	if (parts <= 1) return items;
	std::vector<Item> kept;
	for (size_t n = static_cast<size_t>(part - 1); n < items.size(); n += static_cast<size_t>(parts))
		kept.push_back(items[n]);
	return kept;
}

std::vector<Case> casesOf(const std::vector<std::string>& lines, int today, double firstDay, double lastDay,
                          const EntityMap& entities, const SweepOptions& options, size_t& total) {
	std::vector<std::pair<size_t, size_t>> tables;
	const std::vector<size_t> chosen = linesToTry(
	    lines, 1, options.table, options.rows, [](const std::string& line) { return savedInteger(line).has_value(); },
	    &tables);
	std::vector<Case> cases;
	for (const size_t index : chosen) {
		const int was = *savedInteger(lines[index]);
		std::vector<int> values{INT_MAX, INT_MIN, -1, 0};
		if (was >= firstDay - 366 && was <= lastDay + 366) {
			values.push_back(today);
			values.push_back(today + 1);
		}
		for (const int value : values)
			if (value != was) cases.push_back({static_cast<int>(index) + 1, value});
	}
	total = cases.size();
	if (options.sample >= 0 && static_cast<size_t>(options.sample) < cases.size() && !options.cover) {
		std::mt19937_64 draw(options.seed);
		std::shuffle(cases.begin(), cases.end(), draw);
		cases.resize(static_cast<size_t>(options.sample));
		std::sort(cases.begin(), cases.end(),
		          [](const Case& a, const Case& b) { return a.line != b.line ? a.line < b.line : a.value < b.value; });
	} else if (options.sample >= 0 && static_cast<size_t>(options.sample) < cases.size()) {
		// The sample reaches every part of the save: a case of each kind of entity's own figures and of
		// the game's, one in each table, and one in each figure of a running build (what a day charges
		// for, where a slip shows only in the charge), then as many more as asked, all drawn with the
		// seed.
		std::mt19937_64 draw(options.seed);
		std::vector<std::vector<size_t>> groups(entities.kinds().size() + 1 + tables.size());
		for (size_t n = 0; n < cases.size(); ++n) {
			const size_t index = static_cast<size_t>(cases[n].line - 1);
			groups[static_cast<size_t>(entities.kindAt(index) + 1)].push_back(n);
			for (size_t t = 0; t < tables.size(); ++t)
				if (index >= tables[t].first && index < tables[t].second)
					groups[entities.kinds().size() + 1 + t].push_back(n);
		}
		for (const auto& [first, end] : entities.runningBuilds())
			for (size_t index = first; index < end; ++index) {
				groups.emplace_back();
				for (size_t n = 0; n < cases.size(); ++n)
					if (static_cast<size_t>(cases[n].line - 1) == index) groups.back().push_back(n);
			}
		std::vector<bool> taken(cases.size(), false);
		std::vector<Case> sample;
		for (const std::vector<size_t>& group : groups) {
			if (group.empty()) continue;
			const size_t n = group[std::uniform_int_distribution<size_t>(0, group.size() - 1)(draw)];
			if (!taken[n]) sample.push_back(cases[n]);
			taken[n] = true;
		}
		std::vector<size_t> rest;
		for (size_t n = 0; n < cases.size(); ++n)
			if (!taken[n]) rest.push_back(n);
		std::shuffle(rest.begin(), rest.end(), draw);
		for (size_t k = 0; k < rest.size() && k < static_cast<size_t>(options.sample); ++k)
			sample.push_back(cases[rest[k]]);
		std::fprintf(stderr, "the sample covers %zu kinds of entity, %zu tables and %zu figures of a running build\n",
		             entities.kinds().size(), tables.size(),
		             entities.runningBuilds().empty() ? size_t{0}
		                                              : entities.runningBuilds()[0].second - entities.runningBuilds()[0].first);
		std::sort(sample.begin(), sample.end(),
		          [](const Case& a, const Case& b) { return a.line != b.line ? a.line < b.line : a.value < b.value; });
		cases = std::move(sample);
	}
	return partOf(std::move(cases), options.part, options.parts);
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

// The cases of a sweep, run as processes of their own, jobs at a time, and counted by their verdicts.
class CasePool {
public:
	CasePool(std::string self, int jobs, int timeout)
	    : self(std::move(self)), jobs(jobs), timeout(timeout) {
		// A sanitizer's report ends a case with a status of its own.
		setenv("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0:exitcode=86", 1);
		setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1:exitcode=86", 1);
	}

	// Runs save_sweep with each case's arguments. describe names a case in a report line; atLine tells
	// whether a refusal's verdict (the text after "refused ") names the case's own place. The verdicts
	// of the cases refused at their place are handed to refusedAtLine.
	void run(size_t count, const std::function<std::vector<std::string>(size_t)>& arguments,
	         const std::function<std::string(size_t)>& describe,
	         const std::function<bool(size_t, const std::string&)>& atLine,
	         const std::function<void(size_t, const std::string&)>& refusedAtLine = nullptr) {
		struct Running {
			size_t index;
			std::chrono::steady_clock::time_point started;
		};
		std::map<pid_t, Running> running;
		size_t next = 0, done = 0;
		const auto finish = [&](size_t index, int status, bool hung) {
			const std::string out = (work.path / (std::to_string(index) + ".out")).string();
			const std::string err = (work.path / (std::to_string(index) + ".err")).string();
			const std::string verdict = firstLine(out);
			std::string fault;
			if (hung) {
				fault = "no end within " + std::to_string(timeout) + " s";
			} else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
				const std::string message = sanitizerMessage(err);
				fault = (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
				                             : "status " + std::to_string(WEXITSTATUS(status))) +
				        (message.empty() ? ": " + firstLine(err) : ": " + message);
			} else if (verdict.rfind("refused ", 0) == 0) {
				if (atLine(index, verdict.substr(8))) {
					++refused;
					if (refusedAtLine) refusedAtLine(index, verdict.substr(8));
				} else {
					++refusedElsewhere;
					elsewhere.push_back(describe(index) + ": " + verdict);
				}
			} else if (verdict.rfind("played", 0) == 0) {
				++played;
				if (verdict != "played") ++playedWithNote;
			} else {
				fault = verdict.rfind("fault: ", 0) == 0 ? verdict.substr(7) : "no verdict: " + verdict;
			}
			if (!fault.empty()) {
				++faults;
				std::printf("FAULT %s: %s\n", describe(index).c_str(), fault.c_str());
				std::fflush(stdout);
			}
			std::remove(out.c_str());
			std::remove(err.c_str());
			// A whole run takes hours: its progress goes to the error stream, the verdicts stay apart.
			++done;
			if (done % 500 == 0 || done == count)
				std::fprintf(stderr, "%zu of %zu cases done, %d faults\n", done, count, faults);
		};
		while (next < count || !running.empty()) {
			while (next < count && static_cast<int>(running.size()) < jobs) {
				const std::string out = (work.path / (std::to_string(next) + ".out")).string();
				const std::string err = (work.path / (std::to_string(next) + ".err")).string();
				std::vector<std::string> words = arguments(next);
				words.insert(words.begin(), self);
				std::vector<char*> argv;
				for (std::string& word : words)
					argv.push_back(word.data());
				argv.push_back(nullptr);
				const pid_t pid = fork();
				if (pid < 0) throw std::runtime_error("cannot start a case");
				if (pid == 0) {
					const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
					const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
					if (outFd < 0 || errFd < 0) _exit(127);
					dup2(outFd, 1);
					dup2(errFd, 2);
					execv(self.c_str(), argv.data());
					static const char kNotStarted[] = "save_sweep: the case could not be started\n";
					if (::write(2, kNotStarted, sizeof kNotStarted - 1) < 0) _exit(127);
					_exit(127);
				}
				running[pid] = {next, std::chrono::steady_clock::now()};
				++next;
			}
			int status = 0;
			const pid_t ended = waitpid(-1, &status, WNOHANG);
			if (ended > 0) {
				const auto found = running.find(ended);
				if (found == running.end()) continue;
				finish(found->second.index, status, false);
				running.erase(found);
				continue;
			}
			for (auto it = running.begin(); it != running.end();) {
				if (std::chrono::steady_clock::now() - it->second.started > std::chrono::seconds(timeout)) {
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
	}

	// The cases refused at another place, then the counts; status 1 when any case was a fault.
	int report(size_t cases, size_t total, const SweepOptions& options, const std::string& noted) {
		for (size_t n = 0; n < std::min<size_t>(elsewhere.size(), 20); ++n)
			std::printf("refused at another line: %s\n", elsewhere[n].c_str());
		const std::string of = options.parts > 1 ? " (part " + std::to_string(options.part) + "/" +
		                                               std::to_string(options.parts) + " of " + std::to_string(total) +
		                                               ")"
		                       : cases < total ? " (a sample of " + std::to_string(total) + ")"
		                                       : "";
		std::printf("%zu cases%s: %d refused at their line, %d refused at another line, %d played soundly%s, %d faults\n",
		            cases, of.c_str(), refused, refusedElsewhere, played,
		            noted.empty() ? "" : (" (" + std::to_string(playedWithNote) + " " + noted + ")").c_str(), faults);
		return faults ? 1 : 0;
	}

private:
	std::string self;
	int jobs;
	int timeout;
	const TemporaryFolder work{"save_sweep_"};
	int refused = 0, refusedElsewhere = 0, played = 0, playedWithNote = 0, faults = 0;
	std::vector<std::string> elsewhere;
};

int runSweep(const std::string& self, const std::string& scenarioFolder, const std::string& saveFile,
             const SweepOptions& options) {
	const std::vector<std::string> lines = readLines(saveFile);
	int today = 0;
	double firstDay = 0, lastDay = 0;
	std::optional<EntityMap> entities;
	{
		CampaignOptions load;
		load.scenarioFolder = scenarioFolder;
		load.loadFile = saveFile;
		CampaignRunner runner(load);
		today = static_cast<int>(runner.game().getToday());
		firstDay = runner.game().getStartDate();
		lastDay = runner.game().getElectionDate();
		entities.emplace(runner.game(), lines);
	}
	size_t total = 0;
	const std::vector<Case> cases = casesOf(lines, today, firstDay, lastDay, *entities, options, total);
	const std::string scenario = fs::absolute(scenarioFolder).string();
	const std::string save = fs::absolute(saveFile).string();
	CasePool pool(self, options.jobs, options.timeout);
	pool.run(
	    cases.size(),
	    [&](size_t n) {
		    return std::vector<std::string>{"case", scenario, save, std::to_string(cases[n].line),
		                                    std::to_string(cases[n].value), "--seed", std::to_string(options.seed)};
	    },
	    [&](size_t n) {
		    return "line " + std::to_string(cases[n].line) + " (" + lines[static_cast<size_t>(cases[n].line - 1)] +
		           ") = " + std::to_string(cases[n].value);
	    },
	    [&](size_t n, const std::string& verdict) { return std::atoi(verdict.c_str()) == cases[n].line; });
	return pool.report(cases.size(), total, options, "with no poll among the days");
}

// ---------------------------------------------------------------- scenario

// A scenario line holding one number, whole or with a decimal point or comma, as the readers take it.
bool isScenarioNumber(const std::string& line) {
	size_t at = line.find_first_not_of(" \t");
	const size_t end = line.find_last_not_of(" \t\r");
	if (at == std::string::npos) return false;
	if (line[at] == '-' || line[at] == '+') ++at;
	const size_t digits = line.find_first_not_of("0123456789", at);
	if (digits == at) return false;
	if (digits == std::string::npos || digits > end) return true;
	if ((line[digits] != '.' && line[digits] != ',') || digits == end) return false;
	const size_t rest = line.find_first_not_of("0123456789", digits + 1);
	return rest == std::string::npos || rest > end;
}

// The text files of a scenario folder, as paths relative to it, in a fixed order.
std::vector<std::string> scenarioFiles(const fs::path& folder) {
	std::vector<std::string> files;
	for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
		const std::string extension = entry.path().extension().string();
		if (entry.is_regular_file() && (extension == ".kvx" || extension == ".txt"))
			files.push_back(fs::relative(entry.path(), folder).generic_string());
	}
	std::sort(files.begin(), files.end());
	return files;
}

std::string lowered(std::string text) {
	std::transform(text.begin(), text.end(), text.begin(),
	               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return text;
}

// The scenario file and line (from 1) a report names, as "FILE LINE", or "- 0" when it names none. The
// game names a file by its path under scenarios/, whose case may differ from the file's own.
std::string placeIn(const std::string& report, const std::string& scenario) {
	const std::string folder = "scenarios/" + lowered(scenario) + "/";
	const std::string text = lowered(report);
	const size_t start = text.find(folder);
	if (start == std::string::npos) return "- 0";
	const size_t from = start + folder.size();
	// "FILE, line N: why", or "... FILE is left out: why (line N)" where an item was left out.
	const size_t end = std::min(text.find(',', from), text.find(' ', from));
	const size_t mark = text.find(", line ", from) == end ? end + 7
	                    : text.find("(line ", from) != std::string::npos ? text.find("(line ", from) + 6
	                                                                      : std::string::npos;
	if (end == std::string::npos || mark == std::string::npos) return "- 0";
	return report.substr(from, end - from) + " " + std::to_string(std::atoi(report.c_str() + mark));
}

// A copy of the scenario's whole program folder, for the time of one case, in which the one scenario
// is a copy of its own (to be changed) and everything else links to the original.
class ScenarioCopy {
public:
	explicit ScenarioCopy(const std::string& scenarioFolder) : root("save_sweep_scenario_") {
		const fs::path scenario = fs::canonical(scenarioFolder);
		const fs::path original = scenarioRoot(scenarioFolder);
		fs::create_directories(root.path / "scenarios");
		for (const fs::directory_entry& entry : fs::directory_iterator(original))
			if (entry.path().filename() != "scenarios")
				fs::create_symlink(entry.path(), root.path / entry.path().filename());
		for (const fs::directory_entry& entry : fs::directory_iterator(original / "scenarios"))
			if (entry.path().filename() != scenario.filename())
				fs::create_symlink(entry.path(), root.path / "scenarios" / entry.path().filename());
		folder = root.path / "scenarios" / scenario.filename();
		fs::copy(scenario, folder, fs::copy_options::recursive);
	}

	const TemporaryFolder root;
	fs::path folder;
};

// Sets line (from 1) of the file to text, its line end and every other byte as they were.
void setLine(const fs::path& file, long long line, const std::string& text) {
	std::string bytes = fileBytes(file.string());
	if (!setLineIn(bytes, line, text))
		throw std::invalid_argument("line " + std::to_string(line) + " is not a line of " + file.string());
	std::ofstream out(file, std::ios::binary | std::ios::trunc);
	if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
		throw FileError("cannot be written", file.string());
}

// Whether any party has run an ad for a day anywhere.
bool anAdRan(const Game& game) {
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		const AdBox& ads = game.getPlayer(party)->getAdBox();
		for (int ad = 0; ad < ads.getNumAds(); ++ad)
			for (int region = 0; region < game.getNumRegions(); ++region)
				if (ads.getAdTurnsRunIn(ad, region) > 0) return true;
	}
	return false;
}

int runScenarioCase(const std::string& scenarioFolder, const std::string& file, long long line, long long value,
                    uint64_t seed, int days) {
	const ScenarioCopy copy(scenarioFolder);
	setLine(copy.folder / file, line, std::to_string(value));
	const std::string name = copy.folder.filename().string();
	const std::string place = file + " " + std::to_string(line);
	fs::current_path(copy.root.path);

	Findings findings;
	// A report naming the changed line is the game refusing it, at any time; any other report in play
	// is a fault, as a box the player would see over a sound game.
	std::string refusal;
	setErrorBoxHandler([&](const std::string& text, const std::string& title) {
		if (lowered(placeIn(text, name)) == lowered(place)) {
			if (refusal.empty()) refusal = text;
		} else {
			findings.add("error box '" + title + "': " + text);
		}
	});
	CampaignOptions options;
	options.scenarioFolder = copy.folder.string();
	options.seed = seed;
	std::unique_ptr<CampaignRunner> runner;
	try {
		runner = std::make_unique<CampaignRunner>(options);
	} catch (const std::exception& e) {
		// The building ended: refused where its last report says.
		const std::string what = e.what();
		std::printf("refused %s: %s\n", placeIn(what, name).c_str(), what.c_str());
		return 0;
	}
	// The building went on past its reports: the first names where it was refused.
	if (!runner->buildReports().empty() && refusal.empty()) refusal = runner->buildReports().front();
	const auto play = [&](CampaignRunner& campaign, int count, int from) {
		for (int day = from; day < from + count && !campaign.isOver(); ++day) {
			campaign.playDay();
			checkDayCharge(campaign.game(), "day " + std::to_string(day), findings);
		}
	};
	play(*runner, days, 1);
	bool adRan = anAdRan(runner->game());
	std::unique_ptr<CampaignRunner> loaded =
	    reloadOwnSave(runner->game(), options.scenarioFolder, seed + 1, "after day " + std::to_string(days), findings);
	runner.reset();
	if (loaded) {
		play(*loaded, 2, days + 1);
		adRan = adRan || anAdRan(loaded->game());
	}
	if (!findings.faults.empty()) {
		std::string found;
		for (size_t n = 0; n < std::min<size_t>(findings.faults.size(), 3); ++n)
			found += (n ? "; " : "") + findings.faults[n];
		if (findings.faults.size() > 3) found += "; and " + std::to_string(findings.faults.size() - 3) + " more";
		std::printf("fault: %s\n", found.c_str());
	} else if (!refusal.empty()) {
		std::printf("refused %s: %s\n", placeIn(refusal, name).c_str(), refusal.c_str());
	} else {
		std::printf("played%s\n", adRan ? "" : " (no ad ran)");
	}
	return 0;
}

// A whole number's range as a refusal states it ("... outside -5..100"), if it states one.
std::optional<std::pair<long long, long long>> statedRange(const std::string& verdict) {
	const size_t at = verdict.find("outside ");
	if (at == std::string::npos) return std::nullopt;
	char* end = nullptr;
	const char* text = verdict.c_str() + at + 8;
	const long long lowest = std::strtoll(text, &end, 10);
	if (end == text || std::strncmp(end, "..", 2) != 0) return std::nullopt;
	text = end + 2;
	const long long highest = std::strtoll(text, &end, 10);
	if (end == text || lowest > highest) return std::nullopt;
	return std::make_pair(lowest, highest);
}

int runScenarioSweep(const std::string& self, const std::string& scenarioFolder, const SweepOptions& options) {
	const fs::path folder = fs::canonical(scenarioFolder);
	scenarioRoot(scenarioFolder);
	struct Target {
		std::string file;
		int line; // from 1
		std::string was;
	};
	std::vector<Target> targets;
	for (const std::string& file : scenarioFiles(folder)) {
		// A file's figures are a table whatever text stands between them (a riding's name, a party's).
		const std::vector<std::string> lines = readLines((folder / file).string());
		std::vector<size_t> numeric;
		for (size_t index = 0; index < lines.size(); ++index)
			if (isScenarioNumber(lines[index])) numeric.push_back(index);
		std::vector<size_t> chosen = numeric;
		if (numeric.size() > static_cast<size_t>(options.table)) {
			chosen.clear();
			for (const size_t offset : evenly(numeric.size(), options.rows))
				chosen.push_back(numeric[offset]);
		}
		for (const size_t index : chosen)
			targets.push_back({file, static_cast<int>(index) + 1, lines[index]});
	}
	targets = partOf(std::move(targets), options.part, options.parts);
	struct ScenarioCase {
		size_t target;
		long long value;
	};
	const auto caseOf = [&](size_t target, long long value, std::vector<ScenarioCase>& cases) {
		const Target& t = targets[target];
		if (value < INT_MIN || value > INT_MAX) return;
		// A value the line already holds is no change.
		if (t.was.find_first_of(".,") == std::string::npos && std::atoll(t.was.c_str()) == value) return;
		for (const ScenarioCase& c : cases)
			if (c.target == target && c.value == value) return;
		cases.push_back({target, value});
	};
	std::vector<ScenarioCase> first;
	for (size_t t = 0; t < targets.size(); ++t)
		for (const long long value : {INT_MAX, INT_MIN, -1, 0})
			caseOf(t, value, first);
	size_t total = first.size();
	if (options.sample >= 0 && static_cast<size_t>(options.sample) < first.size()) {
		std::mt19937_64 draw(options.seed);
		std::shuffle(first.begin(), first.end(), draw);
		first.resize(static_cast<size_t>(options.sample));
	}

	const std::string scenario = folder.string();
	CasePool pool(self, options.jobs, options.timeout);
	// A figure whose refusal states its scale is tried again at both ends of it and one past each.
	std::vector<ScenarioCase> scale;
	const auto runCases = [&](const std::vector<ScenarioCase>& cases, bool round) {
		pool.run(
		    cases.size(),
		    [&](size_t n) {
			    return std::vector<std::string>{
			        "scenario-case", scenario, targets[cases[n].target].file, std::to_string(targets[cases[n].target].line),
			        std::to_string(cases[n].value), "--seed", std::to_string(options.seed),
			        "--days", std::to_string(options.days)};
		    },
		    [&](size_t n) {
			    const Target& t = targets[cases[n].target];
			    return t.file + " line " + std::to_string(t.line) + " (" + t.was + ") = " + std::to_string(cases[n].value);
		    },
		    [&](size_t n, const std::string& verdict) {
			    const Target& t = targets[cases[n].target];
			    return lowered(verdict).rfind(lowered(t.file + " " + std::to_string(t.line) + ":"), 0) == 0;
		    },
		    [&](size_t n, const std::string& verdict) {
			    if (!round) return;
			    if (const auto range = statedRange(verdict))
				    for (const long long value : {range->first - 1, range->first, range->second, range->second + 1})
					    caseOf(cases[n].target, value, scale);
		    });
	};
	runCases(first, true);
	// The scale's cases that the first round already tried are not tried again.
	std::vector<ScenarioCase> second;
	for (const ScenarioCase& c : scale) {
		bool tried = false;
		for (const ScenarioCase& done : first)
			tried = tried || (done.target == c.target && done.value == c.value);
		if (!tried) second.push_back(c);
	}
	runCases(second, false);
	total += second.size();
	return pool.report(first.size() + second.size(), total, options, "with no ad run");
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
	if (mode != "make" && mode != "sweep" && mode != "case" && mode != "scenario" && mode != "scenario-case")
		return usageError("no mode '" + mode + "'");
	const bool sweeping = mode == "sweep" || mode == "scenario";
	const bool scenarioMode = mode == "scenario" || mode == "scenario-case";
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
		} else if (sweeping && argument == "--sample") {
			options.sample = number(100000000);
			if (options.sample < 0) return usageError("--sample needs a whole number");
		} else if (sweeping && argument == "--jobs") {
			const long long jobs = number(256);
			if (jobs < 1) return usageError("--jobs needs a whole number from 1 to 256");
			options.jobs = static_cast<int>(jobs);
		} else if (sweeping && argument == "--table") {
			const long long table = number(100000000);
			if (table < 0) return usageError("--table needs a whole number");
			options.table = static_cast<int>(table);
		} else if (sweeping && argument == "--rows") {
			const long long rows = number(100000000);
			if (rows < 2) return usageError("--rows needs a whole number of at least 2");
			options.rows = static_cast<int>(rows);
		} else if (sweeping && argument == "--part") {
			const std::string value = i + 1 < words.size() ? words[++i] : "";
			const size_t slash = value.find('/');
			const long long part = slash == std::string::npos ? -1 : wholeNumber(value.substr(0, slash), 1000000);
			const long long parts = slash == std::string::npos ? -1 : wholeNumber(value.substr(slash + 1), 1000000);
			if (part < 1 || parts < part) return usageError("--part needs K/N, whole numbers with 1 <= K <= N");
			options.part = static_cast<int>(part);
			options.parts = static_cast<int>(parts);
		} else if (sweeping && argument == "--timeout") {
			const long long timeout = number(86400);
			if (timeout < 1) return usageError("--timeout needs a whole number of seconds, at least 1");
			options.timeout = static_cast<int>(timeout);
		} else if (mode == "sweep" && argument == "--cover") {
			options.cover = true;
		} else if (scenarioMode && argument == "--days") {
			const long long days = number(100000);
			if (days < 1) return usageError("--days needs a whole number from 1");
			options.days = static_cast<int>(days);
		} else if (argument.size() > 1 && argument[0] == '-' &&
		           !(mode == "case" && positional.size() == 3 && savedInteger(argument)) &&
		           !(mode == "scenario-case" && positional.size() == 3 && savedInteger(argument))) {
			return usageError("no option " + argument + " for " + mode);
		} else {
			positional.push_back(argument);
		}
	}
	const size_t wanted = mode == "case" || mode == "scenario-case" ? 4 : mode == "scenario" ? 1 : 2;
	if (positional.size() != wanted)
		return usageError(mode + " takes " + std::to_string(wanted) + " arguments, not " +
		                  std::to_string(positional.size()));
	if (mode == "make" && !seeded) return usageError("make needs --seed");
	std::error_code error;
	if (!fs::is_directory(positional[0], error)) return usageError("no scenario folder " + positional[0]);
	if ((mode == "sweep" || mode == "case") && !fs::is_regular_file(positional[1], error))
		return usageError("no save file " + positional[1]);
	if (mode == "scenario-case" && (positional[1].empty() || positional[1][0] == '/' ||
	                                positional[1].find("..") != std::string::npos ||
	                                !fs::is_regular_file(fs::path(positional[0]) / positional[1], error)))
		return usageError("no file " + positional[1] + " in " + positional[0]);
	long long line = 0, value = 0;
	if (mode == "case" || mode == "scenario-case") {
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
		if (mode == "scenario-case")
			return runScenarioCase(positional[0], positional[1], line, value, options.seed, options.days);
		if (mode == "scenario") return runScenarioSweep(fs::canonical("/proc/self/exe").string(), positional[0], options);
		return runSweep(fs::canonical("/proc/self/exe").string(), positional[0], positional[1], options);
	} catch (const std::exception& e) {
		std::fprintf(stderr, "save_sweep: %s\n", e.what());
		return 1;
	}
}
