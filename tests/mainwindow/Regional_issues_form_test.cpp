// The momentum window from the main window's Momentum button: a region's cells weighted by the
// topic's profile level, the whole country's one-decimal averages whose bracket agrees with the
// figure, the headings kept clear of the flag, and the parties paged by four.

#include "mainwindow/Regional_issues_form.h"

#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"
#include "shell/Drawing_functions.h"
#include "tests/mainwindow/Map_windows_fixture.h"

#include <string>

namespace {

using MomentumWindow = MapWindows;

// The first topic of the given profile level, -1 when none has it.
int topicOfLevel(const Game& game, int level, int other = -1) {
	for (int topic = 0; topic < TregionalIssuesForm::kTopics; ++topic)
		if (topic != other && game.getCountry().getIssueProfile().getValue(topic) == level) return topic;
	return -1;
}

// In a region each cell is the momentum times the profile level, with the bracket where the level is
// above 1 and " max" at the highest momentum; nothing built shows "+-". The totals are the region's
// momentum scores; the fifth party has a page of its own.
TEST_F(MomentumWindow, ARegionsCellsWeighMomentumByProfile) {
	Game& game = startScenario();
	ASSERT_GT(game.getNumPlayers(), 4);
	const int region = 1;
	Electorate& electorate = game.getCountry().getElectorate(region);
	int high = topicOfLevel(game, 4);
	if (high < 0) high = topicOfLevel(game, 3);
	if (high < 0) high = topicOfLevel(game, 2);
	const int low = topicOfLevel(game, 1);
	ASSERT_GE(high, 0);
	ASSERT_GE(low, 0);
	const int level = game.getCountry().getIssueProfile().getValue(high);
	for (int topic = 0; topic < TregionalIssuesForm::kTopics; ++topic)
		electorate.changeIssueMomentum(0, topic, -electorate.getTopicMomentum(0, topic));
	electorate.changeIssueMomentum(0, high, 2);
	electorate.changeIssueMomentum(0, low, -1);
	int other = topicOfLevel(game, level, high);
	selectRegion(region);
	openThrough<TregionalIssuesForm>("regionalMomentumButton", [&](TregionalIssuesForm& window) {
		EXPECT_EQ(window.caption(), "Regional Momentum");
		const std::string v = std::to_string(2 * level);
		EXPECT_EQ(window.cell(0, high).caption(), "+" + v + "  (+2 x " + std::to_string(level) + ") max");
		EXPECT_EQ(window.cell(0, low).caption(), "-1");
		if (other >= 0) {
			EXPECT_EQ(window.cell(0, other).caption(), "+-");
		}
		EXPECT_EQ(window.cell(0, high).font.colour, colourOfRgb(game.getIssueColour(high)));
		EXPECT_EQ(window.totalLabel(0).caption(), formatSignedChange(electorate.getMomentumScore(0), false, ""));
		EXPECT_EQ(window.nameLabel(1).caption(), game.getPlayer(1)->getPresident().getLastName());
		const int width = gui::textWidth(window.whoHasMomentumLabel.font, window.whoHasMomentumLabel.caption());
		EXPECT_LE(width, window.regionFlagImage.left - window.whoHasMomentumLabel.left - 5);
		EXPECT_FALSE(window.previousImage.isShown());
		ASSERT_TRUE(window.nextImage.isShown());
		savePicture(window.backBuffer(), "momentum_region");
		click(window, window.nextImage);
		EXPECT_EQ(window.getPartyPageOffset(), 4);
		EXPECT_EQ(window.nameLabel(0).caption(), game.getPlayer(4)->getPresident().getLastName());
		for (int column = game.getNumPlayers() - 4; column < TregionalIssuesForm::kColumns; ++column) {
			EXPECT_EQ(window.nameLabel(column).caption(), "");
			EXPECT_EQ(window.cell(column, high).caption(), "");
			EXPECT_EQ(window.totalLabel(column).caption(), "");
		}
		EXPECT_TRUE(window.previousImage.isShown());
		EXPECT_FALSE(window.nextImage.isShown());
		click(window, window.previousImage);
		EXPECT_EQ(window.getPartyPageOffset(), 0);
		click(window, window.doneImage);
	});
}

// Over the whole country the momentum is averaged to one decimal, the figure is that average times
// the level so that both agree, and " max" never shows; the heading names the country within the
// room beside the flag.
TEST_F(MomentumWindow, TheWholeCountrysFigureAgreesWithItsBracket) {
	Game& game = startScenario();
	Country& country = game.getCountry();
	for (int region = 0; region < country.getNumRegions(); region += 2)
		for (int topic = 0; topic < TregionalIssuesForm::kTopics; ++topic)
			country.getElectorate(region).changeIssueMomentum(0, topic, topic % 5 - 2);
	ASSERT_EQ(form->selectedRegion, country.getNumRegions());
	openThrough<TregionalIssuesForm>("regionalMomentumButton", [&](TregionalIssuesForm& window) {
		EXPECT_EQ(window.caption(), "National Momentum");
		const std::string heading = "Momentum for " + country.getName() + ".";
		EXPECT_EQ(window.whoHasMomentumLabel.caption(),
		          fitTextToWidth(heading, "..", 190, window.whoHasMomentumLabel.font));
		// A shown figure as a number: "+-" is nothing.
		auto number = [](const std::string& text) { return text == "+-" ? 0.0 : std::stod(text); };
		int bracketed = 0, negative = 0;
		for (int topic = 0; topic < TregionalIssuesForm::kTopics; ++topic) {
			const int level = country.getIssueProfile().getValue(topic);
			const double momentum = roundToDecimals(country.getNationalIssueMomentum(0, topic), 1);
			const std::string& text = window.cell(0, topic).caption();
			EXPECT_EQ(text.find("max"), std::string::npos);
			const size_t bracket = text.find("  (");
			EXPECT_EQ(bracket != std::string::npos, level > 1 && momentum != 0) << text;
			if (bracket == std::string::npos) {
				EXPECT_EQ(text, formatSignedRealChange(momentum)) << topic;
				continue;
			}
			// "-3.3  (-1.1 x 3)": the figure is the bracket's momentum times its level.
			const std::string inside = text.substr(bracket + 3, text.size() - bracket - 4);
			const size_t times = inside.find(" x ");
			ASSERT_NE(times, std::string::npos) << text;
			EXPECT_EQ(inside.substr(0, times), formatSignedRealChange(momentum)) << text;
			EXPECT_EQ(inside.substr(times + 3), std::to_string(level)) << text;
			EXPECT_NEAR(number(text.substr(0, bracket)), momentum * level, 1e-9) << text;
			++bracketed;
			negative += momentum < 0 ? 1 : 0;
		}
		EXPECT_GT(negative, 0);
		EXPECT_GT(bracketed, 0);
		EXPECT_EQ(window.totalLabel(0).caption(),
		          formatSignedRealChange(roundToDecimals(game.getNationalMomentum(0), 1)));
		savePicture(window.backBuffer(), "momentum_country");
		click(window, window.doneImage);
	});
}

} // namespace
