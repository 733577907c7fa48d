/*
 * Resolves a day of touring one region for a party's leader or a crusader. barnStorm reads the
 * party's theme slots once and rolls for each slot, with a chance built from
 * whatIsPowerBarnstorming and, beneath it, getTopicAdvantage. A success changes momentum and
 * undecided voters across the region's media group. For a leader, planned riding visits and
 * targeted ridings follow with the same topics and targets, then the headline, then the happenings
 * on the road. Whether a slot succeeded is carried to that last step, because a good day rules out
 * a gaffe.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kLeader = 0;
constexpr int kSecondCampaigner = 1;
constexpr int kCrusader = 2;

// How a platform position's distance from the region's centre counts for the party itself.
int ownPositionAdvantage(int distance) {
	// The value drops by one per step of distance and stops at -2, so positions three and four
	// steps away count alike.
	return distance == 0 ? 1 : distance == 1 ? 0 : distance == 2 ? -1 : -2;
}
} // namespace

std::string Game::getBarnstormingElementString(int element) {
	switch (element) {
	case kLeader: return "Presidential Candidate";
	case kSecondCampaigner: return "Veep Candidate";
	case kCrusader: return "Crusader";
	default: showErrorBox("error message", "Game::getBarnstormingElementString"); return {};
	}
}

// Adds up what a topic is worth to the party: an attribute modifier or a platform distance, then
// the topic bonus, then the theme bonus. Against a rival the rival's figures count with their sign
// turned, so a rival's attribute modifier of 2 costs the attacker 2. An invalid party or topic
// gives 0, and an invalid target makes the party its own subject.
int Game::getTopicAdvantage(int party, int target, int region, int topic) const {
	if (!isValidPlayer(party) || topic < 0 || topic >= kNumTopics) return 0;
	if (!isValidPlayer(target)) target = party;
	const bool self = target == party;
	const President& own = players[party]->getPresident();
	const President& rival = players[target]->getPresident();
	int advantage = 0;
	// Topics share one numbering with the attributes first, so an issue's own number is the topic
	// less kNumAttributes.
	if (topic < kNumAttributes) {
		advantage += self ? own.getAttributeModifier(topic) : -rival.getAttributeModifier(topic);
	} else {
		const int issue = topic - kNumAttributes;
		const bool centres = country->hasRegionalCenters();
		// Without regional centres, positions are measured from 3 in whatever region is toured.
		const int centre = centres ? country->getRegionalIssueCenter(region, issue) : 3;
		const President& standing = self ? own : rival;
		const int distance = std::abs(standing.getPlatformPosition(issue) - centre);
		// An opponent far from the voters is as good a target as a party close to them is a cause.
		advantage += self ? ownPositionAdvantage(distance) : -ownPositionAdvantage(distance);
		// This penalty applies only without regional centres: a party two steps from 3 scores -1
		// and drops to -2, while one exactly at 3 keeps its 1.
		if (!centres && advantage <= 0) advantage -= 1;
	}
	advantage += self ? own.getTopicBonus(topic) : -rival.getTopicBonus(topic);
	// The theme bonus comes from the touring party even when the topic is aimed at a rival.
	advantage += players[party]->getTheme().getThemeBonus(topic, false);
	return advantage;
}

// The floor of 0 keeps the result usable as a chance: a base of 2 with an advantage of -3 gives 0,
// not -1.
int Game::addTopicAdvantage(int topic, int party, int target, int region, int base) const {
	return std::max(0, base + getTopicAdvantage(party, target, region, topic));
}

// barnStorm multiplies this power by ten to get a percentage. A leader starts from 4, so with an
// establishment modifier of 1 and a topic advantage of 1 the power is 6, a 60% chance. For an
// incumbent the economy counts from its middle: 5 adds 2 and 1 takes 2 away, except for crusaders.
int Game::whatIsPowerBarnstorming(int party, int topic, int target, int element, int region, int crusader) const {
	if (!isValidPlayer(party)) return 0;
	const Player& player = *players[party];
	int base = element == kLeader ? 4 : 0;
	if (element != kLeader && element != kSecondCampaigner && element != kCrusader)
		showErrorBox("error message", "Game::whatIsPowerBarnstorming");
	base += player.getHowEstablishedModifier();
	// The scenario's economy may stand at any figure until the first change holds it to 1..5.
	if (player.incumbent && element != kCrusader)
		base = clampedAdd(base, economyLevel, -kSavedFigureLimit, kSavedFigureLimit) - 3;
	int power = addTopicAdvantage(topic, party, target < 0 ? party : target, region, base);
	// A campaigner seen too often in a region draws little: any power left becomes 1 at most.
	const bool tired = element == kLeader ? player.getPresident().getTimesBarnstormedIn(region) >= 5
	                   : element == kCrusader ? player.getHQ().crusaders.getCrusaderVisits(crusader, region) >= 3
	                                          : false;
	// Integer halving decides what is left: a power of 2 or more becomes 1, while 1 becomes 0. The
	// second campaigner never tires.
	if (tired) power = power / 2 > 0 ? 1 : 0;
	return power;
}

// Applies one success in one region and returns the bracketed text for the message. The target's
// momentum goes up a step when the party speaks of itself and down a step when it attacks.
std::string Game::barnstormRegionEffect(int party, int target, int topic, int region) {
	Electorate& electorate = country->getElectorate(region);
	const bool self = target == party;
	std::string text;
	const int before = electorate.getTopicMomentum(target, topic);
	// Momentum is held to -2..2. At the limit the step comes to nothing, so neither the electorate
	// nor the text is touched.
	const int after = clampedAdd(before, self ? 1 : -1, -2, 2);
	if (after != before) {
		electorate.changeIssueMomentum(target, topic, after - before);
		text = self ? "+1 to momentum" : "-1 to " + players[target]->getPresident().getLastName() + "'s momentum";
	}
	// Undecided voters go to the touring party even when the momentum change fell on a rival.
	if (electorate.takeFromUndecided(party, 1, -1)) {
		if (!text.empty()) text += ", ";
		text += dynamism ? "+1% from undecideds" : "+0.5% from undecideds";
	}
	return " (" + text + ")";
}

// One campaigner's day touring a region: the theme slots, the leader's planned rallies and targeted
// ridings, a headline, and for a leader the chance of a gaffe and other happenings on the road.
void Game::barnStorm(int party, int element, int region, int crusader) {
	if (!isValidPlayer(party)) return;
	// The second campaigner is turned away here, although whatIsPowerBarnstorming can rate one.
	if (element != kLeader && element != kCrusader) {
		showErrorBox("error in Game::barnStorm", "error");
		return;
	}
	region = regionOrFirst(region, "Game::barnStorm");
	Player& player = *players[party];
	President& leader = player.getPresident();
	const Theme& theme = player.getTheme();
	const std::string& lastName = leader.getLastName();
	const std::string regionName = country->getRegionName(region);

	// The slots are read once so that the rolls, the riding visits and the targeted ridings below
	// work with the same topics. A slot without a valid target is about the party itself.
	std::array<int, Theme::kNumSlots> topics{}, targets{};
	for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
		topics[slot] = theme.getIssueForSlot(slot);
		targets[slot] = isValidPlayer(theme.getWhoForSlot(slot)) ? theme.getWhoForSlot(slot) : party;
	}

	bool successful = false;
	for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
		const int power = whatIsPowerBarnstorming(party, topics[slot], targets[slot], element, region, crusader);
		if (!percentChance(power * 10)) continue;
		std::string effect;
		for (const std::string& name : getMediaGroupRegions(regionName))
			effect = barnstormRegionEffect(party, targets[slot], topics[slot],
			                               country->getRegionNumber(name, "Game::barnstorm"));
		// The blank message is sent once, ahead of the first success. The flag also tells
		// addRoadHappenings that a gaffe is ruled out.
		if (!successful) addMessage(party, "", true);
		successful = true;
		const std::string subject = element == kCrusader ? "Crusader" : lastName;
		addMessage(party,
		           "Successful barnstorming for " + subject + " on " + getIssueName(topics[slot]) + " in " +
		               getMediaGroupName(regionName) + "!" + effect,
		           true);
	}

	const Electorate& electorate = country->getElectorate(region);
	if (element == kLeader) {
		bool visited = false;
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
			if (!leader.isRidingVisitPlanned(region, riding)) continue;
			const int power = leader.getRidingVisitPower(region, riding);
			// The visit's power is used twice: times ten as the chance, and as the strength with
			// which voters move for each slot.
			if (percentChance(power * 10)) {
				for (int slot = 0; slot < Theme::kNumSlots; ++slot)
					moveVoters(region, power, topics[slot], party, targets[slot], riding, 0, "barnstorming");
				const std::string place = electorate.getRidingName(riding) + ", " + regionName;
				if (!visited) addMessage(party, "", true);
				visited = true;
				addMessage(party, "Successful extra barnstorming in constituency of " + place + "!", true);
				// Only a successful visit is counted; aiPlanRidingVisits reads this count when it
				// looks for fresh ridings.
				leader.changeRidingVisits(region, riding, 1);
				for (int other = 0; other < getNumPlayers(); ++other)
					if (other != party && players[other]->getHQ().isTargeting(region, riding))
						addMessage(other, lastName + " successfully barnstormed in our targeted constituency of " + place + "!",
						           true);
			}
			// The toggle stands outside the success test, so a planned visit is used up whether or
			// not it worked.
			leader.toggleRidingVisit(region, riding);
		}
		if (visited) addMessage(party, "", true);

		const HQ& hq = player.getHQ();
		// These ridings need no roll and no planned visit, but the move has a strength of only 1.
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding)
			if (hq.isTargeting(region, riding) && hq.isTargeted(region, riding))
				for (int slot = 0; slot < Theme::kNumSlots; ++slot)
					moveVoters(region, 1, topics[slot], party, targets[slot], riding, 0, "barnstorming");
	}

	// The leader tours the region already checked; a crusader's headline names where the leader is.
	addBarnstormingHeadline(party, element == kLeader ? region : -1);
	if (element == kLeader) addRoadHappenings(party, successful);
}

// The headline always names the leader and the leader's region, whoever toured.
void Game::addBarnstormingHeadline(int party, int leaderRegion) {
	const Player& player = *players[party];
	const President& leader = player.getPresident();
	// The topic is chosen before the news roll, so this step happens even on a day without a
	// headline. Swapping the two would change the order of the draws.
	const int topic = player.getTheme().getRandomIssue();
	int about = player.getTheme().getWhoForIssue(topic);
	if (!isValidPlayer(about)) about = party;
	if (!percentChance(player.getBarnstormingNewsChance(0))) return;
	if (leaderRegion < 0) leaderRegion = regionOrFirst(leader.getCurrentRegion(), "Game::barnStorm");
	const std::string& name = leader.getLastName();
	const std::string& rival = players[about]->getPresident().getLastName();
	const std::string region = country->getRegionName(leaderRegion);
	const int placeIndex = std::clamp(leader.getPlaceIndex(), 0, 2);
	const std::string& place = country->getRegion(leaderRegion).getPlaceName(placeIndex);
	const bool self = about == party;
	std::string headline;
	switch (random(5)) {
	case 0: headline = self ? name + " Campaigns In " + region : name + " Blasts " + rival + " At Rally In " + region; break;
	case 1: headline = self ? name + " Meets Voters In " + region : name + " Hits " + rival + " On Campaign Trail"; break;
	case 2: headline = self ? name + "'s Campaign Swings Through " + place : name + ": " + rival + " An Extremist"; break;
	case 3: headline = self ? name + " Rollin' On In " + region : name + "'s Message: " + rival + " Bad For Country"; break;
	default:
		headline = self ? name + " Mixes With Crowds In " + place
		                : name + " Mixes With Crowds In " + region + ", Slams " + rival;
	}
	// The story is filed under the party it is about, with 1 for the party's own campaign and -1
	// for a rival under attack.
	newsBox->addStory(about, topic, player.howEstablished >= 4 ? 2 : 1, self ? 1 : -1, headline, 0);
}

void Game::addRoadHappenings(int party, bool successful) {
	Player& player = *players[party];
	const President& leader = player.getPresident();
	const std::string& name = leader.getLastName();
	// A gaffe needs a day without success and then two gates. A leader with energy 40 and
	// experience 3 passes the first at once and the second at 20 + 20 = 40%. One with energy 60
	// and experience 2 must first pass a 10% roll, then -20 + 30 = 10%.
	if (!successful && (leader.getEnergy() < 50 || percentChance(10)) &&
	    percentChance((50 - leader.getEnergy()) * 2 + (5 - leader.getExperience()) * 10)) {
		const int topic = random(kNumTopics);
		const int established = leader.getHowEstablished();
		// From 3 upward a gaffe is sure to be reported; at 2 it is reported 40% of the time.
		// Otherwise it passes with neither story nor message.
		if (established >= 3 || percentChance(established * 20)) {
			newsBox->addStory(party, topic, established <= 3 ? 2 : 3, -1,
			                  name + " Makes Gaffe On " + getIssueName(topic) + " Issue!", 0);
			addMessage(party,
			           std::string("You made a gaffe while barnstorming") +
			               (leader.getEnergy() < 50 ? " - you are probably too tired." : "."),
			           true);
		}
	}
	if (percentChance(1)) newsBox->addStory(party, -1, 1, 0, name + " Hit With Pie!", 0);
	if (percentChance(5)) newsBox->addStory(party, random(kNumIssues) + kNumAttributes, 1, -1,
	                                        "Noisy Protesters at " + name + " Event", 0);
	if (percentChance(5)) {
		const int issue = random(kNumIssues);
		// The breakthrough is stored by topic number, hence the shift past the attributes, while
		// the message names the issue by its own number.
		player.getResearch().addFinishedBreakthrough(issue + kNumAttributes, -1);
		addMessage(party, "You gained an Insight into the " + getPlatformIssueName(issue) + " issue while barnstorming!",
		           true);
	}
}
