// The endorsers window on a running game of the shipped scenario (nine endorsers, one of them
// general, two regional), opened by the main window's endorsers command: the rows and their texts,
// the pages, the choice of an endorser the party may court, Political Points and command points put
// in and taken back, and the day driver deciding the endorsement.

#include "campaign/Endorsers_box.h"
#include "campaign/Player.h"
#include "dialogs/Endorsers_form.h"
#include "tests/dialogs/Campaign_fixture.h"

#include <algorithm>

namespace {

constexpr int kLabour = 0;
constexpr int kCommerce = 1;
constexpr int kGeneral = 2;
constexpr int kVireaux = 4;

class EndorsersWindow : public PlanningDialogTest {
protected:
	void SetUp() override {
		PlanningDialogTest::SetUp();
		player->national = 1;
	}

	EndorserOfferBox& offers() { return player->getEndorserOffers(); }
	EndorsersBox& endorsers() { return game->getEndorsersBox(); }

	void openEndorsersWindow(std::function<void(TendorsersForm&)> act) {
		actOnWindow<TendorsersForm>(std::move(act));
		showCommand<TendorsersForm>();
	}
};

// The first page: names with their state, issue and position lines, what each endorsement gives,
// every party's points and position; the general endorser's averaged positions; the pages of four.
TEST_F(EndorsersWindow, TheRowsDescribeTheEndorsers) {
	ASSERT_EQ(endorsers().getNumEndorsers(), 9);
	openEndorsersWindow([&](TendorsersForm& window) {
		EXPECT_EQ(window.getSelectedEndorser(), -1);
		for (const gui::Placeholder* arrow : {&window.decreasePPImage, &window.increasePPImage,
		                                      &window.decreaseCPImage, &window.increaseCPImage})
			EXPECT_FALSE(arrow->isShown());
		EXPECT_EQ(window.PPLeftLabel.caption(), "");
		EXPECT_EQ(window.row("endorserNameLabel", kLabour).caption(), "Calvennian Federation of Labour");
		EXPECT_EQ(window.row("issueLabel", kLabour).caption(), "Jobs - Center-Left");
		EXPECT_EQ(window.row("regionalPercentageBonusesLabel", kLabour)
		              .caption()
		              .rfind("Endorsement gives ... Financial (", 0),
		          0u);
		EXPECT_NE(window.row("regionalPercentageBonusesLabel", kLabour).caption().find("Footsoldiers ("),
		          std::string::npos);
		const int favoured = endorsers().getPartyFavoured(kCommerce);
		ASSERT_TRUE(game->isValidPlayer(favoured));
		EXPECT_EQ(window.row("endorserNameLabel", kCommerce).caption(),
		          "Chamber of Commerce: leaning " + game->getPlayer(favoured)->getPresident().getPartyName() +
		              " (+1)");
		// The general endorser: "General", an estimated momentum, and averaged positions.
		EXPECT_EQ(window.row("issueLabel", kGeneral).caption().rfind("General - ", 0), 0u);
		EXPECT_NE(window.row("issueLabel", kGeneral).caption().find(" - Endorses by "), std::string::npos);
		const std::string generalPosition = window.cell("playerPositionLabel", kGeneral, 0).caption();
		EXPECT_NE(generalPosition.find(" ("), std::string::npos) << generalPosition;
		const std::string score = window.cell("endorserScoreLabel", kLabour, 0).caption();
		EXPECT_EQ(score.substr(score.size() - 3), ": 0");
		EXPECT_TRUE(window.upEndorsersButton.showHint);
		EXPECT_FALSE(window.downEndorsersButton.showHint);
		savePicture(window.backBuffer(), "endorsers_window");

		click(window, window.downEndorsersButton);
		click(window, window.downEndorsersButton);
		EXPECT_EQ(window.getEndorserOffset(), 8);
		EXPECT_EQ(window.row("endorserNameLabel", 1).caption(), "");
		EXPECT_FALSE(window.row("influenceButton", 1).isShown());
		EXPECT_FALSE(window.row("detailsButton", 1).isShown());
		EXPECT_TRUE(window.downEndorsersButton.showHint);
		click(window, window.upEndorsersButton);
		EXPECT_EQ(window.getEndorserOffset(), 4);

		answerMessage();
		click(window, window.row("detailsButton", 0));
	});
	EXPECT_EQ(messages, std::vector<std::string>{endorsers().getBlurb(kVireaux)});
}

// A national party selects a national endorser and offers all five PP, then takes one back; puts a
// CP in and takes it out; without CP the CP arrow is refused. A regional endorser refuses a national
// party, a national endorser a regional one.
TEST_F(EndorsersWindow, PointsAreOfferedAndTakenBack) {
	const int effect = endorsers().getPPEffect(kLabour);
	openEndorsersWindow([&](TendorsersForm& window) {
		click(window, window.downEndorsersButton);
		answerMessage();
		click(window, window.row("influenceButton", kVireaux - 4));
		EXPECT_EQ(window.getSelectedEndorser(), -1);
		click(window, window.upEndorsersButton);

		const gui::Bitmap unselected = window.backBuffer();
		click(window, window.row("influenceButton", kLabour));
		EXPECT_EQ(window.getSelectedEndorser(), kLabour);
		// The four arrows and the selected endorser's issue icon are drawn in its block.
		for (const gui::Point at : {gui::Point{222, 88}, gui::Point{246, 88}, gui::Point{426, 88},
		                            gui::Point{450, 88}, gui::Point{76, 82}})
			EXPECT_NE(window.backBuffer().pixel(at.x, at.y), unselected.pixel(at.x, at.y)) << at.x;
		EXPECT_EQ(window.whichEndorserOfferingLabel.caption(), "Jobs - Calvennian Federation of Labour");
		EXPECT_TRUE(window.increasePPImage.isShown());
		EXPECT_EQ(window.increasePPImage.hint,
		          "Increase Political Points (PP) to influence this Endorser. 1 PP makes a " +
		              std::to_string(effect) + " point difference.");
		for (int i = 0; i < 6; ++i)
			click(window, window.increasePPImage);
		EXPECT_EQ(window.PPLeftLabel.caption(), "PP left: 0");
		EXPECT_EQ(window.PPOfferingEndorserLabel.caption(), "PP offering: 5");
		EXPECT_EQ(offers().getPoints(kLabour), 5 * effect);
		click(window, window.decreasePPImage);
		EXPECT_EQ(window.PPLeftLabel.caption(), "PP left: 1");
		EXPECT_EQ(offers().getPoints(kLabour), 4 * effect);
		ASSERT_LT(us, TendorsersForm::kColumns);
		const std::string score = window.cell("endorserScoreLabel", kLabour, us).caption();
		EXPECT_EQ(score.substr(score.find(": ")), ": " + std::to_string(4 * effect));

		click(window, window.increaseCPImage);
		EXPECT_EQ(hq().cpUsed, 1);
		EXPECT_EQ(window.CPUsingLabel.caption(), "Adding CP to effort: 1");
		click(window, window.decreaseCPImage);
		click(window, window.decreaseCPImage);
		EXPECT_EQ(hq().cpUsed, 0);
		EXPECT_EQ(offers().getCPSpentOn(kLabour), 0);
		hq().cpUsed = hq().cpCapacity;
		answerMessage();
		click(window, window.increaseCPImage);
		EXPECT_EQ(offers().getCPSpentOn(kLabour), 0);
		EXPECT_EQ(hq().cpUsed, hq().cpCapacity);
		savePicture(window.backBuffer(), "endorsers_window_courting");
	});

	player->national = 0;
	player->regionalBase = "Greyfell";
	openEndorsersWindow([&](TendorsersForm& window) {
		answerMessage();
		window.issueLabel0Click(kLabour);
		EXPECT_EQ(window.getSelectedEndorser(), -1);
	});
	EXPECT_EQ(messages,
	          (std::vector<std::string>{
	              "This endorser is a regional endorser (Vireaux), but you are not a regional party for "
	              "that region. Try another endorser.",
	              "Not enough CPs!",
	              "This endorser is a national endorser, but you are a regional party. Try another "
	              "endorser."}));
}

// The point handlers act only on a selected endorser that is still to be won, whatever the arrows
// show: without a selection, and once the selected endorser has endorsed, nothing is charged or moved.
TEST_F(EndorsersWindow, PointHandlersNeedAnEndorserStillToWin) {
	openEndorsersWindow([&](TendorsersForm& window) {
		window.increasePPImageClick();
		window.increaseCPImageClick();
		EXPECT_EQ(offers().getPPLeft(), 5);
		EXPECT_EQ(hq().cpUsed, 0);

		window.issueLabel0Click(kLabour);
		endorsers().setState(kLabour, "endorsed", us);
		window.increasePPImageClick();
		window.increaseCPImageClick();
		window.decreasePPImageClick();
		EXPECT_EQ(offers().getPPLeft(), 5);
		EXPECT_EQ(offers().getPPSpentOn(kLabour), 0);
		EXPECT_EQ(hq().cpUsed, 0);
		window.fillRows();
		EXPECT_EQ(window.row("endorserNameLabel", kLabour).caption().back(), '!');
		EXPECT_FALSE(window.row("influenceButton", kLabour).isShown());
		EXPECT_EQ(window.row("regionalPercentageBonusesLabel", kLabour).caption(),
		          "Endorsed " + player->getPresident().getLastName() + "!");
		answerMessage();
		window.issueLabel0Click(kLabour);
	});
	EXPECT_EQ(messages, std::vector<std::string>{"This endorser has already endorsed someone!"});
}

// A general endorser selected draws no issue icon; a party name too long for its column is cut with
// ".. ", and a score wider than the whole column (its label's font made large: no number of points
// is that wide in the window's own font) leaves only ".. " of the name.
TEST_F(EndorsersWindow, GeneralEndorsersAndWideScoresStayInBounds) {
	game->getPlayer(0)->getPresident().setPartyName("The Extraordinarily Long Named Party Of Everyone");
	game->getPlayer(0)->getEndorserOffers().addPoints(kCommerce, 2000000000);
	openEndorsersWindow([&](TendorsersForm& window) {
		const gui::Bitmap before = window.backBuffer();
		gui::Placeholder& wide = window.cell("endorserScoreLabel", kCommerce, 0);
		wide.font.size = 24;
		// The game holds a party's points to a million either way.
		const int points = game->getPlayer(0)->getEndorserOffers().getPoints(kCommerce);
		ASSERT_EQ(points, 1000000);
		const std::string score = ": " + std::to_string(points);
		// The column's room: the second column's party icon (200) less the score's left (90) and 8.
		ASSERT_GT(gui::textWidth(wide.font, score), 200 - 90 - 8);
		window.issueLabel0Click(kGeneral);
		EXPECT_EQ(window.getSelectedEndorser(), kGeneral);
		EXPECT_EQ(window.whichEndorserOfferingLabel.caption().rfind("General - ", 0), 0u);
		EXPECT_EQ(window.backBuffer().pixel(76, 82), before.pixel(76, 82));

		const gui::Placeholder& cut = window.cell("endorserScoreLabel", kLabour, 0);
		EXPECT_NE(cut.caption().find(".. : "), std::string::npos) << cut.caption();
		EXPECT_LE(cut.left + cut.width, 200 - 8);
		EXPECT_EQ(wide.caption(), ".. " + score);
	});
}

// Courted with PP and CP day after day, the endorser is decided by the day driver: the party with
// more than 99 points gets it, the party reads it in its summary and the row shows it.
TEST_F(EndorsersWindow, TheDayDecidesTheEndorsement) {
	for (int day = 0; day < 10 && !endorsers().isEndorsed(kLabour); ++day) {
		hq().cpCapacity = 20;
		openEndorsersWindow([&](TendorsersForm& window) {
			click(window, window.row("influenceButton", kLabour));
			while (offers().getPPLeft() > 0)
				click(window, window.increasePPImage);
			while (hq().getCPLeft() > 0)
				click(window, window.increaseCPImage);
		});
		runDay();
	}
	ASSERT_TRUE(endorsers().isEndorsed(kLabour));
	const int winner = endorsers().getEndorsedPlayer(kLabour);
	EXPECT_EQ(winner, us);
	const std::string told = player->getPresident().getLastName() +
	                         " was endorsed by an organization (Jobs - Calvennian Federation of Labour)!";
	EXPECT_NE(std::ranges::find(player->turnSummary, told), player->turnSummary.end());
	openEndorsersWindow([&](TendorsersForm& window) {
		EXPECT_FALSE(window.row("influenceButton", kLabour).isShown());
		EXPECT_EQ(window.row("endorserNameLabel", kLabour).caption(),
		          "Calvennian Federation of Labour: endorsed " + player->getPresident().getPartyName() + "!");
	});
}

} // namespace
