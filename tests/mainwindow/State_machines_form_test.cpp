// The foot-soldier window on a running game of the shipped scenario, opened as its hidden command
// would open it: a region's soldiers with their task, focus and power, the switch of a soldier's
// task, the recruitment started, stopped and refused, and the lead above which soldiers only
// fundraise.

#include "campaign/Player.h"
#include "campaign/Region_info.h"
#include "dialogs/State_machines_form.h"
#include "engine/Save_game.h"
#include "foundation/Country.h"
#include "foundation/Electorate.h"
#include "foundation/Poll_data.h"
#include "tests/mainwindow/Dialogs_fixture.h"
#include "tests/support/Temp_dir.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

class FootSoldierWindow : public MainWindowPlanningTest {
protected:
	FootSoldiersBox& ridingBox(int region, int riding) {
		return *player->getRegionInfo(region)->getFootSoldiersBox(riding);
	}
	// The first region where the party's own poll gives it a lead of at most 9 points.
	int regionWithoutBigLead() const {
		for (int region = 0; region < game->getNumRegions(); ++region)
			if (player->getOwnPoll().getRegionMargin(us, region) <= 9) return region;
		return -1;
	}
	// Makes the party's own poll of the region show it 80 points ahead of every other party.
	void giveBigLead(int region) {
		RidingRecord row = player->getOwnPoll().getRegionRow(region);
		for (int party = 0; party < riding_record::kMaxParties; ++party) {
			row[size_t(riding_record::decided(party))] = party == us ? 800 : 0;
			row[size_t(riding_record::leaning(party))] = 0;
		}
		player->getOwnPoll().setRegionRow(region, row);
	}

	// Opens the window on the region through the main window's foot-soldier command, the region
	// selected on the map, and acts on it while it is open.
	void openFootSoldierWindow(int region, std::function<void(TstateMachinesForm&)> act) {
		form->selectedRegion = region;
		actOnWindow<TstateMachinesForm>([this, region, act](TstateMachinesForm& window) {
			EXPECT_EQ(window.game, game);
			EXPECT_EQ(window.player, player);
			EXPECT_EQ(window.region, region);
			act(window);
		});
		clickFootSoldierCommand();
	}

	// A recruitment started in the region's first riding with cpUsed CP used before, then the game
	// saved to file.
	void startRecruitmentAndSave(int region, int cpUsed, const std::string& file) {
		hq().cpUsed = cpUsed;
		openFootSoldierWindow(region, [&](TstateMachinesForm& window) { click(window, window.createFSImage); });
		ASSERT_TRUE(ridingBox(region, 0).isCreatingFootSoldier());
		ASSERT_EQ(hq().cpUsed, cpUsed + 1);
		gui::testhook::answerNextFile(file);
		answerMessage();
		form->saveGame();
	}

	// The command's button, which the layout keeps hidden, shown for one click made as a player makes
	// it, then hidden again.
	void clickFootSoldierCommand() {
		gui::Placeholder& button = form->at("fsButton");
		EXPECT_TRUE(button.showHint) << "the layout hides the foot-soldier command";
		button.showHint = false;
		click(*form, button);
		button.showHint = true;
	}
};

// A region with three soldiers in its second riding: three rows campaigning on the theme, two empty
// rows; a soldier switched to fundraising shows its funds, and back.
TEST_F(FootSoldierWindow, TheRegionsSoldiersAndTheirTasks) {
	const int region = regionWithoutBigLead();
	ASSERT_NE(region, -1);
	ASSERT_GE(player->getRegionInfo(region)->getSeatCount(), 2);
	for (int i = 0; i < 3; ++i)
		ridingBox(region, 1).addFootSoldier();
	openFootSoldierWindow(region, [&](TstateMachinesForm& window) {
		EXPECT_EQ(window.box(), &ridingBox(region, 1));
		EXPECT_EQ(window.playerNameLabel.caption(),
		          "State Machine: " + game->getCountry().getRegionName(region));
		EXPECT_EQ(window.moraleLabel.caption(), "Morale Power Bonus: Medium 0");
		EXPECT_EQ(window.fsElectionBonusLabel.caption(),
		          "Each FS has a 50% chance will increase percentage at vote by 1%");
		for (int row = 0; row < 3; ++row) {
			EXPECT_EQ(window.activityLabels[size_t(row)]->caption(), "Campaigning") << row;
			EXPECT_EQ(window.focusLabels[size_t(row)]->caption(), "Using Theme") << row;
			EXPECT_EQ(window.powerLabels[size_t(row)]->caption(), "Power: 1") << row;
		}
		EXPECT_EQ(window.activityLabels[3]->caption(), "");
		// Soldiers' rows show the figure, empty rows nothing.
		const gui::Bitmap& drawn = window.backBuffer();
		const gui::Placeholder& first = *window.fsImages[0];
		const gui::Placeholder& empty = *window.fsImages[3];
		EXPECT_EQ(drawn.pixel(first.left + 16, first.top + 22), gui::Colour(0x308030));
		EXPECT_NE(drawn.pixel(empty.left + 16, empty.top + 22), gui::Colour(0x308030));
		savePicture(window.backBuffer(), "foot_soldier_window");

		click(window, *window.changeFSImages[0]);
		EXPECT_EQ(window.activityLabels[0]->caption(), "Fundraising");
		EXPECT_EQ(window.focusLabels[0]->caption(), "");
		EXPECT_EQ(window.powerLabels[0]->caption(), game->getCurrencySymbol() + " 0/turn");
		EXPECT_TRUE(ridingBox(region, 1).isFootSoldierFundraising(0));
		click(window, *window.changeFSImages[0]);
		EXPECT_EQ(window.activityLabels[0]->caption(), "Campaigning");
		click(window, *window.changeFSImages[4]);
		EXPECT_EQ(window.activityLabels[4]->caption(), "");
	});
}

// Where the party leads its own poll by ten or more, campaigning soldiers only fundraise, and a click
// on one explains why instead of switching it.
TEST_F(FootSoldierWindow, ABigLeadMeansFundraisingOnly) {
	const int region = 0;
	giveBigLead(region);
	ASSERT_GT(player->getOwnPoll().getRegionMargin(us, region), 9);
	ridingBox(region, 0).addFootSoldier();
	openFootSoldierWindow(region, [&](TstateMachinesForm& window) {
		EXPECT_EQ(window.activityLabels[0]->caption(), "AutoFundraising");
		EXPECT_EQ(window.focusLabels[0]->caption(), "");
		EXPECT_EQ(window.powerLabels[0]->caption(), game->getCurrencySymbol() + " 0/turn");
		answerMessage();
		click(window, *window.changeFSImages[0]);
		EXPECT_FALSE(ridingBox(region, 0).isFootSoldierFundraising(0));
	});
	EXPECT_EQ(messages, std::vector<std::string>{
	                        "Foot Soldiers in states with a significant lead will only fundraise."});
}

// With the whole country selected the command asks for a province first and opens nothing.
TEST_F(FootSoldierWindow, TheCommandWantsAProvince) {
	form->selectedRegion = game->getNumRegions();
	answerMessage();
	clickFootSoldierCommand();
	EXPECT_EQ(messages, std::vector<std::string>{"Select a province by clicking on the main map first."});
	EXPECT_EQ(gui::testhook::pendingAnswers(), 0u);
}

// A box of five soldiers takes no recruit: the click neither starts a recruitment nor stops one
// under way, and charges or refunds nothing.
TEST_F(FootSoldierWindow, AFullBoxIgnoresTheRecruitPicture) {
	const int region = regionWithoutBigLead();
	ASSERT_NE(region, -1);
	FootSoldiersBox& soldiers = ridingBox(region, 0);
	for (int i = 0; i < 5; ++i)
		soldiers.addFootSoldier();
	for (bool running : {false, true}) {
		SCOPED_TRACE(running ? "running" : "idle");
		if (soldiers.isCreatingFootSoldier() != running) soldiers.toggleCreateFootSoldier();
		hq().cpUsed = 3;
		openFootSoldierWindow(region, [&](TstateMachinesForm& window) {
			ASSERT_EQ(window.box(), &soldiers);
			click(window, window.createFSImage);
			EXPECT_EQ(soldiers.isCreatingFootSoldier(), running);
			EXPECT_EQ(hq().cpUsed, 3);
		});
	}
	EXPECT_TRUE(messages.empty());
}

// A recruitment costs a CP on the day it starts and gives it back when stopped that day; stopped on
// a later day, when the day charged nothing for it, it gives nothing back. Without CP it is refused.
TEST_F(FootSoldierWindow, StoppingARecruitmentRefundsOnlyThatDaysCharge) {
	const int region = regionWithoutBigLead();
	ASSERT_NE(region, -1);
	openFootSoldierWindow(region, [&](TstateMachinesForm& window) {
		click(window, window.createFSImage);
		EXPECT_TRUE(window.box()->isCreatingFootSoldier());
		EXPECT_EQ(hq().cpUsed, 1);
		EXPECT_EQ(window.toggleCreateFSLabel.caption(), "Creating Foot Soldier ...");
		EXPECT_EQ(window.fsCPLabel.caption(), "(1 CP/turn)");
		EXPECT_EQ(window.fsCPLeftLabel.caption(), "0/10");
		click(window, window.createFSImage);
		EXPECT_FALSE(window.box()->isCreatingFootSoldier());
		EXPECT_EQ(hq().cpUsed, 0);
		EXPECT_EQ(window.toggleCreateFSLabel.caption(), "");
		click(window, window.createFSImage);
	});
	EXPECT_EQ(hq().cpUsed, 1);

	runDay();
	const int usedAfterTheDay = hq().cpUsed;
	openFootSoldierWindow(region, [&](TstateMachinesForm& window) {
		ASSERT_TRUE(window.box()->isCreatingFootSoldier());
		click(window, window.createFSImage);
		EXPECT_FALSE(window.box()->isCreatingFootSoldier());
	});
	EXPECT_EQ(hq().cpUsed, usedAfterTheDay);

	hq().cpUsed = hq().cpCapacity;
	openFootSoldierWindow(region, [&](TstateMachinesForm& window) {
		answerMessage();
		click(window, window.createFSImage);
		EXPECT_FALSE(window.box()->isCreatingFootSoldier());
		EXPECT_EQ(hq().cpUsed, hq().cpCapacity);
	});
	EXPECT_EQ(messages, std::vector<std::string>{"Not enough CPs!"});
}

// A game saved and loaded again on the day a recruitment started still knows that day charged it:
// stopping it gives the CP back. The day rides in the creation's spare save figure, which an older
// save holds at 0, so such a save loads and its recruitment gives nothing back when stopped.
TEST_F(FootSoldierWindow, ARecruitmentStoppedAfterASaveOnItsDayIsRefunded) {
	TempDir dir;
	const int region = regionWithoutBigLead();
	ASSERT_NE(region, -1);
	const std::string file = dir.file("recruiting.sav");
	ASSERT_NO_FATAL_FAILURE(startRecruitmentAndSave(region, 2, file));

	// What an older build wrote: the same game with the spare figure at 0.
	const std::string older = dir.file("older.sav");
	ridingBox(region, 0).setRecruitmentChargedOn(0);
	gui::testhook::answerNextFile(older);
	answerMessage();
	form->saveGame();

	for (const auto& [path, refund] : {std::pair(file, true), std::pair(older, false)}) {
		SCOPED_TRACE(path);
		gui::testhook::answerNextFile(path);
		ASSERT_EQ(form->loadGame(), 1);
		game = form->getGame();
		player = game->getCurrentPlayer();
		ASSERT_TRUE(ridingBox(region, 0).isCreatingFootSoldier());
		ASSERT_EQ(hq().cpUsed, 3);
		openFootSoldierWindow(region, [&](TstateMachinesForm& window) {
			ASSERT_EQ(window.box(), &ridingBox(region, 0));
			click(window, window.createFSImage);
		});
		EXPECT_FALSE(ridingBox(region, 0).isCreatingFootSoldier());
		EXPECT_EQ(hq().cpUsed, refund ? 2 : 3);
	}
}

// The rate of a recruitment is what its start charged and what stopping it that day gives back: 1.
// A save charged today whose rate was edited to 5 would give back 5 for the 1 charged, so its load
// is refused, saying why and where, and the running recruitment still gives back its one point.
TEST_F(FootSoldierWindow, ASavedRecruitmentRateIsHeldToTheOneTheStartCharged) {
	TempDir dir;
	const int region = regionWithoutBigLead();
	ASSERT_NE(region, -1);
	const std::string file = dir.file("recruiting.sav");
	ASSERT_NO_FATAL_FAILURE(startRecruitmentAndSave(region, 4, file));

	std::ifstream in(file, std::ios::binary);
	std::vector<std::string> lines;
	for (std::string line; std::getline(in, line);)
		lines.push_back(line.substr(0, line.size() - 1));
	// The box's own lines, the only box under way with today's charge: its count, six lines a soldier,
	// then the build, whose sixth figure is the rate.
	LineList box;
	ridingBox(region, 0).save(box);
	const auto at = std::search(lines.begin(), lines.end(), box.begin(), box.end());
	ASSERT_NE(at, lines.end());
	ASSERT_EQ(std::search(at + 1, lines.end(), box.begin(), box.end()), lines.end());
	const size_t rateLine =
	    static_cast<size_t>(at - lines.begin()) + 1 + 6 * size_t(ridingBox(region, 0).getNumFootSoldiers()) + 5;
	ASSERT_EQ(lines[rateLine], "1");
	lines[rateLine] = "5";
	std::ostringstream edited;
	for (const std::string& line : lines)
		edited << line << "\r\n";
	const std::string editedFile = dir.write("edited.sav", edited.str());

	gui::testhook::clearShownMessages();
	gui::testhook::answerNextFile(editedFile);
	EXPECT_EQ(form->loadGame(), 0);
	EXPECT_EQ(form->getGame(), game);
	ASSERT_EQ(gui::testhook::shownMessages().size(), 1u);
	EXPECT_EQ(gui::testhook::shownMessages()[0].text,
	          kSaveReadFailed + " (line " + std::to_string(rateLine + 1) +
	              ": foot soldier creation rate 5 is outside 1..1).");

	openFootSoldierWindow(region, [&](TstateMachinesForm& window) { click(window, window.createFSImage); });
	EXPECT_FALSE(ridingBox(region, 0).isCreatingFootSoldier());
	EXPECT_EQ(hq().cpUsed, 4);
}

} // namespace
