// The electorate at the largest size the game allows (70 regions of 110 ridings, 16 parties):
// building it from scenario lines, moving voters in every riding, copying a poll snapshot and
// counting seats. These are the yardsticks the daily steps and polls are held to.
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "tests/support/Country_lines.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kRegions = 70;
constexpr int kRidingsPerRegion = 110;
constexpr int kParties = 16;
constexpr int kRidings = kRegions * kRidingsPerRegion;

const CountryLines& maxLines() {
	static const CountryLines lines(kRegions, kRidingsPerRegion, kParties);
	return lines;
}

std::vector<int32_t> ridingsPerRegion() {
	return std::vector<int32_t>(kRegions, kRidingsPerRegion);
}

// First-vote figures spread so that most ridings have a clear winner and some a tie.
Percentages maxPercentages() {
	std::vector<int32_t> voters(kRidings, 5000);
	std::vector<int32_t> perRegion = ridingsPerRegion();
	Percentages figures(kRidings, kRegions, kParties, voters.data(), perRegion.data());
	for (int riding = 0; riding < kRidings; ++riding)
		for (int party = 0; party < kParties; ++party) {
			figures.setRidingDecided(riding, party, (riding * 7 + party * 13) % 31);
			figures.setRidingLeaning(riding, party, party % 3);
		}
	for (int region = 0; region < kRegions; ++region)
		for (int party = 0; party < kParties; ++party)
			figures.setRegionDecided(region, party, party + region % 5);
	return figures;
}

// A snapshot as a poll leaves it: every table filled, its percentages and seats present.
PollData maxPoll() {
	PollData poll(kParties, kRegions, kRidings);
	for (int region = 0; region <= kRegions; ++region) {
		RidingRecord row{};
		for (int cell = 0; cell < riding_record::kCells; ++cell)
			row[static_cast<size_t>(cell)] = cell + region;
		poll.setRegionRow(region, row);
		poll.setRegionRowChange(region, row);
		poll.setTwoPartyRow(region, row);
		poll.setTwoPartyRowChange(region, row);
	}
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidingsPerRegion; ++riding)
			for (int slot = 0; slot < PollData::kRidingSlots; ++slot) {
				poll.setRidingCell(region, riding, slot, 0, (region + riding + slot) % 50);
				poll.setTwoPartyRidingCell(region, riding, slot, 0, (region + slot) % 50);
			}
	auto first = std::make_unique<Percentages>(maxPercentages());
	std::vector<int32_t> perRegion = ridingsPerRegion();
	auto seats = std::make_unique<Seats>(kParties, kRidings, kRegions, perRegion.data());
	seats->setRidingWinners(*first);
	poll.setPercentages2ndVote(std::make_unique<Percentages>(*first));
	poll.setPercentages1stVote(std::move(first));
	poll.setSeats(std::move(seats));
	return poll;
}
} // namespace

static void BM_BuildMaxCountry(benchmark::State& state) {
	const CountryLines& lines = maxLines();
	for (auto _ : state) {
		seedRandom(7);
		Country country = lines.build();
		benchmark::DoNotOptimize(country.getTotalRidings());
	}
}
BENCHMARK(BM_BuildMaxCountry)->Unit(benchmark::kMillisecond);

// Every riding: each party wins a step from the undecided, one from its neighbour and gives one
// back; then every region's averages are read, as the next step of a day would.
static void BM_VoterMovesOverEveryRiding(benchmark::State& state) {
	seedRandom(7);
	Country country = maxLines().build();
	for (auto _ : state) {
		for (int region = 0; region < country.getNumRegions(); ++region) {
			Electorate& electorate = country.getElectorate(region);
			for (int riding = 0; riding < electorate.getNumRidings(); ++riding)
				for (int party = 0; party < kParties; ++party) {
					electorate.moveUndecidedToParty(party, 1, riding);
					electorate.moveBetweenParties(party, (party + 1) % kParties, 1, riding);
					electorate.moveToUndecided(party, 1, riding);
				}
		}
		int support = 0;
		for (int region = 0; region < country.getNumRegions(); ++region)
			support += country.getRegionalSupport(0, region);
		benchmark::DoNotOptimize(support);
	}
	state.counters["moves"] =
	    benchmark::Counter(3.0 * kRidings * kParties, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_VoterMovesOverEveryRiding)->Unit(benchmark::kMillisecond);

static void BM_PollSnapshotCopy(benchmark::State& state) {
	const PollData source = maxPoll();
	PollData target(kParties, kRegions, kRidings);
	for (auto _ : state) {
		source.copyTo(target);
		benchmark::DoNotOptimize(target.getRidingCell(69, 109, 0, 0));
	}
}
BENCHMARK(BM_PollSnapshotCopy)->Unit(benchmark::kMicrosecond);

// A copy into a snapshot that has no percentages or seats yet, as a new public poll starts.
static void BM_PollSnapshotCopyIntoNew(benchmark::State& state) {
	const PollData source = maxPoll();
	for (auto _ : state) {
		PollData target(kParties, kRegions, kRidings);
		source.copyTo(target);
		benchmark::DoNotOptimize(target.getSeats());
	}
}
BENCHMARK(BM_PollSnapshotCopyIntoNew)->Unit(benchmark::kMicrosecond);

static void BM_CountSeats(benchmark::State& state) {
	const Percentages figures = maxPercentages();
	std::vector<int32_t> perRegion = ridingsPerRegion();
	Seats seats(kParties, kRidings, kRegions, perRegion.data());
	for (auto _ : state) {
		seats.setRidingWinners(figures);
		benchmark::DoNotOptimize(seats.getSeatsByNation(0));
	}
}
BENCHMARK(BM_CountSeats)->Unit(benchmark::kMicrosecond);
