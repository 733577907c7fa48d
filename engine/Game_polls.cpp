#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Money_scale.h"
#include "foundation/Poll_data.h"
#include "foundation/Poll_threads.h"
#include "foundation/Primary_secondary_converter.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {
// How far fog of war may move each cell of a poll's region row, in tenths of a percent.
constexpr int kPublicPollBlur = 30;
constexpr int kPrivatePollBlur = 10;
// A projected riding lead below this many points is too close to call.
constexpr int kCallableLead = 3;
// The cells of a region row that the blur moves: every party's pair and the undecided.
constexpr int kLastBlurredCell = riding_record::kUndecided;

// Tenths of a percent to whole percent, rounded half up.
int roundedPercent(double tenths) {
	return static_cast<int>(roundToDecimals(tenths * 0.1, 0));
}

RidingRecord difference(const RidingRecord& now, const RidingRecord& before, bool first) {
	RidingRecord change{};
	if (!first)
		for (int cell = 0; cell < riding_record::kCells; ++cell)
			change[cell] = now[cell] - before[cell];
	return change;
}
// The regional and national figures of a set, which are all that its changes are taken from,
// without the riding tables.
Percentages regionalFiguresOf(const Percentages& figures) {
	const int numRegions = figures.getNumRegions();
	const int numParties = figures.getNumPlayers();
	Percentages copy(0, numRegions, numParties, nullptr, figures.getRidingsPerRegion().data());
	for (int region = 0; region < numRegions; ++region) {
		for (int party = 0; party < numParties; ++party) {
			copy.setRegionDecided(region, party, figures.getRegionDecided(region, party));
			copy.setRegionLeaning(region, party, figures.getRegionLeaning(region, party));
		}
		copy.setRegionUndecided(region, figures.getRegionUndecided(region));
	}
	for (int party = 0; party < numParties; ++party) {
		copy.setNationalDecided(party, figures.getNationalDecided(party));
		copy.setNationalLeaning(party, figures.getNationalLeaning(party));
	}
	copy.setNationalUndecided(figures.getNationalUndecided());
	return copy;
}

// The converter's reading of a row of a poll's own figures, one per party: each party's converted
// figure cut toward zero, 0 where the party has no candidate. Party by party, each looked up by name;
// or, where the table lists the game's parties in their order, the whole row at once, which gives
// every party's figure to the last bit as its own conversion would.
class FirstVoteConversion {
public:
	static constexpr uint32_t kEveryParty = ~0u;

	FirstVoteConversion(const PrimarySecondaryConverter& table, const LineList& names, bool wholeRows)
	    : table(table), names(names), wholeRows(wholeRows) {}

	// standing holds a bit for each party with a candidate.
	void convert(const double* figures, uint32_t standing, int32_t* to) const {
		const int count = static_cast<int>(names.size());
		// Not cleared first, since both readings write every party's result: clearing the sixteen
		// results and figures of every riding's rows took about 30% of setPollRidingsTogether's own
		// time (4.2% against 3.0% of the samples of the largest country's poll weekday benchmark).
		std::array<double, Game::kMaxPlayers> results;
		if (wholeRows)
			table.convertAll(figures, count, results.data());
		else
			for (int party = 0; party < count; ++party)
				results[party] = table.convert(names[static_cast<size_t>(party)], figures, count);
		for (int party = 0; party < count; ++party)
			to[party] = standing >> party & 1 ? truncateToInt(results[party]) : 0;
	}

private:
	const PrimarySecondaryConverter& table;
	const LineList& names;
	const bool wholeRows;
};

using RidingShares = std::vector<std::array<int, Game::kMaxPlayers>>;

// A region's riding figures projected from the poll's regional figures (one per party, then the
// undecided), cell by cell: the literal form.
void projectRidingsLiterally(PollData& poll, const Electorate& electorate, int region, const int* figures,
                             int numParties) {
	for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
		for (int party = 0; party < numParties; ++party) {
			poll.setRidingCell(region, riding, party, 0,
			                   electorate.getProjectedRidingPercentage(figures[party], party, riding));
			poll.setRidingCell(region, riding, party, 1, 0);
		}
		poll.setRidingCell(region, riding, PollData::kRidingUndecided, 0,
		                   electorate.getProjectedRidingUndecided(figures[numParties], riding));
	}
}

// The same a riding's row of cells at a time, the region's averages read once a riding rather than
// once a figure: the faster form. A riding past the poll's table, which ridingCells reports, is left.
void projectRidingRows(PollData& poll, const Electorate& electorate, int region, const int* figures,
                       int numParties) {
	std::array<int, Game::kMaxPlayers + 1> projected{};
	for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
		int16_t* cells = poll.ridingCells(region, riding);
		if (!cells) continue;
		electorate.getProjectedRiding(figures, figures[numParties], riding, numParties, projected.data());
		for (int party = 0; party < numParties; ++party) {
			cells[2 * party] = PollData::toCell(projected[party]);
			cells[2 * party + 1] = 0;
		}
		cells[2 * PollData::kRidingUndecided] = PollData::toCell(projected[numParties]);
	}
}

// A region's ridings' shares after the projected transfers, with each riding's undecided, into the
// two-party cells, cell by cell: the literal form.
void setTwoPartyRidingsLiterally(PollData& poll, int region, int ridings, const RidingShares& shares,
                                 int numParties) {
	for (int riding = 0; riding < ridings; ++riding) {
		for (int party = 0; party < numParties; ++party)
			poll.setTwoPartyRidingCell(region, riding, party, 0, shares[static_cast<size_t>(riding)][party]);
		poll.setTwoPartyRidingCell(region, riding, PollData::kRidingUndecided, 0,
		                           poll.getRidingUndecided(region, riding));
	}
}

// The same a riding's row of cells at a time: the faster form.
void setTwoPartyRidingRows(PollData& poll, int region, int ridings, const RidingShares& shares, int numParties) {
	for (int riding = 0; riding < ridings; ++riding) {
		const int16_t* cells = poll.getRidingCells(region, riding);
		int16_t* twoParty = cells ? poll.twoPartyRidingCells(region, riding) : nullptr;
		if (!twoParty) continue;
		for (int party = 0; party < numParties; ++party)
			twoParty[2 * party] = PollData::toCell(shares[static_cast<size_t>(riding)][party]);
		twoParty[2 * PollData::kRidingUndecided] = cells[2 * PollData::kRidingUndecided];
	}
}
} // namespace

LineList Game::getPartyNames() const {
	LineList names;
	for (const auto& player : players)
		names.push_back(player->getPresident().getPartyName());
	return names;
}

void Game::takePoll(bool first, int player) {
	PollData* snapshot = nullptr;
	if (player == -1) {
		// A poll after the first starts as a copy of the one before.
		pollHistory.push_back(!first && !pollHistory.empty()
		                          ? pollHistory.back()->copyWithRidings(country->getTotalRidings())
		                          : std::make_unique<PollData>(getNumPlayers(), numRegions, country->getTotalRidings()));
		snapshot = pollHistory.back().get();
	} else {
		Player* owner = getPlayer(player);
		if (!owner) return;
		snapshot = &owner->getOwnPoll();
	}
	finishPoll(first, player, *snapshot, drawPollRows(player != -1));
}

std::vector<RidingRecord> Game::drawPollRows(bool ownPoll) {
	std::vector<RidingRecord> rows(static_cast<size_t>(numRegions));
	for (int region = 0; region < numRegions; ++region) {
		RidingRecord& row = rows[static_cast<size_t>(region)];
		row = country->getElectorate(region).getRegionalShares();
		if (fogOfWar)
			shakeUpPercentageArray(row, 0, kLastBlurredCell, ownPoll ? kPrivatePollBlur : kPublicPollBlur, true,
			                       region);
	}
	return rows;
}

void Game::finishPoll(bool first, int player, PollData& snapshot, const std::vector<RidingRecord>& rows) {
	snapshot.setDaysSinceLastPoll(1);
	fillPollRows(first, snapshot, rows);
	computeProjectedSeats(first, snapshot);
	setPollPartyOrder(snapshot);
	if (player != -1) {
		setPollCommentary(snapshot, player, false);
		setPollCommentary(snapshot, player, true);
	}
	// The baseline takes the seats of the figures the snapshot held before this poll.
	if (!first && snapshot.getSeats() && snapshot.getPercentages1stVote())
		snapshot.getSeats()->setBaselineFirstPastPost(*snapshot.getPercentages1stVote());
	updatePollPercentages(snapshot, first);
	if (first) snapshot.getSeats()->setBaselineFirstPastPost(*snapshot.getPercentages1stVote());
}

// The faster form reads and writes each riding's cells as one row; the literal form cell by cell.
// Measured on the largest country's poll weekday: 49.3 ms with it against 66.9 ms without (process
// CPU time 86.9 against 118.4 ms), 1420.6 M instructions against 2114.4 M (wall time: medians of 10
// interleaved runs on two pinned processors with the long sweep paused; callgrind, the day alone),
// 2026-12. The form is chosen once for both walks over the regions.
void Game::fillPollRows(bool first, PollData& poll, const std::vector<RidingRecord>& rows) {
	const bool literal = literalForms();
	const auto projectRidings = literal ? projectRidingsLiterally : projectRidingRows;
	const auto setTwoPartyRidings = literal ? setTwoPartyRidingsLiterally : setTwoPartyRidingRows;
	const int numParties = getNumPlayers();
	const int transferRounds = numParties - 2;
	for (int region = 0; region < numRegions; ++region) {
		const RidingRecord oldRow = poll.getRegionRow(region);
		// A snapshot never filled has no leader; it keeps the leader it was made with.
		const int oldLeader = poll.getRegionLeader(region);
		if (oldLeader >= 0) poll.setPreviousRegionLeader(region, oldLeader);

		const RidingRecord& row = rows[static_cast<size_t>(region)];
		poll.setRegionRow(region, row);
		poll.setRegionRowChange(region, difference(row, oldRow, first));

		// The region's figures, one per party, then the undecided.
		std::array<int, kMaxPlayers + 1> figures{};
		for (int party = 0; party < numParties; ++party)
			figures[static_cast<size_t>(party)] = poll.getRegionPercentage(party, region);
		figures[static_cast<size_t>(numParties)] = poll.getRegionUndecided(region);
		const Electorate& electorate = country->getElectorate(region);
		projectRidings(poll, electorate, region, figures.data(), numParties);
	}

	// The nation: the regions weighted, summed exactly in 64 bits and divided once.
	const RidingRecord oldNation = poll.getRegionRow(numRegions);
	const int totalWeight = country->getTotalWeight();
	const RASKintArray& weights = country->getRegionWeights();
	RidingRecord nation{};
	RidingRecord nationChange{};
	for (int cell = 0; cell < riding_record::kCells; ++cell) {
		int64_t weighted = 0;
		for (int region = 0; region < numRegions; ++region)
			weighted += static_cast<int64_t>(weights.getValue(region)) * poll.getRegionRow(region)[cell];
		// Weights that add up to nothing give no average.
		const double value = totalWeight == 0 ? 0.0 : static_cast<double>(weighted) / totalWeight;
		nation[cell] = static_cast<int32_t>(std::trunc(value));
		nationChange[cell] = first ? 0 : static_cast<int32_t>(std::trunc(value - oldNation[cell]));
	}
	poll.setRegionRow(numRegions, nation);
	poll.setRegionRowChange(numRegions, nationChange);

	// The transfers read only the rows and riding figures above, so they are projected together once
	// every row is filled.
	const PreferentialProjection projected = getPreferentialProjection(transferRounds, poll);
	for (int region = 0; region < numRegions; ++region) {
		const int ridings = country->getElectorate(region).getNumRidings();
		const RidingShares& ridingShares = projected.ridings[static_cast<size_t>(region)];
		setTwoPartyRidings(poll, region, ridings, ridingShares, numParties);

		const RidingRecord oldRow = poll.getTwoPartyRow(region);
		const RidingRecord& regionRow = poll.getRegionRow(region);
		RidingRecord row{};
		for (int party = 0; party < numParties; ++party)
			row[riding_record::decided(party)] = projected.regions[static_cast<size_t>(region)][party];
		row[riding_record::kUndecided] = roundedPercent(regionRow[riding_record::kUndecided]);
		row[riding_record::kFixed] = roundedPercent(regionRow[riding_record::kFixed]);
		poll.setTwoPartyRow(region, row);
		poll.setTwoPartyRowChange(region, difference(row, oldRow, first));
	}

	const RidingRecord oldNationTwoParty = poll.getTwoPartyRow(numRegions);
	RidingRecord nationTwoParty{};
	for (int cell = 0; cell < riding_record::kCells; ++cell)
		nationTwoParty[cell] = roundedPercent(nation[cell]);
	for (int party = 0; party < numParties; ++party) {
		nationTwoParty[riding_record::decided(party)] =
		    projected.regions[static_cast<size_t>(numRegions)][party];
		nationTwoParty[riding_record::leaning(party)] = 0;
	}
	poll.setTwoPartyRow(numRegions, nationTwoParty);
	poll.setTwoPartyRowChange(numRegions, difference(nationTwoParty, oldNationTwoParty, first));
}

void Game::computeProjectedSeats(bool first, PollData& poll) {
	const int numParties = getNumPlayers();
	std::vector<int> before(static_cast<size_t>(PollData::kMaxRegions) * PollData::kSeatSlots);
	for (int region = 0; region < PollData::kMaxRegions; ++region)
		for (int slot = 0; slot < PollData::kSeatSlots; ++slot) {
			before[static_cast<size_t>(region) * PollData::kSeatSlots + slot] = poll.getProjectedSeats(region, slot);
			poll.setProjectedSeats(region, slot, 0);
		}

	for (int region = 0; region < numRegions; ++region) {
		const Electorate& electorate = country->getElectorate(region);
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
			// The fill has just stored each party's projection of the poll's regional figure down to
			// the riding as the riding's decided share: the figures are read back, not projected again,
			// from the riding's row of cells where it lies in the table.
			const int16_t* cells = poll.getRidingCells(region, riding);
			const LeaderAndRunnerUp rank = rankLeaderAndRunnerUp(numParties, [&](int party) {
				return cells ? int{cells[2 * party]} : poll.getRidingDecided(party, region, riding);
			});
			if (rank.leader < 0) continue;
			const int slot =
			    rank.leaderFigure - rank.runnerUpFigure < kCallableLead ? PollData::kTooCloseToCall : rank.leader;
			poll.setProjectedSeats(region, slot, poll.getProjectedSeats(region, slot) + 1);
		}
	}

	for (int region = 0; region < PollData::kMaxRegions; ++region)
		for (int slot = 0; slot < PollData::kSeatSlots; ++slot)
			poll.setProjectedSeatsChange(
			    region, slot,
			    first ? 0
			          : poll.getProjectedSeats(region, slot) -
			                before[static_cast<size_t>(region) * PollData::kSeatSlots + slot]);
}

void Game::setPollPartyOrder(PollData& poll) {
	for (int party = 0; party < getNumPlayers(); ++party)
		poll.setPartyOrder(party, party);
}

void Game::setPollCommentary(PollData& poll, int player, bool twoParty) {
	if (!isValidPlayer(player)) return;
	const LineList names = getPartyNames();
	auto nameOf = [&names](int party) {
		return party >= 0 && party < static_cast<int>(names.size()) ? names[static_cast<size_t>(party)]
		                                                             : std::string();
	};
	for (int region = 0; region <= numRegions; ++region) {
		if (twoParty) {
			const int leader = poll.getTwoPartyLeader(region);
			const Percentages::RaceRating rating = Percentages::rateRace(
			    poll.getTwoPartyMargin(leader, region), nameOf(leader), nameOf(poll.getTwoPartyRunnerUp(region)));
			poll.setTwoPartyCommentary(region, rating.commentary, rating.status);
		} else {
			const Percentages::RaceRating rating =
			    Percentages::rateRace(truncateToInt(getRegionLeadMargin(region, player) * 0.1),
			                          nameOf(getRegionLeader(region, player)),
			                          nameOf(getRegionRunnerUp(region, player)));
			poll.setRegionCommentary(region, rating.commentary, rating.status);
		}
	}
}

void Game::updatePollPercentages(PollData& poll, bool first) {
	const int numParties = getNumPlayers();
	const int totalRidings = country->getTotalRidings();
	std::vector<int32_t> ridingsPerRegion(static_cast<size_t>(numRegions));
	for (int region = 0; region < numRegions; ++region)
		ridingsPerRegion[static_cast<size_t>(region)] = country->getNumRidings(region);

	if (!poll.getPercentages1stVote() || !poll.getPercentages2ndVote()) {
		std::vector<int32_t> ridingVoters(static_cast<size_t>(totalRidings));
		country->getRidingVoters(ridingVoters.data(), voterTurnout);
		auto make = [&] {
			return std::make_unique<Percentages>(totalRidings, numRegions, numParties, ridingVoters.data(),
			                                     ridingsPerRegion.data());
		};
		if (!poll.getPercentages1stVote()) poll.setPercentages1stVote(make());
		if (!poll.getPercentages2ndVote()) poll.setPercentages2ndVote(make());
	}
	// Made before the figures rather than after, which nothing reads in between, so that the first
	// poll's seats may be flagged riding by riding as well.
	if (!poll.getSeats())
		poll.setSeats(std::make_unique<Seats>(numParties, totalRidings, numRegions, ridingsPerRegion.data()));
	Percentages& firstVote = *poll.getPercentages1stVote();
	Percentages& secondVote = *poll.getPercentages2ndVote();
	const Percentages firstVoteBefore = regionalFiguresOf(firstVote);
	const Percentages secondVoteBefore = regionalFiguresOf(secondVote);
	const LineList names = getPartyNames();

	// Setting the ridings together, measured on the largest country's poll weekday: 72.9 ms against
	// 167 ms riding by riding (process CPU time 103 against 302 ms), 1422.7 M instructions against
	// 4092.0 M (wall time: medians of 8 interleaved runs on two pinned processors with the long sweep
	// paused; callgrind, the day alone), 2026-12. The conversion below follows the same choice.
	const bool together = !literalForms() && canSetPollRidingsTogether(poll, names);
	if (together)
		setPollRidingsTogether(poll, names);
	else
		setPollRidingsLiterally(poll, names);
	if (converter) {
		const FirstVoteConversion conversion(*converter, names, together);
		for (int region = 0; region <= numRegions; ++region) {
			const bool nation = region == numRegions;
			std::array<double, kMaxPlayers> figures{};
			std::array<int32_t, kMaxPlayers> converted{};
			for (int party = 0; party < numParties; ++party)
				figures[party] = poll.getRegionDecided(party, region);
			conversion.convert(figures.data(), FirstVoteConversion::kEveryParty, converted.data());
			for (int party = 0; party < numParties; ++party)
				nation ? firstVote.setNationalDecided(party, converted[party])
				       : firstVote.setRegionDecided(region, party, converted[party]);
			for (int party = 0; party < numParties; ++party)
				figures[party] = poll.getRegionLeaning(party, region);
			conversion.convert(figures.data(), FirstVoteConversion::kEveryParty, converted.data());
			for (int party = 0; party < numParties; ++party)
				nation ? firstVote.setNationalLeaning(party, converted[party])
				       : firstVote.setRegionLeaning(region, party, converted[party]);
			const int undecided = poll.getRegionUndecided(region);
			nation ? firstVote.setNationalUndecided(undecided) : firstVote.setRegionUndecided(region, undecided);
		}
	}

	if (!first) {
		firstVote.setChanges(firstVoteBefore);
		secondVote.setChanges(secondVoteBefore);
	}
	poll.setRegionStatuses(names);
	poll.setNationalStatus(names);
	// The seats the first vote gives: each riding's winners, flagged already where the ridings were
	// read together.
	if (together)
		poll.getSeats()->countSeats();
	else
		poll.getSeats()->setRidingWinners(firstVote);
}

void Game::setSecondVoteRegions(PollData& poll) {
	Percentages& secondVote = *poll.getPercentages2ndVote();
	for (int region = 0; region < numRegions; ++region) {
		for (int party = 0; party < getNumPlayers(); ++party) {
			secondVote.setRegionDecided(region, party, poll.getRegionDecided(party, region));
			secondVote.setRegionLeaning(region, party, poll.getRegionLeaning(party, region));
		}
		secondVote.setRegionUndecided(region, poll.getRegionUndecided(region));
	}
	for (int party = 0; party < getNumPlayers(); ++party) {
		secondVote.setNationalDecided(party, poll.getRegionDecided(party, numRegions));
		secondVote.setNationalLeaning(party, poll.getRegionLeaning(party, numRegions));
	}
	secondVote.setNationalUndecided(poll.getRegionUndecided(numRegions));
}

void Game::setPollRidingsLiterally(PollData& poll, const LineList& names) {
	const int numParties = getNumPlayers();
	Percentages& firstVote = *poll.getPercentages1stVote();
	Percentages& secondVote = *poll.getPercentages2ndVote();
	int nationwide = 0;
	for (int region = 0; region < numRegions; ++region)
		for (int riding = 0; riding < country->getNumRidings(region); ++riding, ++nationwide) {
			for (int party = 0; party < numParties; ++party) {
				secondVote.setRidingDecided(nationwide, party, poll.getRidingDecided(party, region, riding));
				secondVote.setRidingLeaning(nationwide, party, poll.getRidingLeaning(party, region, riding));
			}
			secondVote.setRidingUndecided(nationwide, poll.getRidingUndecided(region, riding));
		}
	setSecondVoteRegions(poll);

	secondVote.copyTo(firstVote);
	if (!converter) return;
	const FirstVoteConversion conversion(*converter, names, false);
	nationwide = 0;
	for (int region = 0; region < numRegions; ++region) {
		const std::vector<uint32_t> standing = ridingsStandingIn(region);
		for (int riding = 0; riding < country->getNumRidings(region); ++riding, ++nationwide) {
			std::array<double, kMaxPlayers> figures{};
			std::array<int32_t, kMaxPlayers> converted{};
			for (int party = 0; party < numParties; ++party)
				figures[party] = poll.getRidingDecided(party, region, riding);
			conversion.convert(figures.data(), standing[static_cast<size_t>(riding)], converted.data());
			for (int party = 0; party < numParties; ++party)
				firstVote.setRidingDecided(nationwide, party, converted[party]);
			for (int party = 0; party < numParties; ++party)
				figures[party] = poll.getRidingLeaning(party, region, riding);
			conversion.convert(figures.data(), standing[static_cast<size_t>(riding)], converted.data());
			for (int party = 0; party < numParties; ++party)
				firstVote.setRidingLeaning(nationwide, party, converted[party]);
			firstVote.setRidingUndecided(nationwide, poll.getRidingUndecided(region, riding));
		}
	}
}

bool Game::canSetPollRidingsTogether(const PollData& poll, const LineList& names) const {
	// The converter converts a whole row at once only for the table's own parties, in its order.
	if (converter && !converter->listsParties(names)) return false;
	if (poll.getNumRegions() < numRegions) return false;
	int ridings = 0;
	for (int region = 0; region < numRegions; ++region) {
		const int count = country->getNumRidings(region);
		if (count > PollData::kMaxRidingsPerRegion) return false;
		ridings += count;
	}
	auto fits = [&](const auto* table) {
		return table && table->getNumPlayers() == getNumPlayers() && table->getNumRidings() == ridings;
	};
	return ridings > 0 && fits(poll.getPercentages1stVote()) && fits(poll.getPercentages2ndVote()) &&
	       fits(poll.getSeats());
}

// Every riding read once for both votes and the seats: its row of the poll's cells is copied as the
// second vote's rows and converted into the first vote's, and the first vote's rows flag the riding's
// winners. Every riding figure of both tables is written, so the tables are written over whole
// rather than copied first from an earlier poll's that they share. On the largest country this takes
// about three quarters off updatePollPercentages (5 to 7 ms a call against 18 to 25 ms cell by cell)
// and more than half off its poll weekday with private polls (median 113 ms against 265 ms, minimum
// 99 ms against 216 ms, over two interleaved runs on a busy machine).
// Measured again on the largest country's poll weekday: 371 M instructions together against 968 M
// cell by cell, CPU time 166 ms against 391 ms (callgrind, the day alone; process CPU time: medians of
// interleaved runs on two pinned processors of a busy machine, so the milliseconds carry its noise),
// 2026-12.
void Game::setPollRidingsTogether(PollData& poll, const LineList& names) {
	const int numParties = getNumPlayers();
	Percentages& firstVote = *poll.getPercentages1stVote();
	Percentages& secondVote = *poll.getPercentages2ndVote();
	Seats& seats = *poll.getSeats();
	int32_t* const secondDecided = secondVote.ridingDecidedCellsToOverwrite();
	int32_t* const secondLeaning = secondVote.ridingLeaningCellsToOverwrite();
	int32_t* const firstDecided = converter ? firstVote.ridingDecidedCellsToOverwrite() : secondDecided;
	int32_t* const firstLeaning = converter ? firstVote.ridingLeaningCellsToOverwrite() : secondLeaning;
	std::optional<FirstVoteConversion> conversion;
	if (converter) conversion.emplace(*converter, names, true);
	std::vector<uint32_t> ownStanding;
	// Each riding's figures, for its parties only: not cleared for each riding (see
	// FirstVoteConversion::convert).
	std::array<double, kMaxPlayers> figures;
	int nationwide = 0;
	for (int region = 0; region < numRegions; ++region) {
		const std::vector<uint32_t>* standing = converter ? batchRidingsStanding(region) : nullptr;
		if (converter && !standing) {
			ownStanding = ridingsStandingIn(region);
			standing = &ownStanding;
		}
		for (int riding = 0; riding < country->getNumRidings(region); ++riding, ++nationwide) {
			const int16_t* cells = poll.getRidingCells(region, riding);
			const size_t row = static_cast<size_t>(nationwide) * numParties;
			for (int party = 0; party < numParties; ++party) {
				secondDecided[row + party] = cells[2 * party];
				secondLeaning[row + party] = cells[2 * party + 1];
			}
			secondVote.setRidingUndecided(nationwide, cells[2 * PollData::kRidingUndecided]);
			if (conversion) {
				const uint32_t here = (*standing)[static_cast<size_t>(riding)];
				for (int party = 0; party < numParties; ++party)
					figures[party] = cells[2 * party];
				conversion->convert(figures.data(), here, firstDecided + row);
				for (int party = 0; party < numParties; ++party)
					figures[party] = cells[2 * party + 1];
				conversion->convert(figures.data(), here, firstLeaning + row);
			}
			seats.setRidingWinnersRow(nationwide, firstDecided + row, firstLeaning + row);
		}
	}
	setSecondVoteRegions(poll);
	// The first vote's riding undecided are the second vote's, copied with the rest.
	if (converter)
		secondVote.copyAllButRidingFiguresTo(firstVote);
	else
		secondVote.copyTo(firstVote);
}

// The batch's shared counts, measured on the largest country's poll weekday: 72.9 ms with them against
// 202 ms without (process CPU time 103 against 213 ms), 1422.7 M instructions against 1564.5 M (wall
// time: medians of 8 interleaved runs on two pinned processors with the long sweep paused; callgrind,
// the day alone), 2026-12. Without a batch the day's own polls are also finished one at a time
// (canFinishOwnPollsTogether), so the figure holds that too.
Game::PollBatchScope::PollBatchScope(const Game& game) : game(game) {
	if (!literalForms()) game.pollBatch.emplace();
}

Game::PollBatchScope::~PollBatchScope() {
	game.pollBatch.reset();
}

std::vector<std::vector<bool>> Game::ridingsRunningIn(int region) const {
	const Electorate& electorate = country->getElectorate(region);
	std::vector<std::vector<bool>> running;
	for (const auto& player : players)
		running.push_back(electorate.getRidingsRunning(player->getPresident().getPartyName()));
	return running;
}

std::vector<uint32_t> Game::ridingsStandingIn(int region) const {
	std::vector<uint32_t> standing(static_cast<size_t>(std::max(0, country->getNumRidings(region))), 0);
	const std::vector<std::vector<bool>> running = ridingsRunningIn(region);
	for (size_t party = 0; party < running.size(); ++party)
		for (size_t riding = 0; riding < std::min(running[party].size(), standing.size()); ++riding)
			standing[riding] |= running[party][riding] ? 1u << party : 0u;
	return standing;
}

const std::vector<uint32_t>* Game::batchRidingsStanding(int region) const {
	if (!pollBatch || !isValidRegion(region)) return nullptr;
	if (pollBatch->ridingsStanding.empty())
		for (int r = 0; r < numRegions; ++r)
			pollBatch->ridingsStanding.push_back(ridingsStandingIn(r));
	return &pollBatch->ridingsStanding[static_cast<size_t>(region)];
}

void Game::addPollHeadline() {
	if (pollHistory.size() < 2) return;
	const PollData& latest = *pollHistory.back();
	const PollData& before = *pollHistory[pollHistory.size() - 2];
	int previousLeader, leader, leaderFigure, runnerUp, runnerUpFigure;
	if (preferentialVoting) {
		previousLeader = before.getTwoPartyLeader(numRegions);
		leader = latest.getTwoPartyLeader(numRegions);
		leaderFigure = latest.getTwoPartyLeaderPercentage(numRegions);
		runnerUp = latest.getTwoPartyRunnerUp(numRegions);
		runnerUpFigure = latest.getTwoPartyRunnerUpPercentage(numRegions);
	} else {
		previousLeader = before.getPercentagesLeader(0, false, false, 0);
		leader = latest.getPercentagesLeader(0, false, false, 0);
		leaderFigure = latest.getPercentagesLeaderTotal(0, false, false, 0);
		runnerUp = latest.getPercentagesRunnerUp(0, false, false, 0);
		runnerUpFigure = latest.getPercentagesRunnerUpTotal(0, false, false, 0);
	}
	// A race without two parties in it has nobody to write about.
	if (!isValidPlayer(leader) || !isValidPlayer(runnerUp)) return;
	const std::string& leaderName = players[leader]->getPresident().getLastName();
	const std::string& runnerUpName = players[runnerUp]->getPresident().getLastName();
	const int lead = leaderFigure - runnerUpFigure;
	std::string headline;
	int spin = 0;
	if (leader != previousLeader) {
		headline = leaderName + " Takes Lead in Polls!";
		spin = 1;
	} else if (lead <= 2) {
		headline = leaderName + " And " + runnerUpName + " Even In Polls";
	} else if (lead <= 8) {
		headline = leaderName + " Ahead Of " + runnerUpName + " In Polls";
	} else if (lead <= 16) {
		headline = leaderName + " Comfortably Ahead Of " + runnerUpName + " In Polls";
	} else {
		headline = leaderName + " Has Commanding Leads In Polls";
	}
	newsBox->addStory(leader, 0, 3, spin, headline, 0);
}

bool Game::isPollDay() const {
	return dayOfWeek(today) == pollWeekday;
}

void Game::doWeeklyPoll() {
	if (!isPollDay()) return;
	takePoll(false, -1);
	const PollData& latest = *pollHistory.back();
	std::vector<int> readers;
	for (int party = 0; party < getNumPlayers(); ++party)
		if (!players[party]->pollEveryDay || !players[party]->privatePollPaid) readers.push_back(party);
	// Each copy writes only its reader's poll, and a party's commentary reads only its own poll, so
	// the copies may go first, side by side.
	const int copies = static_cast<int>(readers.size());
	poll_threads::forEachItem(copies, poll_threads::threadsFor(latest.getNumRidings(), copies),
	                          [&](int item) { latest.copyTo(players[readers[item]]->getOwnPoll()); });
	for (int party : readers) {
		setPollCommentary(players[party]->getOwnPoll(), party, false);
		setPollCommentary(players[party]->getOwnPoll(), party, true);
	}
	addPollHeadline();
}

void Game::doPrivatePolls() {
	const bool pollDay = isPollDay();
	// A party's poll reads nothing that another's poll, the funds or the command points change, and
	// writes only into the party's own poll. So once each poll's draws are made, in party order, the
	// polls may be finished together on a few threads.
	std::vector<int> due;
	for (int party = 0; pollDay && party < getNumPlayers(); ++party)
		if (players[party]->pollEveryDay && players[party]->privatePollPaid) due.push_back(party);
	const int threads =
	    poll_threads::threadsFor(country->getTotalRidings() * static_cast<int>(due.size()), static_cast<int>(due.size()));
	const bool together = threads > 1 && canFinishOwnPollsTogether(due);
	std::vector<std::vector<RidingRecord>> drawn;
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		PollData& own = player.getOwnPoll();
		if (!pollDay) {
			own.setDaysSinceLastPoll(own.getDaysSinceLastPoll() + 1);
			continue;
		}
		own.setDaysSinceLastPoll(0);
		if (!player.pollEveryDay) {
			player.hasPrivatePoll = 0;
		} else if (player.privatePollPaid) {
			// Paid whatever the funds: running dry is tomorrow's out-of-money step's concern.
			player.getPresident().changeFunds(-kPrivatePollCost * getMoneyScale());
			if (together)
				drawn.push_back(drawPollRows(true));
			else
				takePoll(false, party);
			player.hasPrivatePoll = 1;
		} else {
			player.privatePollPaid = 1;
			player.hasPrivatePoll = 0;
			recountCPUsed();
		}
	}
	if (!together) return;
	poll_threads::forEachItem(static_cast<int>(due.size()), threads, [&](int item) {
		const int party = due[static_cast<size_t>(item)];
		finishPoll(false, party, players[party]->getOwnPoll(), drawn[static_cast<size_t>(item)]);
	});
}

// Finishing the day's own polls together, measured on the largest country's poll weekday: 371 M
// instructions against 1048 M one poll at a time, CPU time 166 ms against 273 ms (callgrind, the day
// alone; process CPU time: medians of interleaved runs on two pinned processors of a busy machine, so
// the milliseconds carry its noise), 2026-12.
bool Game::canFinishOwnPollsTogether(const std::vector<int>& parties) const {
	const int numParties = getNumPlayers();
	if (literalForms() || !pollBatch || parties.size() < 2 || numRegions > PollData::kMaxRegions) return false;
	const int totalRidings = country->getTotalRidings();
	int ridings = 0;
	for (int region = 0; region < numRegions; ++region) {
		const Electorate& electorate = country->getElectorate(region);
		const int count = electorate.getNumRidings();
		if (count < 0 || count > PollData::kMaxRidingsPerRegion || count != country->getNumRidings(region))
			return false;
		ridings += count;
		// The averages are worked out on first reading after a move: here, before any thread reads them.
		electorate.getRegionalShares();
	}
	if (ridings != totalRidings) return false;
	// The first vote converts every riding's row at once, for every party, only where the table lists
	// the game's parties; a party missing from it is reported.
	if (converter && !converter->listsParties(getPartyNames())) return false;
	auto fits = [&](const auto* table) {
		return !table || (table->getNumPlayers() == numParties && table->getNumRegions() == numRegions &&
		                  table->getNumRidings() == totalRidings);
	};
	for (int party : parties) {
		const PollData& own = players[party]->getOwnPoll();
		if (own.getNumPlayers() != numParties || own.getNumRegions() != numRegions ||
		    !fits(own.getPercentages1stVote()) || !fits(own.getPercentages2ndVote()) || !fits(own.getSeats()))
			return false;
	}
	// The tables every poll of the batch shares, gathered once here.
	batchTargetingCounts();
	for (int region = 0; region < numRegions; ++region) {
		batchCandidateStrengths(region);
		batchRidingsStanding(region);
	}
	return true;
}

const PollData* Game::ownPollOf(int player) const {
	return isValidPlayer(player) ? &players[player]->getOwnPoll() : nullptr;
}

LeaderAndRunnerUp Game::rankOwnPollRegion(int region, int player) const {
	const PollData* poll = ownPollOf(player);
	if (!poll) return {};
	const RidingRecord& row = poll->getRegionRow(region);
	return rankLeaderAndRunnerUp(getNumPlayers(), [&row](int party) {
		return row[riding_record::decided(party)] + row[riding_record::leaning(party)];
	});
}

int Game::getRegionLeader(int region, int player) const {
	return rankOwnPollRegion(region, player).leader;
}

int Game::getRegionRunnerUp(int region, int player) const {
	return rankOwnPollRegion(region, player).runnerUp;
}

int Game::getRegionLeadMargin(int region, int player) const {
	const LeaderAndRunnerUp rank = rankOwnPollRegion(region, player);
	if (rank.leader < 0) return 0;
	return rank.leaderFigure - (rank.runnerUp < 0 ? 0 : rank.runnerUpFigure);
}

int Game::getRegionLeaderTwoParty(int region, int player) const {
	const PollData* poll = ownPollOf(player);
	return poll ? poll->getTwoPartyLeader(region) : -1;
}

int Game::getPollShare(int player, int party, int region, bool twoParty, bool secondVote) const {
	const PollData* poll = ownPollOf(player);
	if (!poll) return 0;
	if (twoParty) return poll->getTwoPartyPercentage(party, region);
	const Percentages* percentages = secondVote ? poll->getPercentages2ndVote() : poll->getPercentages1stVote();
	if (!percentages) return 0;
	return region < numRegions ? percentages->getRegionPercentage(region, party)
	                           : percentages->getNationalPercentage(party);
}

PollData* Game::getLatestPublicPoll() const {
	if (pollHistory.empty()) {
		showErrorBox("No poll data", "Game::getLatestPublicPoll");
		return nullptr;
	}
	return pollHistory.back().get();
}
