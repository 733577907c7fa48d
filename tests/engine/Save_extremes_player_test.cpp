// A save in which every figure of one party's block, outside the headquarters and the regional
// records, stands at the top of what the loaders accept at once, and one with every figure at the
// bottom: each loads, plays three days with nothing the sanitizers object to, and gives back no CP
// beyond what the game charges for what the party has going.

#include "campaign/Player.h"
#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/engine/Fixture_scenario.h"
#include "tests/engine/Save_refusal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

template <class Object>
int lengthOf(const Object& object) {
	LineList lines;
	object.save(lines);
	return static_cast<int>(lines.size());
}

void playDays(Game& game, int days) {
	for (int day = 0; day < days; ++day) {
		const double today = game.getToday();
		int region = 0;
		while (game.getToday() == today)
			game.nextPlayer(region);
	}
}

struct PartyBlockExtremesTest : ::testing::Test {
	fixture_scenario::ScenarioCopy folder;
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game;
	// The computer party whose block is pushed: it runs ads, research and endorsement offers of its own.
	static constexpr int kParty = 1;

	void SetUp() override {
		seedRandom(2718);
		game = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
		ASSERT_TRUE(game);
		game->startCampaign();
		int region = 0;
		game->nextPlayer(region);
		playDays(*game, 6);
		// A computer party plants no spies, yet a save may hold the most a box can.
		SpiesBox& spies = game->getPlayer(kParty)->getSpies();
		for (int target : {0, 0, 0, 2})
			spies.addSpy(target);
		spies.attemptInfiltration(0);
	}

	// Each integer line of the party's blocks set to value, or, where the loader refuses it naming
	// that line as outside lowest..highest, to the nearer of the two; a line refused for anything
	// else keeps its saved figure. The lines move one at a time, each kept where it loads.
	LineList pushed(int value) const {
		LineList lines;
		game->save(lines);
		const Player& party = *game->getPlayer(kParty);
		LineList own;
		party.save(own);
		const auto at = std::search(lines.begin(), lines.end(), own.begin(), own.end());
		const Country& country = game->getCountry();
		// A block's loader reads its own lines, a copy from its first line to its end.
		struct Block {
			int first;
			int end;
			int loadFrom;
			int loadEnd;
			std::function<void(const LineList&)> load;
		};
		std::vector<Block> blocks;
		int next = 3;
		const auto wholeParty = [&country](const LineList& l) { Player().load(l, 0, country); };
		const auto add = [&](int length, std::function<void(const LineList&)> load, int first = -1) {
			blocks.push_back({first < 0 ? next : first, next + length, first < 0 ? next : 0, next + length, std::move(load)});
			next += length;
		};
		add(0, wholeParty, 1);
		// The leader's two riding tables are held cell by cell to their own bounds and are left as saved.
		LineList leader;
		party.getPresident().save(leader);
		const std::string regions = std::to_string(President::kMaxRegions);
		const std::string ridings = std::to_string(President::kMaxRidings);
		int tablesAt = 0;
		while (leader[static_cast<size_t>(tablesAt)] != regions || leader[static_cast<size_t>(tablesAt) + 1] != ridings)
			++tablesAt;
		const int tableLines = 2 * (1 + President::kMaxRegions * (1 + President::kMaxRidings));
		const int leaderFirst = next;
		const auto leaderLoad = [](const LineList& l) { President().load(l, 0); };
		const int leaderEnd = leaderFirst + static_cast<int>(leader.size());
		blocks.push_back({leaderFirst, leaderFirst + tablesAt, leaderFirst, leaderEnd, leaderLoad});
		blocks.push_back({leaderFirst + tablesAt + tableLines, leaderEnd, leaderFirst, leaderEnd, leaderLoad});
		next += static_cast<int>(leader.size());
		next += lengthOf(party.getHQ());
		add(lengthOf(party.getVeep()), [](const LineList& l) { Veep().load(l, 0); });
		add(lengthOf(party.getResearch()), [](const LineList& l) { Research().load(l, 0); });
		add(lengthOf(party.getTheme()), [](const LineList& l) { Theme().load(l, 0); });
		next += lengthOf(party.getOwnPoll());
		add(lengthOf(party.getPolicySpeeches()), [](const LineList& l) { PolicySpeechesBox().load(l, 0); });
		next += 1;
		for (int r = 0; r < Player::kRegionInfoSlots; ++r)
			next += party.findRegionInfo(r) ? lengthOf(*party.findRegionInfo(r)) : 1;
		add(lengthOf(party.getAdBox()), [&country](const LineList& l) { AdBox().load(l, 0, &country.getRegionWeights()); });
		add(lengthOf(party.getStrategy()), [](const LineList& l) { ElectoralStrategy().load(l, 0); });
		const int spinFirst = next;
		next += lengthOf(party.getSpinCPArray()) + lengthOf(party.getSpinProfileUpArray());
		blocks.push_back({spinFirst, next, 0, 0, wholeParty});
		add(lengthOf(party.getEndorserOffers()), [](const LineList& l) { EndorserOfferBox().load(l, 0); });
		add(lengthOf(party.getSpies()), [](const LineList& l) { SpiesBox().load(l, 0); });
		const int tailFirst = next;
		blocks.push_back({tailFirst, static_cast<int>(own.size()), 0, 0, wholeParty});

		const std::regex range(".* is outside (-?[0-9]+)\\.\\.(-?[0-9]+)$");
		for (const Block& block : blocks) {
			const auto load = [&] {
				if (block.loadFrom == 0)
					block.load(own);
				else
					block.load(LineList(own.begin() + block.loadFrom, own.begin() + block.loadEnd));
			};
			for (int line = block.first; line < block.end; ++line) {
				std::string& text = own[static_cast<size_t>(line)];
				try {
					strToInt(text);
				} catch (const FileError&) {
					continue;
				}
				const std::string saved = text;
				text = std::to_string(value);
				try {
					load();
					continue;
				} catch (const FileError& e) {
					std::smatch bounds;
					text = saved;
					if (e.line() + block.loadFrom != line || !std::regex_match(e.reason(), bounds, range)) continue;
					text = value > 0 ? bounds[2].str() : bounds[1].str();
				}
				try {
					load();
				} catch (const FileError&) {
					text = saved;
				}
			}
		}
		std::copy(own.begin(), own.end(), lines.begin() + (at - lines.begin()));
		// A figure held to another of the game's, which the block alone does not know (an ad's target
		// to the parties of the game), is refused by the whole save at its line: it keeps its saved
		// figure.
		LineList kept;
		game->save(kept);
		const int first = static_cast<int>(at - lines.begin());
		for (int refused = lineOfFailure(lines); refused >= first && refused < first + static_cast<int>(own.size()) &&
		                                         lines[static_cast<size_t>(refused)] != kept[static_cast<size_t>(refused)];
		     refused = lineOfFailure(lines))
			lines[static_cast<size_t>(refused)] = kept[static_cast<size_t>(refused)];
		return lines;
	}
};

// What the windows give back when the party takes back everything it has going today, against what
// the day charges for it at the game's own rates.
void expectNothingGivenBackBeyondTheCharges(Game& game, int party, const char* which) {
	SCOPED_TRACE(which);
	Player& player = *game.getPlayer(party);
	HQ& hq = player.getHQ();
	const int used = hq.cpUsed;
	int charged = 0;
	int given = 0;
	Research& research = player.getResearch();
	if (research.isResearching()) {
		EXPECT_LE(research.getCPPerTurn(), Research::kCPPerProject);
		charged += Research::kCPPerProject;
		given += hq.refundCP(research.getCPPerTurn());
		research.cancelResearch();
	}
	for (int story = 0; story < Player::kNumSpinStories; ++story)
		for (RASKintArray& cells = player.getSpinCPArray(); cells.getValue(story) > 0;) {
			charged += 1;
			given += hq.refundCP(1);
			cells.setValue(story, cells.getValue(story) - 1);
		}
	EndorserOfferBox& offers = player.getEndorserOffers();
	for (int e = 0; e < offers.getNumEndorsers(); ++e)
		while (offers.getCPSpentOn(e) > 0) {
			charged += 1;
			given += hq.refundCP(1);
			offers.changeCPSpentOn(e, 0);
		}
	if (player.pollEveryDay != 0 && player.privatePollPaid == 1) {
		charged += 1;
		given += hq.refundCP(1);
		player.pollEveryDay = 0;
	}
	EXPECT_LE(given, charged);
	EXPECT_GE(hq.cpUsed, 0);
	EXPECT_EQ(used - given, hq.cpUsed);
}

void expectLoadsAndPlays(Game& game, const LineList& lines, int party, const char* which) {
	SCOPED_TRACE(which);
	Game loaded;
	std::string whyNot;
	ASSERT_TRUE(loaded.load(lines, 0, &whyNot)) << whyNot;
	playDays(loaded, 3);
	expectNothingGivenBackBeyondTheCharges(loaded, party, which);
	(void)game;
}

} // namespace

TEST_F(PartyBlockExtremesTest, APartyWithEveryFigureAtTheTopOrTheBottomOfItsRangePlaysThreeDays) {
	const LineList top = pushed(INT_MAX);
	const LineList bottom = pushed(INT_MIN);
	LineList original;
	game->save(original);
	// The pushing moved figures, or the test would show nothing.
	int movedUp = 0;
	int movedDown = 0;
	for (size_t line = 0; line < original.size(); ++line) {
		movedUp += top[line] != original[line];
		movedDown += bottom[line] != original[line];
	}
	EXPECT_GT(movedUp, 100);
	EXPECT_GT(movedDown, 100);
	expectLoadsAndPlays(*game, top, kParty, "every figure at the top");
	expectLoadsAndPlays(*game, bottom, kParty, "every figure at the bottom");
}
