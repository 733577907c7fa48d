/*
 * Translates between topic numbers and names, and counts the days of the campaign and its ad ban.
 * Attributes come first in topicNames and issues follow, so platform issue 0 is topic
 * kNumAttributes. The date methods compare whole days only, and treat the two special ad-ban
 * settings before using adBanDays as a number.
 */
#include "engine/Game.h"

#include "platform/core/Error_box.h"

#include <cmath>

namespace {
// The ad-ban settings that are not a number of days.
constexpr int kNeverBanned = -1;
constexpr int kAlwaysBanned = -2;

int dayOf(double date) {
	return static_cast<int>(std::trunc(date));
}
} // namespace

std::string Game::getIssueName(int topic) const {
	if (topic < 0)
		return "Random";
	if (topic >= kNumTopics) {
		showErrorBox("No such topic " + std::to_string(topic), "error in Game::getIssueName");
		return "";
	}
	return topicNames[topic];
}

std::string Game::getPlatformIssueName(int issue) const {
	if (issue < 0)
		return "General";
	if (issue >= kNumIssues) {
		showErrorBox("No such issue " + std::to_string(issue), "error in Game::getPlatformIssueName");
		return "";
	}
	return topicNames[issue + kNumAttributes];
}

// The match is exact, and the first one wins. An unknown name is reported and gives 0, which is
// also a real topic's number.
int Game::getIssueNumber(const std::string& name) const {
	for (int topic = 0; topic < kNumTopics; ++topic)
		if (topicNames[topic] == name)
			return topic;
	showErrorBox("issue name not found in Game::getIssueNumber (" + name + ")", "error");
	return 0;
}

void Game::setAttributeNames() {
	std::copy(kAttributeNames.begin(), kAttributeNames.end(), topicNames.begin());
}

int Game::getCampaignLength() const {
	return dayOf(electionDate) - dayOf(startDate);
}

int Game::getDaysLeft() const {
	return dayOf(electionDate) - dayOf(today);
}

int Game::getDaysLeftBeforeAdBan() const {
	if (adBanDays == kNeverBanned || adBanDays == kAlwaysBanned)
		return getDaysLeft();
	// With 10 days left and a ban of 3 days this gives 7; it is 0 on the day the ban starts and
	// negative after.
	return getDaysLeft() - adBanDays;
}

int Game::getCampaignDaysBeforeAdBan() const {
	if (adBanDays == kNeverBanned || adBanDays == kAlwaysBanned)
		return getCampaignLength();
	return getCampaignLength() - adBanDays;
}

double Game::getAdBanStartDate(double date, int days) {
	return date - days;
}

bool Game::areAdsAllowed() const {
	if (adBanDays == kAlwaysBanned)
		return false;
	if (adBanDays == kNeverBanned)
		return true;
	// The starting day is itself banned: with the election on day 100 and a ban of 3, day 96 is
	// the last with ads.
	return dayOf(today) < dayOf(getAdBanStartDate(electionDate, adBanDays));
}

bool Game::isAdBanStartingToday() const {
	if (adBanDays == kAlwaysBanned)
		return dayOf(today) == dayOf(startDate);
	if (adBanDays == kNeverBanned)
		return false;
	return dayOf(today) == dayOf(getAdBanStartDate(electionDate, adBanDays));
}
