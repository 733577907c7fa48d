// The crusaders window on a running game of the shipped scenario, opened by the main window's
// crusaders command: the build of a crusader started for a CP, stopped for it, refused without one,
// finished by the day; the crusader rows with their task, region, mode and power.

#include "campaign/Player.h"
#include "campaign/Theme.h"
#include "dialogs/Crusader_form.h"
#include "foundation/Country.h"
#include "tests/dialogs/Campaign_fixture.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

class CrusadersWindow : public PlanningDialogTest {
protected:
	CrusadersBox& box() { return hq().crusaders; }

	void openCrusadersWindow(std::function<void(TcrusaderForm&)> act) {
		actOnWindow<TcrusaderForm>(std::move(act));
		showCommand<TcrusaderForm>();
	}
};

// With exactly one CP left the build starts and leaves none; stopping it gives the point back. With
// none left the build is refused, stays off and nothing is given back.
TEST_F(CrusadersWindow, TheBuildIsChargedRefundedAndRefused) {
	ASSERT_EQ(box().getNumCrusaders(), 0);
	hq().cpUsed = hq().cpCapacity - 1;
	openCrusadersWindow([&](TcrusaderForm& window) {
		EXPECT_EQ(window.createCrusaderLabel.caption(), "");
		EXPECT_EQ(window.backShape0.width, 0);
		const gui::Bitmap idle = window.backBuffer();
		click(window, window.createCrusaderImage);
		EXPECT_TRUE(box().isCreatingCrusader());
		EXPECT_EQ(hq().getCPLeft(), 0);
		EXPECT_EQ(window.createCrusaderLabel.caption(), "Creating Crusader ...");
		EXPECT_EQ(window.crusadersCPLabel.caption(), "(1 CP/turn)");
		EXPECT_EQ(window.crusadersCPLeftLabel.caption(), "0/10");
		EXPECT_EQ(window.backShape0.width, 65);
		EXPECT_EQ(window.frontShape0.width, 2);
		// The build's icon shows a crusader where the empty place was.
		EXPECT_NE(window.backBuffer().pixel(64, 80), idle.pixel(64, 80));
		savePicture(window.backBuffer(), "crusaders_window_building");
		click(window, window.createCrusaderImage);
		EXPECT_FALSE(box().isCreatingCrusader());
		EXPECT_EQ(hq().getCPLeft(), 1);
		EXPECT_EQ(window.crusadersCPLeftLabel.caption(), "");
	});

	hq().cpUsed = hq().cpCapacity;
	openCrusadersWindow([&](TcrusaderForm& window) {
		answerMessage();
		click(window, window.createCrusaderImage);
		EXPECT_FALSE(box().isCreatingCrusader());
		EXPECT_EQ(hq().cpUsed, hq().cpCapacity);
		EXPECT_EQ(window.createCrusaderLabel.caption(), "");
	});
	EXPECT_EQ(messages, std::vector<std::string>{"Not enough CPs!"});
}

// With five crusaders the button starts nothing and charges nothing; a build already running when
// the fifth joined can still be stopped, and gives its point back.
TEST_F(CrusadersWindow, FiveCrusadersBlockANewBuildButNotStoppingOne) {
	for (int i = 0; i < 5; ++i)
		box().addCrusader();
	openCrusadersWindow([&](TcrusaderForm& window) {
		click(window, window.createCrusaderImage);
		EXPECT_FALSE(box().isCreatingCrusader());
		EXPECT_EQ(hq().cpUsed, 0);
	});

	box() = CrusadersBox(game->getNumRegions());
	for (int i = 0; i < 4; ++i)
		box().addCrusader();
	openCrusadersWindow([&](TcrusaderForm& window) { click(window, window.createCrusaderImage); });
	ASSERT_TRUE(box().isCreatingCrusader());
	EXPECT_EQ(hq().cpUsed, 1);
	box().addCrusader();
	openCrusadersWindow([&](TcrusaderForm& window) {
		click(window, window.createCrusaderImage);
		EXPECT_FALSE(box().isCreatingCrusader());
	});
	EXPECT_EQ(hq().cpUsed, 0);
}

// A scenario made on Windows may name its picture folder in another case than the folder has: the
// window still shows its background, sized to the picture.
TEST_F(CrusadersWindow, TheBackgroundIsFoundWhateverTheCaseItsFolderIsNamedIn) {
	const std::string folder = form->backgroundGraphicsFolder;
	const gui::Bitmap picture = gui::Bitmap::fromFile(folder + "crusaders.bmp");
	ASSERT_GT(picture.width(), 0);
	std::string otherCase = folder;
	std::ranges::transform(otherCase, otherCase.begin(),
	                       [](unsigned char c) { return char(std::toupper(c)); });
	ASSERT_NE(otherCase, folder);
	form->backgroundGraphicsFolder = otherCase;
	openCrusadersWindow([&](TcrusaderForm& window) {
		EXPECT_EQ(window.backgroundImage.width, picture.width());
		EXPECT_EQ(window.backgroundImage.height, picture.height());
		EXPECT_EQ(window.backgroundImage.picture.pixel(5, 5), picture.pixel(5, 5));
		click(window, window.doneImage);
	});
}

// A build at its last day is finished by the day driver: the crusader joins and its row shows its
// name, task, region, mode and a power for each theme slot; a resting crusader shows no power.
TEST_F(CrusadersWindow, TheDayFinishesACrusaderAndItsRowDescribesIt) {
	openCrusadersWindow([&](TcrusaderForm& window) { click(window, window.createCrusaderImage); });
	ASSERT_TRUE(box().isCreatingCrusader());
	for (int day = 1; day < box().getCreationTarget(); ++day)
		box().advanceCreation();
	runDay();
	ASSERT_EQ(box().getNumCrusaders(), 1);
	if (box().isCrusaderResting(0)) box().toggleCrusaderTask(0);
	box().addCrusader();
	box().toggleCrusaderTask(1);
	ASSERT_EQ(box().getCrusaderTask_AS(1), "1");

	// The crusader in the region with the shortest name, so that its line is not cut.
	const Country& country = game->getCountry();
	int region = 0;
	for (int r = 1; r < country.getNumRegions(); ++r)
		if (country.getRegionName(r).size() < country.getRegionName(region).size()) region = r;
	box().setCrusaderRegion(0, region);
	ASSERT_LT(box().getCrusaderVisits(0, region), 3) << "a tired crusader's power would be cut";
	// A theme promoting the party on leadership, integrity and experience, with no theme points yet:
	// a crusader's power on a slot is 0 + (how established - 5) + (the leader's attribute - 3) + its
	// topic bonus, never below 0. Leadership 5, integrity 4 and experience 1 give 2, 1 and 0.
	player->getTheme() = Theme();
	for (int slot = 0; slot < 3; ++slot) {
		player->getTheme().setIssueForSlot(slot, slot);
		player->getTheme().setWhoForSlot(us, slot);
	}
	player->howEstablished = 5;
	President& leader = player->getPresident();
	leader.clearTopicBonuses();
	leader.setLeadership(5);
	leader.setIntegrity(4);
	leader.setExperience(1);

	openCrusadersWindow([&](TcrusaderForm& window) {
		EXPECT_EQ(window.nameLabels[0]->caption(), box().getCrusaderName(0));
		const std::string activity =
		    "Barnstorming in " + country.getRegionName(region) + " (Using Targeting Strategy)";
		const gui::Placeholder& frame = window.placeholders["crusaderShape0"];
		const gui::Placeholder& line = *window.activityLabels[0];
		ASSERT_LE(gui::textWidth(line.font, activity), frame.left + frame.width - 2 - line.left);
		EXPECT_EQ(line.caption(), activity);
		EXPECT_EQ(window.powerLabels[0]->caption(), "2/1/0 Power (Using Theme)");
		EXPECT_EQ(window.powerLabels[1]->caption(), "");
		EXPECT_EQ(window.nameLabels[2]->caption(), "");
		// The activity text ends inside the row frame.
		for (const gui::Placeholder* label : window.activityLabels)
			EXPECT_LE(label->left + label->width, frame.left + frame.width - 2);
		// Rows with a crusader show its figure, the others the empty place.
		const gui::Colour coat = window.crusaderImage.picture.pixel(16, 22);
		EXPECT_EQ(window.backBuffer().pixel(64, 130), coat);
		EXPECT_EQ(window.backBuffer().pixel(64, 130 + 48), coat);
		EXPECT_NE(window.backBuffer().pixel(64, 130 + 96), coat);
		savePicture(window.backBuffer(), "crusaders_window");
	});
}

} // namespace
