#include "tools/Campaign_runner.h"

#include "campaign/Player.h"
#include "engine/Save_game.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Line_list.h"
#include "foundation/Money_scale.h"
#include "engine/New_game.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "tools/Scenario_check.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The new-game builder reads "scenarios/<name>/" under the current folder. While it lives, this
// makes the current folder one in which that path is the chosen scenario: the folder above it when
// the scenario already sits in a "scenarios" folder, else a temporary folder linking to it.
class ScenarioRoot {
public:
	explicit ScenarioRoot(const std::string& scenarioFolder) : previous(fs::current_path()) {
		std::error_code error;
		const fs::path scenario = fs::canonical(scenarioFolder, error);
		if (error || !fs::is_directory(scenario))
			throw FileError("no such scenario folder", scenarioFolder);
		name = scenario.filename().string();
		fs::path root = scenario.parent_path().parent_path();
		if (scenario.parent_path().filename() != "scenarios") {
			temporary = makeTemporaryFolder("zelk_campaign_");
			fs::create_directory(temporary / "scenarios");
			fs::create_directory_symlink(scenario, temporary / "scenarios" / name);
			root = temporary;
		}
		fs::current_path(root);
	}
	~ScenarioRoot() {
		std::error_code ignored;
		fs::current_path(previous, ignored);
		// Removes the link, never what it links to.
		if (!temporary.empty()) fs::remove_all(temporary, ignored);
	}
	ScenarioRoot(const ScenarioRoot&) = delete;
	ScenarioRoot& operator=(const ScenarioRoot&) = delete;

	// The folder as the builder names it.
	std::string folder() const { return name + "/"; }

private:
	fs::path previous;
	fs::path temporary;
	std::string name;
};

std::string formatDate(double date) {
	int year, month, day;
	decodeDate(date, year, month, day);
	char text[16];
	std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
	return text;
}

bool contains(const std::vector<int>& slots, int slot) {
	return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

// The path as it reads from the current folder, so that it still holds once ScenarioRoot has moved.
std::string absolutePath(const std::string& path) {
	return path.empty() ? path : fs::absolute(path).string();
}

std::unique_ptr<Game> loadCampaign(const CampaignOptions& options, const std::string& loadFile) {
	ScenarioRoot root(options.scenarioFolder);
	LoadedSaveGame loaded = readSaveGame(loadFile);
	if (!loaded.game) throw FileError(loaded.message + " (" + loaded.detail + ")", loadFile);
	return std::move(loaded.game);
}

std::unique_ptr<Game> buildCampaign(const CampaignOptions& options, std::vector<std::string>& reports) {
	ScenarioRoot root(options.scenarioFolder);
	const ScenarioSlots slots = readScenarioSlots("scenarios/" + root.folder());
	const int numSlots = static_cast<int>(slots.partyFiles.size());
	for (const std::vector<int>* chosen : {&options.humanSlots, &options.offSlots})
		for (int slot : *chosen)
			if (slot < 0 || slot >= numSlots)
				throw std::invalid_argument("party slot " + std::to_string(slot) + " outside 0.." +
				                            std::to_string(numSlots - 1));

	NewGameChoices choices;
	choices.folder = root.folder();
	int playing = 0;
	for (int slot = 0; slot < numSlots; ++slot) {
		const bool off = contains(options.offSlots, slot);
		choices.slotTypes.push_back(off ? "off" : contains(options.humanSlots, slot) ? "human" : "computer");
		playing += off ? 0 : 1;
	}
	if (playing < NewGameInitializer::kMinPlayers)
		throw std::invalid_argument("at least two parties must take part");
	choices.partyFiles = slots.partyFiles;
	choices.candidateFiles = slots.candidateFiles;
	choices.runningMateChoices.assign(static_cast<size_t>(numSlots), 0);
	choices.difficulty = options.difficulty;
	choices.fogOfWar = options.fogOfWar;
	choices.dynamism = options.dynamism;
	choices.economy = options.economy;
	choices.spies = options.spies;
	choices.regionalism = options.regionalism;
	choices.omniscient = options.omniscient;

	// The fault that ends the building is the last one reported; the others are shown as they come.
	std::string lastReport;
	ErrorBoxHandler previous = setErrorBoxHandler([&](const std::string& text, const std::string& title) {
		lastReport = title + ": " + text;
		reports.push_back(lastReport);
		std::fprintf(stderr, "%s\n", lastReport.c_str());
	});
	std::unique_ptr<Game> game;
	try {
		game = NewGameInitializer::buildGame(choices);
	} catch (...) {
		setErrorBoxHandler(previous);
		throw;
	}
	setErrorBoxHandler(previous);
	if (!game) throw FileError("the scenario could not be built: " + lastReport, options.scenarioFolder);
	return game;
}
} // namespace

CampaignRunner::CampaignRunner(const CampaignOptions& options)
    : transcript(options.transcript), seed(options.seed), saveAtDay(options.saveAtDay),
      saveFile(absolutePath(options.saveFile)) {
	std::error_code error;
	scenarioName = fs::canonical(options.scenarioFolder, error).filename().string() + "/";
	if (!options.loadFile.empty()) {
		// A loaded campaign goes on where it was saved, the human party of that turn included.
		campaign = loadCampaign(options, absolutePath(options.loadFile));
		seedRandom(options.seed);
		hasHumanTurns = campaign->getNumHumanPlayers() > 0;
	} else {
		seedRandom(options.seed);
		campaign = buildCampaign(options, reports);
		campaign->startCampaign();
		hasHumanTurns = campaign->getNumHumanPlayers() > 0;
		// The first human party takes its turn, as the main window hands it over.
		int selectedRegion = 0;
		if (hasHumanTurns) campaign->nextPlayer(selectedRegion);
	}
	if (saveAtDay >= 0 && (saveFile.empty() || campaign->getStartDate() + saveAtDay < campaign->getToday() ||
	                       saveAtDay > campaign->getCampaignLength()))
		throw std::invalid_argument("day " + std::to_string(saveAtDay) + " is not a day left to play");
}

void CampaignRunner::saveIfDue() {
	if (saveAtDay < 0 || campaign->getToday() != campaign->getStartDate() + saveAtDay) return;
	SaveGameHeader header;
	header.scenarioFolder = scenarioName;
	header.moneyScale = getMoneyScale();
	std::string whyNot;
	if (!writeSaveGame(saveFile, header, *campaign, &whyNot)) throw FileError(kSaveWriteFailed + " " + whyNot, saveFile);
	// The campaign goes on with other draws, which a game loaded from the file can be given too.
	seedRandom(seed + 1);
}

CampaignRunner::~CampaignRunner() = default;

std::string CampaignRunner::pollFigures(const PollData& poll) const {
	const Percentages* figures = poll.getPercentages1stVote();
	if (!figures) return "no figures";
	std::string text;
	const LineList names = campaign->getPartyNames();
	for (int party = 0; party < campaign->getNumPlayers(); ++party)
		text += names[static_cast<size_t>(party)] + " " + std::to_string(figures->getNationalPercentage(party)) +
		        "%, ";
	return text + "undecided " + std::to_string(figures->getNationalUndecided()) + "%";
}

std::string CampaignRunner::startLine() const {
	std::string line = campaign->getScenarioTitle() + ", " + formatDate(campaign->getStartDate()) + " to " +
	                   formatDate(campaign->getElectionDate());
	const auto& history = campaign->getPollHistory();
	// A campaign loaded from a save file starts from its latest poll.
	if (!history.empty()) line += (history.size() > 1 ? ", latest poll: " : ", first poll: ") + pollFigures(*history.back());
	return line + checksumPart();
}

std::string CampaignRunner::playDay() {
	saveIfDue();
	const double day = campaign->getToday();
	const size_t pollsBefore = campaign->getPollHistory().size();
	if (hasHumanTurns) {
		// Every human party ends its turn at once; the last turn of the day runs the day.
		int selectedRegion = 0;
		while (campaign->getToday() == day)
			campaign->nextPlayer(selectedRegion);
	} else {
		campaign->processDay();
	}
	std::string line = formatDate(day);
	const auto& history = campaign->getPollHistory();
	if (history.size() > pollsBefore) line += " poll: " + pollFigures(*history.back());
	return line + checksumPart();
}

std::string CampaignRunner::checksumPart() const {
	return transcript ? ", save " + saveChecksum(*campaign) : std::string();
}

void CampaignRunner::run(std::ostream& out, int maxDays) {
	out << startLine() << '\n';
	for (int played = 0; !isOver() && (maxDays < 0 || played < maxDays); ++played)
		out << playDay() << '\n';
	if (!isOver()) return;
	campaign->calculateElectionResults();
	out << describeElectionResult(*campaign);
	if (transcript) out << "Count, save " << saveChecksum(*campaign) << '\n' << describeVotes(*campaign);
}

std::string describeElectionResult(const Game& game) {
	const int parties = game.getNumPlayers();
	const LineList names = game.getPartyNames();
	std::vector<int64_t> votes(static_cast<size_t>(parties), 0);
	std::vector<int> seats(static_cast<size_t>(parties), 0);
	int64_t total = 0;
	for (int region = 0; region < game.getNumRegions(); ++region)
		for (int party = 0; party < parties; ++party) {
			votes[party] += game.getRegionVotes(region, party, 0);
			seats[party] += game.getRegionSeats(region, party, 0);
			total += game.getRegionVotes(region, party, 0);
		}
	// Shares in tenths of a percent of every vote cast; none without votes.
	auto tenths = [&](int party) { return total > 0 ? static_cast<int>(votes[party] * 1000 / total) : 0; };
	std::string text;
	int largest = 0;
	for (int party = 0; party < parties; ++party) {
		text += names[party] + ": " + std::to_string(seats[party]) + " seats, " + std::to_string(tenths(party) / 10) +
		        "." + std::to_string(tenths(party) % 10) + "%\n";
		if (seats[party] > seats[largest]) largest = party;
	}
	if (parties > 0) text += "Largest party: " + names[largest] + "\n";
	// The government's roles come with the election night; the rating here is the campaign's own,
	// without a role's bonus and without a party goal.
	for (int party = 0; party < parties; ++party)
		if (!game.getPlayer(party)->computer)
			text += names[party] + " campaign rating: " +
			        std::to_string(game.getRatingPoints(party, 3, seats[party], game.getStartingNationalShare(party),
			                                            tenths(party) / 10, false)) +
			        "\n";
	return text;
}

std::string describeRidings(const Game& game) {
	std::string text;
	const Country& country = game.getCountry();
	for (int region = 0; region < game.getNumRegions(); ++region) {
		const Electorate& electorate = country.getElectorate(region);
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
			text += std::to_string(region) + "." + std::to_string(riding) + ":";
			for (int cell : electorate.getRidingRecord(riding)) {
				text += ' ';
				text += std::to_string(cell);
			}
			text += '\n';
		}
	}
	return text;
}

std::string describeVotes(const Game& game) {
	const int parties = game.getNumPlayers();
	std::string text;
	for (int region = 0; region < game.getNumRegions(); ++region) {
		text += "region " + std::to_string(region) + ":";
		for (int party = 0; party < parties; ++party)
			text += ' ' + std::to_string(game.getRegionVotes(region, party, 0));
		text += '\n';
	}
	for (int region = 0; region < game.getNumRegions(); ++region)
		for (int riding = 0; riding < game.getCountry().getNumRidingsInRegion(region); ++riding) {
			text += std::to_string(region) + "." + std::to_string(riding) + ":";
			for (int party = 0; party < parties; ++party)
				text += ' ' + std::to_string(game.getRidingResultVotes(region, riding, party));
			text += '\n';
		}
	return text;
}

std::string saveChecksum(const Game& game) {
	// 64-bit FNV-1a: enough to tell two saves apart, and the same on every processor.
	uint64_t hash = 14695981039346656037ull;
	SaveBytes bytes([&hash](std::string_view block) {
		for (const char byte : block) {
			hash ^= static_cast<unsigned char>(byte);
			hash *= 1099511628211ull;
		}
	});
	game.save(SaveLines(bytes));
	bytes.flush();
	char text[17];
	std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
	return text;
}
