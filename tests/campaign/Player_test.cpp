/*
 * Builds small and maximum-size countries in memory, puts a party into a known state and checks
 * its rules: relations, coalitions, leader activities, the choice of a rival, ad credits, saving
 * and loading. newParty gives the bare party, and populatedParty layers values onto its owned
 * parts, with fillPoll for the poll. The save tests turn a party into a list of lines, find a line
 * by its distance from a recognisable text, change it and compare the message that loadError
 * returns. Those distances follow the order in which Player writes its fields, so a change to that
 * order has to be carried through here.
 */
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Money_scale.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"
#include "tests/support/Country_lines.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {
// The index used for the own party. Among four parties it leaves rivals 0, 1 and 3, so the own
// index is neither the first nor the last one and a wrong default shows up.
constexpr int kOwn = 2;

// The ad lines grant 3 credits of the type "Standard", the figure getAdCreditsLeft must give for a
// new party. The region, party and riding counts follow the country, so the party fits it when it
// is loaded again. The index is left to the caller.
Player newParty(const Country& country, int numParties) {
	return Player(country.getNumRegions(), numParties, 1,
	              std::make_unique<LineList>(LineList{"Standard", "@num_credits", "3"}), 5, 2,
	              country.getTotalRidings());
}

// Base power 10 and cost 3 are the figures from which the success-power and CP sums below start. A
// caller who needs a target sets it afterwards.
Activity namedActivity(const std::string& name, int focus) {
	Activity activity;
	activity.name = name;
	activity.basePower = 10;
	activity.cpCost = 3;
	activity.focus = focus;
	return activity;
}

// With 4 parties the row holds 400 for the leader, 100 for each of the other three and 50
// undecided. The tie behind the leader matters: the rival test uses it to show that the lowest
// index wins. Cells not written here stay 0.
RidingRecord regionRow(int leader, int numParties) {
	RidingRecord row{};
	for (int party = 0; party < numParties; ++party)
		row[static_cast<size_t>(riding_record::decided(party))] = party == leader ? 400 : 100;
	row[riding_record::kUndecided] = 50;
	return row;
}

// The own poll as a poll day leaves it: party (region % parties) leads each region.
void fillPoll(PollData& poll, const Country& country, int numParties) {
	const int regions = country.getNumRegions();
	// The bound is inclusive because the row after the last region belongs to the whole country.
	// With 3 regions and 4 parties, rows 0 to 3 are led by parties 0 to 3. The previous leader is
	// one party further on, wrapping from 3 to 0, so it differs from the current one.
	for (int r = 0; r <= regions; ++r) {
		poll.setRegionRow(r, regionRow(r % numParties, numParties));
		poll.setPreviousRegionLeader(r, (r + 1) % numParties);
		poll.setRegionCommentary(r, "Too close to call.", 0);
	}
	// Party 1 gets 37 percent in riding 2 of the last region. The round-trip test reads this cell
	// back, which covers the end of the region range.
	poll.setRidingCell(regions - 1, 2, 1, 0, 37);
	poll.setProjectedSeats(regions - 1, 1, 4);
	std::vector<int32_t> voters(static_cast<size_t>(country.getTotalRidings()));
	// The buffer must already have room for the ridings of the whole country, since it is handed
	// over as a bare pointer. The same holds for perRegion, which needs one entry per region
	// before the constructors below read it.
	country.getRidingVoters(voters.data(), 100);
	std::vector<int32_t> perRegion;
	for (int r = 0; r < regions; ++r)
		perRegion.push_back(country.getNumRidingsInRegion(r));
	auto first = std::make_unique<Percentages>(country.getTotalRidings(), regions, numParties, voters.data(),
	                                           perRegion.data());
	first->setNationalDecided(1, 38);
	auto seats = std::make_unique<Seats>(numParties, country.getTotalRidings(), regions, perRegion.data());
	// The winners are worked out from the first-vote percentages, so this has to come before those
	// are moved into the poll; the move leaves first empty.
	seats->setRidingWinners(*first);
	poll.setPercentages1stVote(std::move(first));
	poll.setPercentages2ndVote(std::make_unique<Percentages>(country.getTotalRidings(), regions, numParties,
	                                                          voters.data(), perRegion.data()));
	poll.setSeats(std::move(seats));
}

// A party in the middle of a campaign: every owned object holds something that a new one lacks.
Player populatedParty(const Country& country, int numParties) {
	// Building this party draws random numbers, so two calls give equal parties only when the
	// generator is seeded alike before each. Texts such as "Mara Quill" and "LBP" double as
	// landmarks: the load tests look them up among the saved lines and count from there, so no
	// earlier line may hold the same text.
	Player p = newParty(country, numParties);
	p.colourName = "light-blue";
	p.index = kOwn;
	p.computer = 1;
	p.incumbent = 1;
	p.secondColour = 0x00FFC080;
	p.mainColour = 0x00E0A040;
	p.thirdColour = 0x00102030;
	p.howEstablished = 4;
	p.partyFileFunds = 250000;
	p.pollEveryDay = 1;
	p.hasPrivatePoll = 1;
	p.bigMo = 1;
	p.interviewPending = 1;
	p.interviewerName = "Mara Quill";
	p.interviewDifficulty = 3;
	p.interviewProfile = 2;
	p.interviewAccepted = 1;
	p.blockGrant = 0;
	p.abbreviation = "LBP";
	p.partyFundraisingCoefficient = 1.25;
	p.fundraisingBonus = 300;
	p.fundraisingBonusRange = 40;
	p.partyGoals = LineList{"@seats", "40", "@end_party_goal"};
	p.national = 0;
	p.regionalBase = CountryLines::regionName(1);
	p.coalitionMovesChargedToday = 7;
	p.whereabouts[1] = "Ada Lorn moved to " + CountryLines::regionName(0) + ".";
	// The empty entry in the middle has to be saved as a line of its own, or the text after it
	// would move up on loading.
	p.turnSummary = {"Your leader is tired.", "", "A spy got in."};
	p.seatRanking = {"3", "17", "5"};
	p.changeInitialImmediateAdCreditUses("Standard", true);

	President& leader = p.getPresident();
	leader.setFunds(123456);
	leader.setEnergy(64);
	leader.setLeadership(4);
	leader.setPlatformPosition(3, 5);
	leader.toggleRidingVisit(1, 2);
	// Scheduled before the insight mark is set, so no insight counts in its modifiers. The test on
	// replacing a speech uses the other order.
	p.setPresidentActivity(namedActivity("Policy Speech", 7), kOwn, nullptr);
	p.getPolicySpeeches().setUsingInsight(1);
	p.getPolicySpeeches().setSpeechAvailable(9, 0);

	HQ& hq = p.getHQ();
	hq.regionCount = country.getNumRegions();
	// The boxes of an office must match the country's ridings, because loading compares the two.
	// The remainder keeps the soldier's box inside the region: with 4 ridings, region 2 uses box 2
	// and a region 5 would use box 1.
	for (int r = 0; r < country.getNumRegions(); ++r) {
		hq.seatsPerRegion[static_cast<size_t>(r)] = country.getNumRidingsInRegion(r);
		RegionInfo& office = *p.getRegionInfo(r);
		office.createFootSoldierBoxes(country.getNumRidingsInRegion(r));
		office.getFootSoldiersBox(r % country.getNumRidingsInRegion(r))->addFootSoldier();
	}
	hq.toggleTargeting(1, 3);
	hq.toggleFootSoldierHelp(1, 3);
	hq.changeTargetingCP(1);
	hq.crusaders.toggleCreateCrusader();

	p.getVeep().firstName = "Ida";
	p.getResearch().addFinishedBreakthrough(6, -1);
	p.getResearch().startResearch(1, 0);
	p.getTheme().setIssueForSlot(8, 0);
	p.getTheme().setWhoForSlot(1, 0);
	p.getTheme().advanceSlot(0);

	AdBox& ads = p.getAdBox();
	// Finishing the first ad before the second is added leaves ad 0 produced and running in the
	// last region while another is still being made, so one save holds both states.
	ads.addAd(kOwn, &country.getRegionWeights(), 1, "Standard", 2500, 3, 50, 2, 0, 1.0, 2, 0, 1, 7, 0, 15, 1);
	ads.finishAdProduction(0);
	ads.setAdRunningIn(0, country.getNumRegions() - 1, 1);
	ads.addUsedAdCredits("Standard", 0.5);
	ads.addAd(kOwn, &country.getRegionWeights(), 0, "Standard", 1500, 4, 35, 1, 0, 1.0, 0, 1, 0, -1, 0, 15, 1);

	p.getStrategy().setRegionTargeted(1, 1);
	p.getSpinCPArray().setValue(0, 2);
	p.getSpinCPArray().setValue(2, 1);
	p.getSpinProfileUpArray().setValue(2, 1);
	// The offers are resized first because entries 1 and 2 are changed next.
	p.getEndorserOffers().resize(3);
	p.getEndorserOffers().changePPSpentOn(1, 1, 4);
	p.getEndorserOffers().changeCPSpentOn(2, 1);
	p.getSpies().addSpy(0);
	p.getSpies().addSpy(0);
	p.getSpies().attemptInfiltration(1);

	fillPoll(p.getOwnPoll(), country, numParties);
	p.hasPrivatePoll = 1;

	// 130 lies above the range getRelations returns and -7 below it, so the round trip meets
	// stored values that read as 100 and 1.
	p.setRelations(0, 130);
	p.setRelations(1, -7);
	p.setCoalitionPartner(3, 1);
	p.setChangeInCoalition(1, -1);
	p.setCoalitionNews(0, 2);
	return p;
}

// Player::save appends to the list it is given. Starting from an empty list makes an index into
// the result the same as the offset within the party's own lines.
LineList saved(const Player& p) {
	LineList lines;
	p.save(lines);
	return lines;
}

// Where the first empty regional slot stands in the party's saved lines: right after the record of
// the whole country.
size_t firstEmptySlot(const Player& p, const LineList& lines) {
	// The country-wide record has the region count as its index. Searching for it as a block works
	// only while no earlier run of lines is identical; it holds no foot-soldier boxes, unlike the
	// regional records in front of it. If the block were not found, the result would lie past the
	// end of the list, so the callers check the line it leads to.
	LineList countryWide;
	p.getRegionInfo(p.getRegionCount())->save(countryWide);
	auto record = std::search(lines.begin(), lines.end(), countryWide.begin(), countryWide.end());
	return static_cast<size_t>(record - lines.begin()) + countryWide.size();
}

// The message of the FileError that loading the lines raises, "" when they load.
std::string loadError(const LineList& lines, const Country& country) {
	// A new party for each call, so no earlier load can influence the outcome. Only FileError is
	// turned into text; an exception of another type passes through and fails the test.
	Player loaded;
	try {
		loaded.load(lines, 0, country);
	} catch (const FileError& e) {
		return e.reason();
	}
	return "";
}
} // namespace

// Three regions give four records, the one at index 3 being that of the whole country. Indices 4
// and -1 give null and one box each, which takes the count from 0 to 2.
TEST(Player, NewPartyHoldsARecordPerRegionAndTheWholeCountry) {
	Country country = CountryLines(3, 4, 4).build();
	Player p = newParty(country, 4);
	EXPECT_EQ(p.getRegionCount(), 3);
	EXPECT_EQ(p.getRelations(0), 50);
	EXPECT_FALSE(p.isInCoalition(4));
	EXPECT_EQ(p.abbreviation, "NON");
	EXPECT_EQ(p.getStrategy().getNumRegions(), 3);
	EXPECT_EQ(p.getSpinCP(), 0);
	p.getSpinCPArray().setValue(0, 2);
	p.getSpinCPArray().setValue(2, 3);
	EXPECT_EQ(p.getSpinCP(), 5);
	for (int story = 0; story < 3; ++story)
		p.getSpinCPArray().setValue(story, INT32_MAX);
	EXPECT_EQ(p.getSpinCP(), INT32_MAX) << "the sum stops at the int's end instead of wrapping";
	EXPECT_EQ(p.getSpies().getMoneyMultiplier(), getMoneyScale());
	EXPECT_EQ(p.getAdBox().getAdCreditsLeft("Standard"), 3.0);
	ErrorBoxCapture boxes;
	for (int r = 0; r <= 3; ++r)
		EXPECT_NE(p.getRegionInfo(r), nullptr) << r;
	EXPECT_EQ(boxes.count(), 0u);
	EXPECT_EQ(p.getRegionInfo(4), nullptr);
	EXPECT_EQ(p.getRegionInfo(-1), nullptr);
	EXPECT_EQ(boxes.count(), 2u);
}

// The rows stand on both sides of the text boundaries: 80, 60, 40 and 20 are the lowest values of
// their texts, and one less falls to the next text. 100 is the only readable value called
// "Perfect".
TEST(Player, RelationsAreStoredUnboundedAndReadWithinOneToHundred) {
	Player p;
	const struct {
		int stored;
		int read;
		const char* text;
	} cases[] = {{130, 100, "Perfect"}, {100, 100, "Perfect"}, {99, 99, "Very Good"}, {80, 80, "Very Good"},
	             {79, 79, "Good"},      {60, 60, "Good"},      {59, 59, "Okay"},      {40, 40, "Okay"},
	             {39, 39, "Bad"},       {20, 20, "Bad"},       {19, 19, "Very Bad"},  {-7, 1, "Very Bad"}};
	for (const auto& c : cases) {
		p.setRelations(5, c.stored);
		EXPECT_EQ(p.getRelations(5), c.read) << c.stored;
		EXPECT_EQ(p.getRelationsText(5), c.text) << c.stored;
	}
	// 95 + 20 is kept as 115, then becomes 105 and finally 95. Had the sum been cut to 100 when
	// stored, the two subtractions would have led to 80.
	p.setRelations(5, 95);
	p.changeRelations(5, 20);
	p.changeRelations(5, -10);
	EXPECT_EQ(p.getRelations(5), 100) << "the stored 105 still reads as 100";
	p.changeRelations(5, -10);
	EXPECT_EQ(p.getRelations(5), 95);
	p.setRelations(5, INT32_MAX);
	p.changeRelations(5, 1);
	EXPECT_EQ(p.getRelations(5), 100) << "a relation never wraps around to a feud";

	ErrorBoxCapture boxes;
	// The tables hold 16 parties however many play, so 16 and -1 are the nearest indices outside
	// them. Reading there gives 50, the value a new party starts with.
	p.setRelations(16, 10);
	p.changeRelations(-1, 10);
	EXPECT_EQ(p.getRelations(16), 50);
	ASSERT_EQ(boxes.count(), 3u) << "a party outside the tables is reported, never read or written";
	EXPECT_EQ(boxes.boxes()[0].title, "error in Player::setRelations");
}

TEST(Player, CoalitionPartnersMovesAndNews) {
	Player p;
	p.index = 1;
	EXPECT_FALSE(p.isInCoalition(4));
	// Marking the party as its own partner changes neither answer, so code that runs over the
	// parties need not leave out the own index.
	p.setCoalitionPartner(1, 1);
	EXPECT_FALSE(p.isCoalitionPartner(1)) << "a party is never its own partner";
	EXPECT_FALSE(p.isInCoalition(4));
	p.setCoalitionPartner(3, 1);
	EXPECT_TRUE(p.isCoalitionPartner(3));
	// The argument is the number of parties in the game: with 4 the partner at index 3 is looked
	// at, with 3 the search ends at index 2.
	EXPECT_TRUE(p.isInCoalition(4));
	EXPECT_FALSE(p.isInCoalition(3)) << "only the parties of the game count";
	EXPECT_EQ(p.getCoalitionMarker(3), "C");
	EXPECT_EQ(p.getCoalitionMarker(2), "");

	EXPECT_FALSE(p.isMakingCoalitionOffer(4));
	p.setChangeInCoalition(1, 1);
	EXPECT_FALSE(p.isMakingCoalitionOffer(4)) << "an offer to itself is no offer";
	// A withdrawal is a move but not an offer. The answer turns true only with the value 1 towards
	// another party, as for party 0 below.
	p.setChangeInCoalition(2, -1);
	EXPECT_FALSE(p.isMakingCoalitionOffer(4));
	p.setChangeInCoalition(0, 1);
	EXPECT_TRUE(p.isMakingCoalitionOffer(4));

	ErrorBoxCapture boxes;
	const struct {
		int move;
		const char* text;
	} moves[] = {{-1, "Withdrawing ..."}, {0, ""}, {1, "Offering ..."}, {2, ""}};
	// The move 2 is stored and read back unchanged; it is the text lookup that rejects it, with
	// one box and an empty text. The empty text for 0 raises no box, so the total is 1. Loading is
	// stricter and refuses a move of 2.
	for (const auto& m : moves) {
		p.setChangeInCoalition(3, m.move);
		EXPECT_EQ(p.getChangeInCoalition(3), m.move);
		EXPECT_EQ(p.getChangeInCoalition_AS(3), m.text) << m.move;
	}
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "No such status");
	EXPECT_EQ(boxes.boxes()[0].title, "error in Player::getChangeInCoalition_AS ()");

	p.setCoalitionNews(2, 3);
	EXPECT_EQ(p.getCoalitionNews(2), 3);
	boxes.clear();
	EXPECT_FALSE(p.isCoalitionPartner(16));
	EXPECT_EQ(p.getCoalitionNews(-1), 0);
	EXPECT_EQ(boxes.count(), 2u);
}

TEST(Player, ScheduledActivityTakesItsModifiersAndCP) {
	Country country = CountryLines(3, 4, 4).build();
	Player p = newParty(country, 4);
	p.howEstablished = 3;
	// The leader's figures and the theme have to be in place before the activity is scheduled,
	// because its modifiers are worked out at that moment. Three days on the theme slot followed
	// by updateIssueLevels bring issue 6 to a bonus of 1.
	President& leader = p.getPresident();
	leader.setLeadership(5);
	leader.setPlatformPosition(0, 3);
	leader.setPlatformPosition(2, 1);
	p.getHQ().cpCapacity = 10;
	p.getTheme().setIssueForSlot(6, 0);
	for (int day = 0; day < 3; ++day)
		p.getTheme().advanceSlot(0);
	p.getTheme().updateIssueLevels();
	ASSERT_EQ(p.getTheme().getThemeBonus(6, false), 1);
	const int cpBefore = p.getHQ().cpUsed;

	Activity speech = namedActivity("Policy Speech", 6);
	speech.target = 3;
	p.setPresidentActivity(speech, kOwn, nullptr);
	const Activity& scheduled = *leader.getActivity();
	EXPECT_EQ(scheduled.target, kOwn) << "a new activity promotes the party";
	EXPECT_EQ(scheduled.attackModifier, 0);
	EXPECT_EQ(scheduled.themeModifier, 1);
	EXPECT_EQ(scheduled.insightModifier, 0);
	EXPECT_EQ(scheduled.standingModifier, -2) << "an extreme position costs 2 on an own activity";
	EXPECT_EQ(scheduled.establishedModifier, -2);
	// The sum is 7: base 10, theme 1, 2 less because position 1 lies two steps from the centre 3,
	// and 3 - 5 = -2 for the established level. The 3 CP of the activity are charged in the same
	// call.
	EXPECT_EQ(scheduled.successPower, 10 + 1 - 2 - 2);
	EXPECT_EQ(p.getHQ().cpUsed, cpBefore + 3);

	// The main window turns it into an attack and back.
	President target(3);
	target.setLeadership(1);
	target.setPlatformPosition(2, 5);
	// The reference reaches into the leader's own activity, so the new target and the recomputed
	// modifiers land in what is scheduled. Recomputing replaces the old modifiers instead of
	// adding to them: going to party 1 and back gives 0 and -2 again.
	Activity& changing = *leader.getActivity();
	changing.target = 1;
	p.computePresidentActivityModifiers(changing, kOwn, &target);
	EXPECT_EQ(changing.attackModifier, 2);
	EXPECT_EQ(changing.standingModifier, 2);
	changing.target = kOwn;
	p.computePresidentActivityModifiers(changing, kOwn, &target);
	EXPECT_EQ(changing.attackModifier, 0);
	EXPECT_EQ(changing.standingModifier, -2);

	const struct {
		int focus;
		bool attack;
		int standing;
	} standings[] = {{0, false, 2}, {0, true, 2}, {4, false, 0}, {6, false, -2}, {6, true, 2}, {7, true, 0}};
	// Focus 0 reads leadership: 5 - 3 = 2 for an own activity, and 3 - 1 = 2 against a leader with
	// 1. Focus 4, 6 and 7 read the platform position at focus - 4. The own 3 at position 0 costs
	// nothing, the own 1 at position 2 costs 2, and the target's 5 there gains an attack 2. The
	// target's position 3 is put at the centre, hence 0 for focus 7.
	target.setPlatformPosition(3, 3);
	for (const auto& s : standings)
		EXPECT_EQ(p.getStandingModifier(s.focus, s.attack ? 1 : kOwn, kOwn, &target), s.standing)
		    << s.focus << " " << s.attack;
	EXPECT_EQ(p.getStandingModifier(6, 1, kOwn, nullptr), -2) << "no target leader: the party promotes itself";
	EXPECT_EQ(p.getBarnstormingNewsChance(0), 25 - 4 * (5 - 3)) << "25 for the best established, 4 less a level";

	ErrorBoxCapture boxes;
	// With three regions, 3 is the index of the country-wide record and therefore a valid place
	// for the leader; 4 is the first index outside. Both give 0, so only the box tells them apart.
	leader.setCurrentRegion(3);
	EXPECT_EQ(p.getRegionalModifier(), 0) << "the country-wide record";
	EXPECT_EQ(boxes.count(), 0u);
	leader.setCurrentRegion(4);
	EXPECT_EQ(p.getRegionalModifier(), 0);
	EXPECT_EQ(boxes.count(), 1u) << "a leader outside the country is reported";
	// A cost of 0 counts as not affordable, just like one above the CP left.
	EXPECT_TRUE(p.canAffordCP(1));
	EXPECT_FALSE(p.canAffordCP(0));
	EXPECT_FALSE(p.canAffordCP(p.getHQ().getCPLeft() + 1));
}

TEST(Player, ReplacingAnInsightBackedSpeechHandsTheInsightBackOnlyForAnotherKind) {
	Country country = CountryLines(3, 4, 4).build();
	// Both runs start from a speech on issue 9 backed by an insight worth 5. Barnstorming clears
	// the speech's mark and the used flag of breakthrough 0, so the insight can be spent again;
	// another speech keeps both and gets the 5 as well. The replacement changes the party, so each
	// run builds its own.
	for (const char* next : {"Barnstorming", "Policy Speech"}) {
		Player p = newParty(country, 4);
		Research& research = p.getResearch();
		// The breakthrough has to exist and be marked as used before the speech is scheduled, or
		// there would be nothing to hand back.
		research.addFinishedBreakthrough(9, -1);
		research.setInsightsUsed(9);
		p.getPolicySpeeches().setUsingInsight(1);
		p.setPresidentActivity(namedActivity("Policy Speech", 9), kOwn, nullptr);
		EXPECT_EQ(p.getPresident().getActivity()->insightModifier, 5);

		p.setPresidentActivity(namedActivity(next, 9), kOwn, nullptr);
		const bool handedBack = std::string(next) != "Policy Speech";
		EXPECT_EQ(p.getPolicySpeeches().isUsingInsight(), handedBack ? 0 : 1) << next;
		EXPECT_EQ(research.isUsed(0), handedBack ? 0 : 1) << next;
		EXPECT_EQ(p.getPresident().getActivity()->name, next);
		EXPECT_EQ(p.getPresident().getActivity()->insightModifier, handedBack ? 0 : 5) << next;
	}
}

TEST(Player, CompetitorIsTheStrongestRivalOutsideTheCoalition) {
	Country country = CountryLines(3, 4, 4).build();
	Player p = newParty(country, 4);
	// getCompetitor leaves out the party's own index, so it must be set before the first question.
	p.index = kOwn;
	// Party 1 leads region 1, the own party region 2.
	fillPoll(p.getOwnPoll(), country, 4);
	EXPECT_EQ(p.getCompetitor(1, 4, nullptr, false), 1) << "the leader scores 100, the others 50";
	EXPECT_EQ(p.getCompetitor(2, 4, nullptr, false), 0) << "the first of the equal rivals";
	// Party 1 falls from 100 to 25 in region 1, below the 50 of parties 0 and 3, and the lower
	// index wins that tie.
	p.setCoalitionPartner(1, 1);
	EXPECT_EQ(p.getCompetitor(1, 4, nullptr, false), 0) << "a partner loses 75";
	// The mask picks regions 0 and 1. The country's own row is led by party 3, so the answer 0
	// shows that the masked regions decide when a mask is given.
	const int32_t mask[3] = {1, 1, 0};
	EXPECT_EQ(p.getCompetitor(3, 4, mask, false), 0) << "nation: party 0 leads a masked region, 1 is a partner";

	// Weighted: a rival whose score is floored at 0 is never drawn, nor the party itself.
	p.setCoalitionPartner(0, 1);
	seedRandom(7);
	for (int draw = 0; draw < 20; ++draw)
		EXPECT_EQ(p.getCompetitor(2, 4, nullptr, true), 3) << draw;

	// Every score 0: a random party, never the own one.
	Player two = newParty(CountryLines(3, 4, 2).build(), 2);
	// The poll of a new party is empty and its one rival is a partner, so neither mode has a score
	// to go by. The fallback must still name party 1, since only two parties play.
	two.setCoalitionPartner(1, 1);
	for (bool weighted : {false, true})
		for (int draw = 0; draw < 10; ++draw)
			EXPECT_EQ(two.getCompetitor(0, 2, nullptr, weighted), 1) << weighted << " " << draw;

	ErrorBoxCapture boxes;
	// A game of one party gives -1, so a caller has to check the result before using it as an
	// index. This report carries the function's name in the text and not in the title.
	EXPECT_EQ(p.getCompetitor(0, 1, nullptr, false), -1);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "error in Player::getCompetitor");
	EXPECT_EQ(boxes.boxes()[0].title, "error");
}

TEST(Player, ImmediateAdCreditUsesAreRemovedOneAtATime) {
	// One line is kept per use, so the count for a type is the number of its lines. A removal
	// takes the first match: Radio, Standard, Radio becomes Standard, Radio and then Standard.
	Player p;
	for (const char* type : {"Radio", "Standard", "Radio"})
		p.changeInitialImmediateAdCreditUses(type, true);
	EXPECT_EQ(p.getNumInitialImmediateAdCreditUses("Radio"), 2);
	p.changeInitialImmediateAdCreditUses("Radio", false);
	EXPECT_EQ(p.getUsedImmediateAdCredits(), (LineList{"Standard", "Radio"}));
	p.changeInitialImmediateAdCreditUses("Radio", false);
	EXPECT_EQ(p.getUsedImmediateAdCredits(), (LineList{"Standard"})) << "the last line goes too";

	// With no Radio line left, a removal is reported and the list stays as it was.
	ErrorBoxCapture boxes;
	p.changeInitialImmediateAdCreditUses("Radio", false);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "No such ad type in player's initial immediate ad credits");
	EXPECT_EQ(boxes.boxes()[0].title, "error in Player::changeInitialImmediateAdCreditUses");
	EXPECT_EQ(p.getUsedImmediateAdCredits(), (LineList{"Standard"}));
}

TEST(Player, FullyPopulatedPartyOfTheLargestCountryRoundTrips) {
	// 70 regions, 110 ridings and 16 parties are the upper ends of the tables, so an index that
	// goes one too far has no spare room to hide in.
	Country country = CountryLines(70, 110, 16).build();
	Player original = populatedParty(country, 16);
	ASSERT_TRUE(original.getAdBox().isAdProduced(0));
	ASSERT_TRUE(original.getAdBox().isMakingAd());
	ASSERT_TRUE(original.getResearch().isResearching());

	// The lines around the party show that load starts at the index it is given and returns the
	// one just past the party's own lines, here that of "after".
	LineList lines{"before"};
	original.save(lines);
	lines.push_back("after");
	Player loaded;
	EXPECT_EQ(loaded.load(lines, 1, country), static_cast<int>(lines.size()) - 1);
	EXPECT_TRUE(loaded == original);
	EXPECT_EQ(saved(loaded), saved(original));
	EXPECT_EQ(loaded.getRelations(0), 100);
	EXPECT_EQ(loaded.getRelationsText(1), "Very Bad");
	// Region 69 is the last real one and has a box for each of its 110 ridings. Index 70 is the
	// country-wide record, which has none.
	EXPECT_EQ(loaded.getRegionInfo(69)->getSeatCount(), 110);
	EXPECT_EQ(loaded.getRegionInfo(70)->getSeatCount(), 0);
	EXPECT_EQ(loaded.getAdBox().getAdDailyCost(0), original.getAdBox().getAdDailyCost(0));
	EXPECT_EQ(*loaded.partyGoals, (LineList{"@seats", "40", "@end_party_goal"}));
	EXPECT_EQ(loaded.getOwnPoll().getRegionLeader(69), 69 % 16);
	EXPECT_EQ(loaded.getOwnPoll().getRidingPercentage(1, 69, 2), 37);
	ASSERT_NE(loaded.getOwnPoll().getSeats(), nullptr);
}

TEST(Player, EveryRegionSlotIsSavedAndAPartyWithoutGoalsLoadsWithoutThem) {
	Country country = CountryLines(12, 2, 4).build();
	Player original = newParty(country, 4);
	// Equal box counts give the 12 regional records the same length, so the record of region 0 can
	// be used to measure the others. The two boxes also match the country's two ridings, which the
	// load below insists on.
	for (int r = 0; r < 12; ++r)
		original.getRegionInfo(r)->createFootSoldierBoxes(2);
	const LineList lines = saved(original);
	LineList record;
	original.getRegionInfo(0)->save(record);
	LineList countryWide;
	original.getRegionInfo(12)->save(countryWide);
	const size_t firstEmpty = firstEmptySlot(original, lines);
	// There are 71 slots whatever the country's size: 12 regions, the country-wide record and 58
	// lines of NULL. The slot count stands just before the first record, hence the further 1 that
	// is subtracted.
	EXPECT_EQ(lines[firstEmpty - countryWide.size() - 12 * record.size() - 1], "71")
	    << "12 regional records and the country-wide one";
	for (size_t slot = 0; slot < 58; ++slot)
		EXPECT_EQ(lines[firstEmpty + slot], "NULL") << slot;
	EXPECT_NE(lines[firstEmpty + 58], "NULL");
	EXPECT_EQ(lines[lines.size() - 3], "0") << "no goal list";

	Player loaded;
	loaded.load(lines, 0, country);
	EXPECT_FALSE(loaded.partyGoals);
	EXPECT_TRUE(loaded == original);
}

TEST(Player, LoadingTrustsNoCountAndLeavesThePartyAsItWas) {
	Country country = CountryLines(3, 4, 4).build();
	const Player original = populatedParty(country, 4);
	const LineList good = saved(original);
	ASSERT_EQ(loadError(good, country), "");

	// Gives the first line equal to the text, or the size of the list when there is none.
	const auto lineOf = [&](const std::string& text) {
		return static_cast<size_t>(std::find(good.begin(), good.end(), text) - good.begin());
	};
	LineList countryWide;
	original.getRegionInfo(3)->save(countryWide);
	const size_t firstEmpty = firstEmptySlot(original, good);
	const size_t countryWideRecord = firstEmpty - countryWide.size();
	ASSERT_EQ(good[firstEmpty], "NULL");
	LineList firstRecord;
	original.getRegionInfo(0)->save(firstRecord);
	// The three regional records are equally long because each region has 4 ridings. Stepping back
	// over them and one more line reaches the slot count, and the assertion confirms this before
	// an edit relies on it.
	const size_t slotCountLine = countryWideRecord - 3 * firstRecord.size() - 1;
	ASSERT_EQ(good[slotCountLine], "71");

	LineList poll;
	original.getOwnPoll().save(poll);
	const size_t pollStart =
	    static_cast<size_t>(std::search(good.begin(), good.end(), poll.begin(), poll.end()) - good.begin());

	// Each edit changes one line of a good save. The four tables after "LBP" take 17 lines each, a
	// count and 16 cells, which puts the count of the fourth, the coalition news, at + 1 + 3 * 17.
	// Colours are saved as decimal numbers, so the main colour is looked up as 14721088.
	const struct {
		// Words the error of the edit must contain.
		const char* what;
		size_t line;
		std::string value;
	} edits[] = {
	    {"party index 16", 1, "16"},
	    {"party index -1", 1, "-1"},
	    {"party count 17", pollStart + 1 + PollData::kRows, "17"},
	    {"regional record count 70", slotCountLine, "70"},
	    {"whereabouts count 17", lineOf(original.whereabouts[1]) - 2, "17"},
	    {"text list count 2000000000", lineOf("Your leader is tired.") - 1, "2000000000"},
	    {"the party's region count 4 is outside 3..3", lineOf("Mara Quill") - 11, "4"},
	    {"relations count 15", lineOf("LBP") + 1, "15"},
	    {"coalition news count 32", lineOf("LBP") + 1 + 3 * 17, "32"},
	    {"colour -5", lineOf(std::to_string(0x00E0A040)), "-5"},
	    {"how established 2000000000", lineOf("Mara Quill") - 7, "2000000000"},
	    {"how established 6", lineOf("Mara Quill") - 7, "6"},
	    {"the interviewer's difficulty 2000000000", lineOf("Mara Quill") + 1, "2000000000"},
	    {"the interviewer's profile -2000000000", lineOf("Mara Quill") + 2, "-2000000000"},
	};
	for (const auto& edit : edits) {
		LineList bad = good;
		ASSERT_LT(edit.line, bad.size()) << edit.what;
		bad[edit.line] = edit.value;
		EXPECT_NE(loadError(bad, country).find(edit.what), std::string::npos) << edit.what;
	}

	// A record missing inside the country, or one beyond it.
	LineList missing = good;
	// A single NULL in place of the country-wide record keeps the number of slots at 71, so the
	// load gets past the count and fails at slot 3 itself. The opposite edit below fills the first
	// empty slot, index 4.
	missing.erase(missing.begin() + static_cast<long>(countryWideRecord),
	              missing.begin() + static_cast<long>(firstEmpty));
	missing.insert(missing.begin() + static_cast<long>(countryWideRecord), "NULL");
	EXPECT_EQ(loadError(missing, country), "no regional record for region 3 of a country of 3 regions");
	LineList extra = good;
	extra.erase(extra.begin() + static_cast<long>(firstEmpty));
	extra.insert(extra.begin() + static_cast<long>(firstEmpty), countryWide.begin(), countryWide.end());
	EXPECT_EQ(loadError(extra, country), "a regional record for region 4 of a country of 3 regions");

	// The party must fit the country it is loaded into, riding by riding.
	EXPECT_EQ(loadError(good, CountryLines(3, 5, 4).build()),
	          "the regional record of region 0 holds 4 foot-soldier boxes for 5 ridings");
	EXPECT_NE(loadError(good, CountryLines(4, 4, 4).build()), "");

	// Cut short anywhere in the party's own lines: the read error, never a read past the end.
	for (size_t keep = slotCountLine; keep < good.size(); keep += 7) {
		LineList cut(good.begin(), good.begin() + static_cast<long>(keep));
		EXPECT_NE(loadError(cut, country), "") << keep;
	}

	// Two parties made from the same draws: the one whose load fails must still equal its twin.
	seedRandom(5);
	Player kept = populatedParty(country, 4);
	seedRandom(5);
	const Player twin = populatedParty(country, 4);
	ASSERT_TRUE(kept == twin);
	LineList bad = good;
	// The wrong count is met after earlier fields have been read, so a load that wrote straight
	// into the party would leave it half changed.
	bad[lineOf("LBP") + 1] = "15";
	EXPECT_THROW(kept.load(bad, 0, country), FileError);
	EXPECT_TRUE(kept == twin) << "a failed load changes nothing";
}

// The party's marks are set to 1 and cleared to 0, a coalition move is -1, 0 or 1 and a coalition
// event 0..3: each figure the game sets loads, and the next one beyond it is refused naming its line.
TEST(Player, MarksAndCoalitionChoicesAreHeldToWhatTheGameSets) {
	Country country = CountryLines(3, 4, 4).build();
	const Player original = populatedParty(country, 4);
	const LineList good = saved(original);
	const size_t name = static_cast<size_t>(std::find(good.begin(), good.end(), "Mara Quill") - good.begin());
	const size_t abbreviation = static_cast<size_t>(std::find(good.begin(), good.end(), "LBP") - good.begin());
	const size_t partners = abbreviation + 1 + 17;
	// In a table the cell of party n stands n + 1 lines after the count: the partner cell edited
	// is that of party 3, the move that of party 1 and the news that of party 0. The other lines
	// are counted from the interviewer's name.
	const struct {
		const char* what;
		size_t line;
		int lowest;
		int highest;
	} figures[] = {
	    {"computer party", 2, 0, 1},
	    {"out of the race", name - 9, 0, 1},
	    {"poll every day", name - 6, 0, 1},
	    {"buy a poll today", name - 5, 0, 1},
	    {"private poll paid", name - 4, 0, 1},
	    {"private poll", name - 3, 0, 1},
	    {"Big Mo'", name - 2, 0, 1},
	    {"interview pending", name - 1, 0, 1},
	    {"interview accepted", name + 3, 0, 1},
	    {"out of money announced", name + 4, 0, 1},
	    {"coalition partners", partners + 1 + 3, 0, 1},
	    {"coalition moves", partners + 17 + 1 + 1, -1, 1},
	    {"coalition news", partners + 2 * 17 + 1, 0, 3},
	};
	for (const auto& figure : figures) {
		SCOPED_TRACE(figure.what);
		// Both ends of a range must load and their direct neighbours must not: for the coalition
		// moves -1 and 1 pass, while -2 and 2 fail.
		for (int value : {figure.lowest, figure.highest}) {
			LineList edited = good;
			edited.at(figure.line) = std::to_string(value);
			EXPECT_EQ(loadError(edited, country), "") << value;
		}
		for (int value : {figure.lowest - 1, figure.highest + 1}) {
			LineList edited = good;
			edited.at(figure.line) = std::to_string(value);
			EXPECT_EQ(loadError(edited, country),
			          std::string(figure.what) + " " + std::to_string(value) + " is outside " +
			              std::to_string(figure.lowest) + ".." + std::to_string(figure.highest));
			expectEditFailsAtItsLine(good, static_cast<int>(figure.line), std::to_string(value),
			                         [&](const LineList& l, int i) { return Player().load(l, i, country); });
		}
	}
}

TEST(Player, APartWalkedRegionByRegionMustFitTheCountry) {
	Country country = CountryLines(3, 4, 4).build();
	// The leader, the crusaders' box and the second campaigner carry region counts of their own.
	// Swapping in a part with another count gives a save whose lines read well but contradict the
	// party's 3 regions. Both too few and too many are tried.
	const struct {
		std::function<void(Player&)> damage;
		std::string error;
	} cases[] = {
	    {[](Player& p) { p.getPresident() = President(2); }, "the leader has 2 regions, the party 3"},
	    {[](Player& p) { p.getHQ().crusaders = CrusadersBox(2); }, "the crusaders' box has 2 regions, the party 3"},
	    {[](Player& p) { p.getVeep().regionVisits = RASKintArray(4); }, "the second campaigner has 4 regions, the party 3"},
	};
	for (const auto& c : cases) {
		Player party = populatedParty(country, 4);
		c.damage(party);
		EXPECT_EQ(loadError(saved(party), country), c.error);
	}
}

TEST(Player, PartiesOfTheLargestGameAreCreatedAndDestroyedWhole) {
	Country country = CountryLines(70, 110, 16).build();
	std::vector<std::unique_ptr<Player>> parties;
	for (int p = 0; p < 16; ++p) {
		// The index is set afterwards because populatedParty gives each party kOwn.
		parties.push_back(std::make_unique<Player>(populatedParty(country, 16)));
		parties.back()->index = p;
	}
	int soldiers = 0;
	for (const auto& party : parties)
		for (int r = 0; r < 70; ++r)
			soldiers += party->getRegionInfo(r)->getNumFootSoldiers();
	// populatedParty puts one soldier into each region, so 16 parties with 70 regions have 1120.
	EXPECT_EQ(soldiers, 16 * 70);
	// Destroys the sixteen parties here, while the country whose region weights were handed to
	// their ads still exists.
	parties.clear();
}
