// The private polling window on a running shipped-scenario game, opened from the main window: the
// accuracy of the public polls, private polling switched on at once or from the next poll, its
// command point charged and given back, and the day that takes the party's own poll.

#include "campaign/Player.h"
#include "dialogs/Poll_form.h"
#include "foundation/Calendar.h"
#include "foundation/Money_scale.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "tests/dialogs/Campaign_fixture.h"

using namespace gui;

namespace {

const char* const kAfterPollNote = "Once the private poll is completed, you will also see percentages in brackets on "
                                   "the main screen. These are the public poll (and possibly inaccurate) numbers.";
const char* const kAtOnce = "Private polling initiated. The next poll will contain accurate information (+- 1%).";
const char* const kFromNextPoll = "Private polling initiated. Private polling will begin after the next poll.";

class PrivatePolling : public CampaignDialogTest {
protected:
	// A new game, with fog of war as asked (the public polls blurred).
	void start(bool fogOfWar) {
		NewGameChoices choices = defaultNewGameChoices("calvennia/");
		choices.fogOfWar = fogOfWar ? 1 : 0;
		game = &startGame(choices);
		player = &form->currentPlayer();
		hq().cpCapacity = 10;
		hq().cpUsed = 0;
	}

	// Yes, with the two messages that follow it answered.
	void switchOn(TpollForm& window) {
		answerMessage();
		answerMessage();
		press(window, window.at("pollEveryDayImage"));
	}

	HQ& hq() { return player->getHQ(); }

	// Opens the window from the main window's polling command and acts in it; a window its act left
	// open is closed with its done picture. Returns whether the act closed it.
	bool openPolls(std::function<void(TpollForm&)> act) {
		bool closedByAct = false;
		answerWindow<TpollForm>([&closedByAct, act](TpollForm& window) {
			act(window);
			closedByAct = window.modalResult() != 0;
			if (!closedByAct) press(window, window.at("doneImage"));
		});
		showCommand<TpollForm>();
		return closedByAct;
	}

	// The first day after the start with the weekday's relation to the poll weekday: 0 the poll
	// day, 1 the day after, 2 any other day.
	double dayOfKind(int kind) const {
		for (double day = game->getStartDate() + 1;; day += 1) {
			const int weekday = dayOfWeek(day);
			const int poll = game->getPollWeekday();
			const int found = weekday == poll ? 0 : weekday == poll % 7 + 1 ? 1 : 2;
			if (found == kind) return day;
		}
	}

	Game* game = nullptr;
	Player* player = nullptr;
};

// Yes starts private polling at once, its command point paid now, on the first day and on the day
// after the poll (a whole polling week ahead); on other days, the poll day itself among them, it
// starts from the next poll without a charge. Without a command point it is refused where it would be charged.
TEST_F(PrivatePolling, SwitchingOnStartsAtOnceOrFromTheNextPoll) {
	start(true);
	struct Case {
		const char* what;
		double day;
		int pointsLeft;
		bool on, active, closed;
		int cpUsed;
		std::vector<std::string> shown;
	};
	const Case cases[] = {
	    {"first day", game->getStartDate(), 10, true, true, true, 1, {kAtOnce, kAfterPollNote}},
	    {"poll day", dayOfKind(0), 10, true, false, true, 0, {kFromNextPoll, kAfterPollNote}},
	    {"no points, poll day", dayOfKind(0), 0, true, false, true, 10, {kFromNextPoll, kAfterPollNote}},
	    {"day after the poll", dayOfKind(1), 10, true, true, true, 1, {kAtOnce, kAfterPollNote}},
	    {"other day", dayOfKind(2), 10, true, false, true, 0, {kFromNextPoll, kAfterPollNote}},
	    {"no points, day after the poll", dayOfKind(1), 0, false, false, false, 10, {"Not enough CPs!"}},
	    {"no points, other day", dayOfKind(2), 0, true, false, true, 10, {kFromNextPoll, kAfterPollNote}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		game->setToday(c.day);
		player->pollEveryDay = 0;
		player->privatePollPaid = 0;
		hq().cpUsed = 10 - c.pointsLeft;
		messages.clear();
		const bool closed = openPolls([&](TpollForm& window) {
			for (size_t i = 0; i < c.shown.size(); ++i)
				answerMessage();
			press(window, window.at("pollEveryDayImage"));
		});
		EXPECT_EQ(player->pollEveryDay != 0, c.on);
		EXPECT_EQ(player->privatePollPaid != 0, c.active);
		EXPECT_EQ(closed, c.closed);
		EXPECT_EQ(hq().cpUsed, c.cpUsed);
		EXPECT_EQ(messages, c.shown);
	}
}

// The window names the scenario's poll weekday and the price; No gives back the point paid today,
// and nothing for polling that has not started; Yes while on and No while off change nothing.
TEST_F(PrivatePolling, SwitchingOffGivesThePointBack) {
	start(true);
	game->setToday(dayOfKind(1));
	openPolls([&](TpollForm& window) {
		ASSERT_EQ(game->getPollWeekday(), 6);
		EXPECT_EQ(window.at("daysUntilLabel").caption(), "Next public poll released: Friday");
		EXPECT_EQ(window.at("publicPollPlusMinusLabel").caption(), "Public polls are +- 3%");
		EXPECT_EQ(window.at("costToBuyPollLabel").caption(),
		          game->getCurrencySymbol() + " " + formatThousands(600 * getMoneyScale()) + "/poll, 1 CP/turn");
		EXPECT_EQ(window.at("daysUntilLabel").left, window.width() / 2 - window.at("daysUntilLabel").width / 2);
		EXPECT_FALSE(window.at("noPollEveryDayShape").showHint);
		EXPECT_TRUE(window.at("yesPollEveryDayShape").showHint);
		press(window, window.at("notPollEveryDayImage"));
		EXPECT_EQ(window.modalResult(), 0);
		savePicture(window.snapshot(), "private_polling_window");
	});
	openPolls([&](TpollForm& window) { switchOn(window); });
	EXPECT_EQ(hq().cpUsed, 1);
	openPolls([&](TpollForm& window) {
		EXPECT_FALSE(window.at("yesPollEveryDayShape").showHint);
		press(window, window.at("pollEveryDayImage"));
		EXPECT_EQ(window.modalResult(), 0);
		press(window, window.at("notPollEveryDayImage"));
		EXPECT_FALSE(window.at("noPollEveryDayShape").showHint);
	});
	EXPECT_EQ(player->pollEveryDay, 0);
	EXPECT_EQ(hq().cpUsed, 0);

	game->setToday(dayOfKind(2));
	openPolls([&](TpollForm& window) { switchOn(window); });
	openPolls([&](TpollForm& window) { press(window, window.at("notPollEveryDayImage")); });
	EXPECT_EQ(player->pollEveryDay, 0);
	EXPECT_EQ(hq().cpUsed, 0);
}

// Without fog of war the public polls are exact and no choice is offered.
TEST_F(PrivatePolling, ExactPollsOfferNoChoice) {
	start(false);
	openPolls([&](TpollForm& window) {
		EXPECT_EQ(window.at("publicPollPlusMinusLabel").caption(), "Public polls are accurate.");
		for (const char* hidden : {"costToBuyPollLabel", "Label1", "Label5", "pollEveryDayImage", "notPollEveryDayImage",
		                           "yesPollEveryDayShape", "noPollEveryDayShape"})
			EXPECT_TRUE(window.at(hidden).showHint) << hidden;
		EXPECT_FALSE(window.at("daysSinceLastPollLabel").showHint);
	});
}

// Switched on the day after a poll, the party's own poll comes with the next poll day.
TEST_F(PrivatePolling, TheDayTakesTheOwnPoll) {
	start(true);
	game->setToday(dayOfKind(1) - 1);
	endDay();
	ASSERT_TRUE(game->isDayAfterPollWeekday());
	openPolls([&](TpollForm& window) { switchOn(window); });
	ASSERT_EQ(player->privatePollPaid, 1);
	while (!game->isPollDay())
		endDay();
	EXPECT_EQ(player->hasPrivatePoll, 0);
	endDay();
	EXPECT_EQ(player->hasPrivatePoll, 1);
	EXPECT_TRUE(player->getOwnPoll().getDaysSinceLastPoll() <= 1);
	openPolls([&](TpollForm& window) {
		EXPECT_EQ(window.at("daysSinceLastPollLabel").caption(),
		          "Days since last poll: " + std::to_string(player->getOwnPoll().getDaysSinceLastPoll()));
	});
}

} // namespace
