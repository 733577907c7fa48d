#include "engine/Game.h"
#include "engine/Riding_transfers.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Poll_data.h"
#include "foundation/Poll_threads.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {
constexpr int kNumWeights = 6;
constexpr int kLocalWeight = 5;
constexpr int kMaxCloseness = 288;
constexpr int kLikelyLead = 4;
constexpr int kClearLead = 15;
constexpr int kShakeUpMaxPasses = 1000000;
using riding_transfers::kScoreLimit;
// Pair terms and a riding's candidate strength (a 32-bit number) sum exactly in a double while the
// terms lie within 2^40, so there the score is their whole-number sum; terms beyond it put the score
// past kScoreLimit either way.
constexpr int64_t kHeldTermsLimit = int64_t{1} << 40;

using PartyValues = riding_transfers::Shares;
static_assert(Game::kMaxPlayers == riding_transfers::kLanes, "a lane for every party");

// The scores with which parties receive a dropped party's share. The weights are parsed once and the
// five terms that do not depend on the region or riding are worked out once per pair of parties; the
// literal forms work every term out afresh from the weights' text each time, as the scores are defined.
// Measured on the largest country's poll weekday: 371 M instructions with the held scores against
// 413 M reading the text each time (callgrind, the day alone), process CPU time 166 ms against 171 ms
// (medians of 5 interleaved runs on two pinned processors of a busy machine, so the milliseconds
// carry that machine's noise), 2026-12.
class TransferScores {
public:
	explicit TransferScores(const Game& game)
	    : game(game), numParties(game.getNumPlayers()), literal(literalForms()) {
		if (literal) return;
		weights = parseWeights(game);
		for (int receiving = 0; receiving < numParties; ++receiving)
			for (int dropped = 0; dropped < numParties; ++dropped)
				pairTerms[receiving * Game::kMaxPlayers + dropped] =
				    computePairTerms(receiving, dropped, weights);
	}

	int64_t getWeight(int index) const { return literal ? parseWeights(game)[index] : weights[index]; }

	// The receiving party's transfer weight: its truncated score, squared.
	int64_t getTransferWeight(int receiving, int dropped, double localTerm) const {
		const int64_t terms = literal ? computePairTerms(receiving, dropped, parseWeights(game))
		                              : pairTerms[receiving * Game::kMaxPlayers + dropped];
		const double score = std::trunc(static_cast<double>(terms) + localTerm);
		const int64_t held = static_cast<int64_t>(
		    std::clamp(score, -static_cast<double>(kScoreLimit), static_cast<double>(kScoreLimit)));
		return held * held;
	}

	// The pair's terms held within kHeldTermsLimit, for the whole-number form of getTransferWeight.
	int64_t getHeldPairTerms(int receiving, int dropped) const {
		return std::clamp(pairTerms[receiving * Game::kMaxPlayers + dropped], -kHeldTermsLimit,
		                  kHeldTermsLimit);
	}

private:
	// A weight missing from the list or not a number counts as 0.
	static std::array<int64_t, kNumWeights> parseWeights(const Game& game) {
		std::array<int64_t, kNumWeights> parsed{};
		const LineList& lines = game.getPreferenceWeights();
		for (int i = 0; i < kNumWeights && i < static_cast<int>(lines.size()); ++i) {
			try {
				parsed[i] = strToInt(lines[i]);
			} catch (const FileError&) {
				parsed[i] = 0;
			}
		}
		return parsed;
	}

	int64_t computePairTerms(int receiving, int dropped, const std::array<int64_t, kNumWeights>& w) const {
		const Player& party = *game.getPlayer(receiving);
		return w[0] * (party.isCoalitionPartner(dropped) ? 1 : 0) + w[1] * party.getRelations(dropped) +
		       w[2] * party.getPresident().getAttributeSum() + w[3] * party.howEstablished +
		       w[4] * (kMaxCloseness - game.getPlatformDistance(receiving, dropped));
	}

	const Game& game;
	int numParties;
	// Chosen once, so the whole count reads the scores one way.
	bool literal;
	std::array<int64_t, kNumWeights> weights{};
	std::array<int64_t, Game::kMaxPlayers * Game::kMaxPlayers> pairTerms{};
};

enum class StageResult { tooFewParties, noWeights, transferred };

// One transfer stage: the weakest party with a share drops out and its share is dealt out to those
// still standing by their transfer weights. localTerm(party) gives the region's or riding's term.
template <class LocalTerm>
StageResult transferStage(PartyValues& values, int numParties, const TransferScores& scores,
                          LocalTerm localTerm) {
	int dropped = -1;
	int standing = 0;
	for (int party = 0; party < numParties; ++party) {
		if (values[party] <= 0) continue;
		++standing;
		if (dropped == -1 || values[party] < values[dropped]) dropped = party;
	}
	if (standing <= 2) return StageResult::tooFewParties;
	const int share = values[dropped];
	values[dropped] = 0;
	std::array<int64_t, Game::kMaxPlayers> weights{};
	int64_t total = 0;
	for (int party = 0; party < numParties; ++party) {
		if (values[party] <= 0) continue;
		weights[party] = scores.getTransferWeight(party, dropped, localTerm(party));
		total += weights[party];
	}
	if (total == 0) return StageResult::noWeights;
	for (int party = 0; party < numParties; ++party)
		values[party] += static_cast<int>(roundToDecimals(
		    static_cast<double>(share) * static_cast<double>(weights[party]) / static_cast<double>(total),
		    0));
	return StageResult::transferred;
}

template <class LocalTerm>
void transferStages(PartyValues& values, int numParties, int stages, const TransferScores& scores,
                    LocalTerm localTerm) {
	for (int stage = 0; stage < stages; ++stage)
		if (transferStage(values, numParties, scores, localTerm) != StageResult::transferred) return;
}

using riding_transfers::dealtPart;

// The transfer weights of a riding's projection in whole numbers: for each dropped party, every
// receiving party's held pair terms, laid out so that a stage reads one row.
class RidingWeights {
public:
	RidingWeights(const TransferScores& scores, int numParties) {
		for (int dropped = 0; dropped < numParties; ++dropped)
			for (int receiving = 0; receiving < numParties; ++receiving)
				heldTerms[dropped * Game::kMaxPlayers + receiving] =
				    scores.getHeldPairTerms(receiving, dropped);
	}
	const int64_t* row(int dropped) const { return &heldTerms[dropped * Game::kMaxPlayers]; }
	const riding_transfers::HeldTerms& terms() const { return heldTerms; }

private:
	riding_transfers::HeldTerms heldTerms{};
};

// The winner of a set of projected values: the first party with the highest value, when it leads every
// other party by at least lead points; else -1.
int leaderByAtLeast(const PartyValues& values, int numParties, int lead) {
	const LeaderAndRunnerUp rank =
	    rankLeaderAndRunnerUp(numParties, [&values](int party) { return values[party]; });
	return rank.leader != -1 && rank.leaderFigure - rank.runnerUpFigure >= lead ? rank.leader : -1;
}

// Every party's whole-percent share of the riding in the poll after the transfers.
PartyValues projectRiding(const Game& game, int region, int riding, int stages, const PollData& poll,
                          const TransferScores& scores) {
	const int numParties = game.getNumPlayers();
	const Electorate& electorate = game.getCountry().getElectorate(region);
	PartyValues values{};
	PartyValues strengths{};
	for (int party = 0; party < numParties; ++party) {
		values[party] = poll.getRidingPercentage(party, region, riding);
		strengths[party] =
		    electorate.getCandidateStrength(game.getPlayer(party)->getPresident().getPartyName(), riding);
	}
	transferStages(values, numParties, stages, scores,
	               [&strengths](int party) { return static_cast<double>(strengths[party]); });
	return values;
}

// Every riding's candidate strengths of a region, party by party.
std::vector<PartyValues> candidateStrengthRows(const Game& game, int region) {
	const Electorate& electorate = game.getCountry().getElectorate(region);
	const int ridings = electorate.getNumRidings();
	std::vector<PartyValues> strengths(static_cast<size_t>(ridings));
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		const std::vector<int> column =
		    electorate.getCandidateStrengths(game.getPlayer(party)->getPresident().getPartyName());
		for (int riding = 0; riding < ridings; ++riding)
			strengths[riding][party] = column[riding];
	}
	return strengths;
}

// The first of a region's riding rows of cells in the poll, which lie one after another, when the
// poll holds every party's cells and the region's ridings all fit its table; else null, having
// reported nothing.
const int16_t* regionRidingCells(const PollData& poll, int region, int ridings, int numParties) {
	if (ridings <= 0 || ridings > PollData::kMaxRidingsPerRegion || poll.getNumPlayers() < numParties ||
	    region < 0 || region >= poll.getNumRegions())
		return nullptr;
	return poll.getRidingCells(region, 0);
}

// Every riding's projection of a region from its rows of cells, one row of shares each (sized by the
// caller), with the strengths and weights read before: nothing here reports, draws, allocates or
// reads shared state that anything changes, so regions may be projected on several threads at once.
void projectRidingCells(const int16_t* cells, int numParties, int stages, const std::vector<PartyValues>& strengths,
                        const RidingWeights& weights, std::vector<PartyValues>& shares) {
	for (size_t riding = 0; riding < shares.size(); ++riding, cells += PollData::kRidingCells) {
		PartyValues& values = shares[riding];
		for (int party = 0; party < numParties; ++party)
			values[party] = cells[2 * party] + cells[2 * party + 1];
	}
	riding_transfers::transferRidings(shares.data(), strengths.data(), shares.size(), numParties, stages,
	                                  weights.terms());
}

// Every riding's projection of a region: the literal form projects each riding as projectRiding does;
// the faster form reads the candidates' strengths once for the region and works in whole numbers.
// A day's poll projects its ridings from the table of cells and comes here only for ridings outside
// it; what asks here is the main window's preferential panel. Measured on the largest country, that
// panel's counts for one region (each of 16 parties' projected ridings won): 0.91 ms against 3.85 ms
// riding by riding, 16.1 M instructions against 46.2 M (process CPU time: medians of 8 interleaved
// runs on two pinned processors with the long sweep paused; callgrind, the counts alone), 2026-12.
std::vector<PartyValues> projectRegionRidings(const Game& game, int region, int stages, const PollData& poll,
                                              const TransferScores& scores,
                                              const RidingWeights* sharedWeights = nullptr,
                                              const std::vector<PartyValues>* sharedStrengths = nullptr) {
	const int numParties = game.getNumPlayers();
	const Electorate& electorate = game.getCountry().getElectorate(region);
	const int ridings = electorate.getNumRidings();
	std::vector<PartyValues> shares(static_cast<size_t>(ridings));
	if (literalForms()) {
		for (int riding = 0; riding < ridings; ++riding)
			shares[riding] = projectRiding(game, region, riding, stages, poll, scores);
		return shares;
	}
	// The weights hang on the scores alone: a caller projecting every region passes them in once.
	const std::optional<RidingWeights> ownWeights =
	    sharedWeights ? std::nullopt : std::optional<RidingWeights>(std::in_place, scores, numParties);
	const RidingWeights& weights = sharedWeights ? *sharedWeights : *ownWeights;
	// So do the strengths, within one day's polls.
	const std::vector<PartyValues> ownStrengths =
	    sharedStrengths ? std::vector<PartyValues>() : candidateStrengthRows(game, region);
	const std::vector<PartyValues>& strengths = sharedStrengths ? *sharedStrengths : ownStrengths;
	const bool rows = poll.getNumPlayers() >= numParties;
	if (const int16_t* cells = regionRidingCells(poll, region, ridings, numParties)) {
		projectRidingCells(cells, numParties, stages, strengths, weights, shares);
		return shares;
	}
	for (int riding = 0; riding < ridings; ++riding) {
		PartyValues& values = shares[riding];
		// getRidingPercentage of every party, read from the riding's row of cells.
		if (const int16_t* cells = rows ? poll.getRidingCells(region, riding) : nullptr) {
			for (int party = 0; party < numParties; ++party)
				values[party] = cells[2 * party] + cells[2 * party + 1];
		} else {
			for (int party = 0; party < numParties; ++party)
				values[party] = poll.getRidingPercentage(party, region, riding);
		}
		riding_transfers::transferStages(values, strengths[riding].data(), numParties, stages, weights.terms());
	}
	return shares;
}

// The share of a party's ridings whose targeting is complete.
float targetedShareOf(int64_t complete, int64_t ridings) {
	// A region without ridings has nothing targeted rather than a share divided by zero.
	if (ridings == 0) return 0;
	return static_cast<float>(complete) / static_cast<float>(ridings);
}

// A local term of the count is its weight times a candidate's strength. Held within this bound it is
// exact in a double, and the pair terms held within kHeldTermsLimit still put a score beyond
// kScoreLimit wherever the unheld ones do.
constexpr int64_t kHeldLocalLimit = int64_t{1} << 32;

// Every riding's local terms of the count in a region, per party, and whether all of a riding's are
// held within kHeldLocalLimit.
struct CountLocalTerms {
	std::vector<std::array<int64_t, Game::kMaxPlayers>> terms;
	std::vector<char> held;
};

CountLocalTerms countLocalTerms(const Game& game, int region, int64_t localWeight) {
	const Electorate& electorate = game.getCountry().getElectorate(region);
	const size_t ridings = static_cast<size_t>(electorate.getNumRidings());
	CountLocalTerms local{std::vector<std::array<int64_t, Game::kMaxPlayers>>(ridings), std::vector<char>(ridings, 1)};
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		const std::vector<int> column =
		    electorate.getCandidateStrengths(game.getPlayer(party)->getPresident().getPartyName());
		for (size_t riding = 0; riding < ridings; ++riding) {
			int64_t& term = local.terms[riding][party];
			if (__builtin_mul_overflow(localWeight, int64_t{column[riding]}, &term) || term < -kHeldLocalLimit ||
			    term > kHeldLocalLimit)
				local.held[riding] = 0;
		}
	}
	return local;
}

// The count's transfers in one riding, in whole numbers over the standing parties: the weakest
// party drops and its share is dealt out, until a party holds a majority, two or fewer parties stand
// or no party left has a weight. Returns false, having changed nothing, when the local terms are
// not held; the caller then transfers the literal way.
bool transferCountedRiding(int32_t* shares, const CountLocalTerms& local, int riding, int numParties,
                           const RidingWeights& weights) {
	if (static_cast<size_t>(riding) >= local.held.size() || !local.held[riding]) return false;
	const std::array<int64_t, Game::kMaxPlayers>& localTerms = local.terms[riding];
	std::array<int, Game::kMaxPlayers> standing{};
	int count = 0;
	for (int party = 0; party < numParties; ++party)
		if (shares[party] > 0) standing[count++] = party;
	std::array<int64_t, Game::kMaxPlayers> stageWeights{};
	for (int round = 0; round < numParties && count > 2; ++round) {
		if (std::any_of(shares, shares + numParties, [](int32_t s) { return s > 500; })) break;
		int weakest = 0;
		for (int i = 1; i < count; ++i)
			weakest = shares[standing[i]] < shares[standing[weakest]] ? i : weakest;
		const int dropped = standing[weakest];
		const int share = shares[dropped];
		shares[dropped] = 0;
		for (int i = weakest + 1; i < count; ++i)
			standing[i - 1] = standing[i];
		--count;
		const int64_t* terms = weights.row(dropped);
		int64_t total = 0;
		for (int i = 0; i < count; ++i) {
			const int party = standing[i];
			stageWeights[i] = riding_transfers::transferWeight(terms[party], localTerms[party]);
			total += stageWeights[i];
		}
		// The dropped share is lost with nobody to receive it, and the count moves on.
		if (total == 0) break;
		const double dealt = static_cast<double>(share);
		const double outOf = static_cast<double>(total);
		const double reciprocal = 1.0 / outOf;
		for (int i = 0; i < count; ++i)
			shares[standing[i]] += dealtPart(dealt * static_cast<double>(stageWeights[i]), outOf, reciprocal);
	}
	return true;
}

bool isRidingOfRegion(const Game& game, int region, int riding) {
	return game.isValidRegion(region) && riding >= 0 &&
	       riding <
	           std::min(game.getCountry().getElectorate(region).getNumRidings(), Game::kMaxRidingsPerRegion);
}
} // namespace

int Game::getPreferentialShare(int party, int region, int stages, const PollData& poll) const {
	if (!isValidPlayer(party) || region < 0 || region > numRegions) {
		showErrorBox("party " + std::to_string(party) + " or region " + std::to_string(region) +
		                 " out of range",
		             "error in Game::getPreferentialShare");
		return 0;
	}
	const TransferScores scores(*this);
	const double localWeight = static_cast<double>(scores.getWeight(kLocalWeight));
	PartyValues values{};
	for (int p = 0; p < getNumPlayers(); ++p)
		values[p] = poll.getRegionPercentage(p, region);
	transferStages(values, getNumPlayers(), stages, scores,
	               [&](int p) { return localWeight * static_cast<double>(getTargetedShare(p, region)); });
	return values[party];
}

int Game::getPreferentialRidingShare(int party, int region, int stages, int riding,
                                     const PollData& poll) const {
	if (!isValidPlayer(party) || !isRidingOfRegion(*this, region, riding)) {
		showErrorBox("party " + std::to_string(party) + ", region " + std::to_string(region) + " or riding " +
		                 std::to_string(riding) + " out of range",
		             "error in Game::getPreferentialRidingShare");
		return 0;
	}
	return projectRiding(*this, region, riding, stages, poll, TransferScores(*this))[party];
}

std::vector<std::array<int, Game::kMaxPlayers>> Game::getPreferentialRidingShares(int region, int stages,
                                                                                  const PollData& poll) const {
	if (!isValidRegion(region)) return {};
	return projectRegionRidings(*this, region, stages, poll, TransferScores(*this));
}

// Measured on the largest country's poll weekday: 72.9 ms with the whole poll projected at once
// against 616 ms region by region and party by party (process CPU time 103 against 1133 ms), 1422.7 M
// instructions against 11782 M (wall time: medians of 8 interleaved runs on two pinned processors
// with the long sweep paused; callgrind, the day alone), 2026-12.
Game::PreferentialProjection Game::getPreferentialProjection(int stages, const PollData& poll) const {
	const int numParties = getNumPlayers();
	PreferentialProjection projection;
	projection.regions.resize(static_cast<size_t>(numRegions) + 1);
	projection.ridings.resize(static_cast<size_t>(numRegions));
	if (literalForms()) {
		for (int region = 0; region <= numRegions; ++region) {
			for (int party = 0; party < numParties; ++party)
				projection.regions[region][party] = getPreferentialShare(party, region, stages, poll);
			if (region < numRegions)
				projection.ridings[region] = getPreferentialRidingShares(region, stages, poll);
		}
		return projection;
	}
	const TransferScores scores(*this);
	// The targeted shares of getTargetedShare, every party's ridings counted once for the whole poll,
	// or once for all of a day's polls.
	std::vector<int64_t> ownComplete, ownRidings;
	const PollBatch* batch = batchTargetingCounts();
	if (!batch) countTargetingComplete(ownComplete, ownRidings);
	const std::vector<int64_t>& complete = batch ? batch->targetingComplete : ownComplete;
	const std::vector<int64_t>& ridings = batch ? batch->targetingRidings : ownRidings;
	const double localWeight = static_cast<double>(scores.getWeight(kLocalWeight));
	const RidingWeights weights(scores, numParties);
	for (int region = 0; region <= numRegions; ++region) {
		std::array<int, kMaxPlayers>& values = projection.regions[region];
		std::array<double, kMaxPlayers> localTerms{};
		for (int party = 0; party < numParties; ++party) {
			values[party] = poll.getRegionPercentage(party, region);
			localTerms[party] =
			    localWeight *
			    static_cast<double>(targetedShareOf(complete[region * kMaxPlayers + party], ridings[region]));
		}
		transferStages(values, numParties, stages, scores,
		               [&localTerms](int party) { return localTerms[party]; });
	}

	// The ridings: where every region's cells lie in the table, the regions are projected on a few
	// threads, everything they read gathered first; otherwise region by region as a region alone is.
	std::vector<const int16_t*> cells(static_cast<size_t>(numRegions));
	std::vector<const std::vector<PartyValues>*> strengths(static_cast<size_t>(numRegions));
	std::vector<std::vector<PartyValues>> ownStrengths(batchCandidateStrengths(0) ? 0 : numRegions);
	bool inTable = true;
	int totalRidings = 0;
	for (int region = 0; region < numRegions && inTable; ++region) {
		const int count = country->getElectorate(region).getNumRidings();
		cells[region] = regionRidingCells(poll, region, count, numParties);
		inTable = cells[region] != nullptr || count == 0;
		if (const auto* shared = batchCandidateStrengths(region)) {
			strengths[region] = shared;
		} else {
			ownStrengths[region] = candidateStrengthRows(*this, region);
			strengths[region] = &ownStrengths[region];
		}
		projection.ridings[region].resize(static_cast<size_t>(count));
		totalRidings += count;
	}
	if (!inTable) {
		for (int region = 0; region < numRegions; ++region)
			projection.ridings[region] = projectRegionRidings(*this, region, stages, poll, scores, &weights,
			                                                  batchCandidateStrengths(region));
		return projection;
	}
	poll_threads::forEachItem(numRegions, poll_threads::threadsFor(totalRidings, numRegions), [&](int region) {
		projectRidingCells(cells[region], numParties, stages, *strengths[region], weights,
		                   projection.ridings[region]);
	});
	return projection;
}

void Game::countTargetingComplete(std::vector<int64_t>& complete, std::vector<int64_t>& ridings) const {
	const size_t rows = static_cast<size_t>(numRegions) + 1;
	complete.assign(rows * kMaxPlayers, 0);
	ridings.assign(rows, 0);
	for (int region = 0; region < numRegions; ++region) {
		const int count = std::min(country->getElectorate(region).getNumRidings(), kMaxRidingsPerRegion);
		ridings[region] = count;
		ridings[numRegions] += count;
		for (int party = 0; party < getNumPlayers(); ++party) {
			const HQ& hq = players[party]->getHQ();
			int64_t targeted = 0;
			for (int riding = 0; riding < count; ++riding)
				targeted += hq.isTargetingComplete(region, riding) ? 1 : 0;
			complete[region * kMaxPlayers + party] = targeted;
			complete[numRegions * kMaxPlayers + party] += targeted;
		}
	}
}

const Game::PollBatch* Game::batchTargetingCounts() const {
	if (!pollBatch) return nullptr;
	if (pollBatch->targetingRidings.empty())
		countTargetingComplete(pollBatch->targetingComplete, pollBatch->targetingRidings);
	return &*pollBatch;
}

const std::vector<std::array<int, Game::kMaxPlayers>>* Game::batchCandidateStrengths(int region) const {
	if (!pollBatch || !isValidRegion(region)) return nullptr;
	if (pollBatch->candidateStrengths.empty())
		for (int r = 0; r < numRegions; ++r)
			pollBatch->candidateStrengths.push_back(candidateStrengthRows(*this, r));
	return &pollBatch->candidateStrengths[static_cast<size_t>(region)];
}

int Game::transferRidingVotes(int region, int riding) {
	if (!isRidingOfRegion(*this, region, riding) || ridingResultShares.empty()) {
		showErrorBox("region " + std::to_string(region) + " or riding " + std::to_string(riding) +
		                 " out of range",
		             "error in Game::transferRidingVotes");
		return 0;
	}
	const int numParties = getNumPlayers();
	const TransferScores scores(*this);
	const double localWeight = static_cast<double>(scores.getWeight(kLocalWeight));
	const Electorate& electorate = country->getElectorate(region);
	PartyValues shares{};
	for (int party = 0; party < numParties; ++party)
		shares[party] = ridingResultShares[ridingCell(region, riding, party)];
	const StageResult result = transferStage(shares, numParties, scores, [&](int party) {
		return localWeight *
		       electorate.getCandidateStrength(players[party]->getPresident().getPartyName(), riding);
	});
	int withShare = 0;
	for (int party = 0; party < numParties; ++party) {
		if (result != StageResult::tooFewParties)
			ridingResultShares[ridingCell(region, riding, party)] = shares[party];
		withShare += shares[party] > 0 ? 1 : 0;
	}
	return result == StageResult::noWeights ? 0 : withShare;
}

void Game::runPreferentialTransfers() {
	const int parties = getNumPlayers();
	// The whole-number form holds the scores once for the count and each region's candidate strengths
	// once; the literal form rereads both for every transfer of every riding. Measured on the largest
	// country's count two weeks into the campaign: 31 ms against 4146 ms, 292 M instructions against
	// 37833 M (process CPU time: medians of 8 interleaved runs on two pinned processors with the long
	// sweep paused; callgrind, the count alone), 2026-12.
	std::optional<TransferScores> scores;
	std::optional<RidingWeights> weights;
	int64_t localWeight = 0;
	if (!literalForms()) {
		scores.emplace(*this);
		weights.emplace(*scores, parties);
		localWeight = scores->getWeight(kLocalWeight);
	}
	for (int region = 0; region < numRegions; ++region) {
		const int ridings = std::min(country->getNumRidingsInRegion(region), kMaxRidingsPerRegion);
		CountLocalTerms local;
		if (weights) local = countLocalTerms(*this, region, localWeight);
		for (int riding = 0; riding < ridings; ++riding) {
			int32_t* shares = &ridingResultShares[ridingCell(region, riding, 0)];
			if (weights && transferCountedRiding(shares, local, riding, parties, *weights))
				continue;
			auto hasMajority = [&] { return std::any_of(shares, shares + parties, [](int32_t s) { return s > 500; }); };
			// Each transfer drops a party, so a riding needs at most one round per party; the bound
			// also ends a transfer that reports parties left without dropping any.
			for (int round = 0; round < parties && !hasMajority(); ++round)
				if (transferRidingVotes(region, riding) <= 2) break;
		}
	}
}

void Game::setRidingResultShare(int region, int riding, int party, int share) {
	if (!isRidingOfRegion(*this, region, riding) || !isValidPlayer(party) || ridingResultShares.empty()) {
		showErrorBox("region " + std::to_string(region) + ", riding " + std::to_string(riding) +
		                 " or party " + std::to_string(party) + " out of range",
		             "error in Game::setRidingResultShare");
		return;
	}
	ridingResultShares[ridingCell(region, riding, party)] = share;
}

float Game::getTargetedShare(int party, int region) const {
	if (!isValidPlayer(party) || region < 0 || region > numRegions) return 0;
	const HQ& hq = players[party]->getHQ();
	const int first = region == numRegions ? 0 : region;
	const int last = region == numRegions ? numRegions : region + 1;
	int64_t complete = 0, ridings = 0;
	for (int r = first; r < last; ++r) {
		const int count = std::min(country->getElectorate(r).getNumRidings(), kMaxRidingsPerRegion);
		for (int riding = 0; riding < count; ++riding)
			complete += hq.isTargetingComplete(r, riding) ? 1 : 0;
		ridings += count;
	}
	return targetedShareOf(complete, ridings);
}

void Game::shakeUpPercentageArray(RidingRecord& record, int lowestCell, int highestCell, int amplitude,
                                  bool keepSum, int region) {
	const char* caller = "error in Game::shakeUpPercentageArray";
	if (region < 0 || region > numRegions || lowestCell < 0 || highestCell >= riding_record::kCells ||
	    lowestCell > highestCell) {
		showErrorBox("region " + std::to_string(region) + " or cells " + std::to_string(lowestCell) + ".." +
		                 std::to_string(highestCell) + " out of range",
		             caller);
		return;
	}
	// Which cells take part: the decided and leaning cells of the parties that run in the region, and
	// the undecided cell.
	std::array<bool, riding_record::kCells> inPlay{};
	inPlay[riding_record::kUndecided] = true;
	if (pollBatch && pollBatch->partiesRunning.empty())
		for (int row = 0; row <= numRegions; ++row)
			pollBatch->partiesRunning.push_back(partiesRunningIn(row));
	const std::array<bool, kMaxPlayers> running =
	    pollBatch ? pollBatch->partiesRunning[static_cast<size_t>(region)] : partiesRunningIn(region);
	for (int party = 0; party < getNumPlayers(); ++party)
		inPlay[riding_record::decided(party)] = inPlay[riding_record::leaning(party)] = running[party];
	auto sumInPlay = [&]() {
		int64_t sum = 0;
		for (int cell = 0; cell < riding_record::kCells; ++cell)
			sum += inPlay[cell] ? record[cell] : 0;
		return sum;
	};
	const int64_t target = sumInPlay();
	auto shake = [amplitude](int32_t& cell) {
		cell = std::max(0, plusOrMinusRandom(cell, amplitude, true, true));
	};
	for (int party = 0; party < getNumPlayers(); ++party) {
		if (!inPlay[riding_record::decided(party)]) continue;
		shake(record[riding_record::decided(party)]);
		shake(record[riding_record::leaning(party)]);
	}
	shake(record[riding_record::kUndecided]);
	if (!keepSum) return;

	int64_t sum = sumInPlay();
	// The poll balances its rows over every cell in play, so a pass always finds a cell that can move;
	// only a narrower range runs out its passes.
	for (int pass = 0; pass < kShakeUpMaxPasses && sum != target; ++pass) {
		const int cell = lowestCell + random(highestCell - lowestCell + 1);
		if (!inPlay[cell]) continue;
		if (sum < target) {
			++record[cell];
			++sum;
		} else if (record[cell] > 0) {
			--record[cell];
			--sum;
		}
	}
	if (sum != target && shakeUpFaultReportedOn != today) {
		// One report a day: the poll shakes up every row, and one stuck row is enough to know of.
		shakeUpFaultReportedOn = today;
		showErrorBox("sum not kept constant in Game::shakeUpPercentageArray function", "error");
	}
}

std::array<bool, Game::kMaxPlayers> Game::partiesRunningIn(int region) const {
	std::array<bool, kMaxPlayers> running{};
	// The nation's row counts a party that runs in any region.
	const int firstRegion = region == numRegions ? 0 : region;
	const int endRegion = region == numRegions ? numRegions : region + 1;
	for (int party = 0; party < getNumPlayers(); ++party) {
		const std::string& name = players[party]->getPresident().getPartyName();
		bool runs = false;
		for (int r = firstRegion; r < endRegion && !runs; ++r)
			runs = country->getElectorate(r).getNumRidingsRunning(name) > 0;
		running[party] = runs;
	}
	return running;
}

int Game::getProjectedRidingWinnerClear(int region, int riding, int viewer) const {
	return projectedRidingWinner(region, riding, viewer, kClearLead);
}

int Game::getProjectedRidingWinner(int region, int riding, int viewer) const {
	return projectedRidingWinner(region, riding, viewer, kLikelyLead);
}

int Game::projectedRidingWinner(int region, int riding, int viewer, int lead) const {
	if (!isValidPlayer(viewer) || !isRidingOfRegion(*this, region, riding)) {
		showErrorBox("viewer " + std::to_string(viewer) + ", region " + std::to_string(region) +
		                 " or riding " + std::to_string(riding) + " out of range",
		             "error in Game::getProjectedRidingWinner");
		return -1;
	}
	const int numParties = getNumPlayers();
	const PollData& poll = players[viewer]->getOwnPoll();
	PartyValues values{};
	for (int party = 0; party < numParties; ++party)
		values[party] = getPreferentialRidingShare(party, region, numParties - 2, riding, poll);
	return leaderByAtLeast(values, numParties, lead);
}

int Game::getNumProjectedRidingsWon(int region, int viewer, int party) const {
	if (!isValidRegion(region)) return 0;
	const std::vector<int> winners = getProjectedRidingWinners(region, viewer);
	return static_cast<int>(std::count(winners.begin(), winners.end(), party));
}

// The region projected at once rather than riding by riding and party by party: measured on the
// largest country, the main window's preferential panel's counts for one region (each of 16 parties'
// projected ridings won) 0.91 ms against 1007 ms, 16.1 M instructions against 12098 M (process CPU
// time: medians of 8 interleaved runs on two pinned processors with the long sweep paused; callgrind,
// the counts alone), 2026-12.
std::vector<int> Game::getProjectedRidingWinners(int region, int viewer) const {
	const int ridings = std::min(country->getElectorate(region).getNumRidings(), kMaxRidingsPerRegion);
	std::vector<int> winners(static_cast<size_t>(ridings), -1);
	if (!isValidPlayer(viewer)) return winners;
	if (literalForms()) {
		for (int riding = 0; riding < ridings; ++riding)
			winners[riding] = getProjectedRidingWinner(region, riding, viewer);
		return winners;
	}
	const int numParties = getNumPlayers();
	// One set of scores serves every riding of the region: nothing they hold changes between ridings.
	const std::vector<PartyValues> projected = projectRegionRidings(
	    *this, region, numParties - 2, players[viewer]->getOwnPoll(), TransferScores(*this));
	for (int riding = 0; riding < ridings; ++riding)
		winners[riding] = leaderByAtLeast(projected[riding], numParties, kLikelyLead);
	return winners;
}

void Game::getRegionLeaders(int region, const std::vector<int>& values, int viewer, bool projection,
                            std::vector<int>& flags) const {
	const int numParties = getNumPlayers();
	flags.assign(static_cast<size_t>(numParties), 0);
	if (!isValidRegion(region)) {
		showErrorBox("region " + std::to_string(region) + " out of range", "error in Game::getRegionLeaders");
		return;
	}
	// A values list shorter than the parties reads 0 for the missing ones.
	PartyValues percentages{};
	std::copy_n(values.begin(), std::min<size_t>(values.size(), percentages.size()), percentages.begin());
	const Electorate& electorate = country->getElectorate(region);
	int best = -1;
	for (int party = 0; party < numParties; ++party) {
		int count;
		if (!projection)
			count = electorate.getNumRidingsLeading(percentages.data(), party, numParties);
		else
			count = getNumProjectedRidingsWon(region, viewer, party);
		if (count > best) {
			std::fill(flags.begin(), flags.end(), 0);
			best = count;
		}
		if (count == best) flags[party] = 1;
	}
}

bool Game::hasDifferentEntries(const LineList& lines) {
	for (const std::string& line : lines)
		if (line != lines.front()) return true;
	return false;
}
