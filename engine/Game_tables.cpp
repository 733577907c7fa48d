#include "engine/Game.h"

#include "foundation/Party_name_lookup.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr std::string_view kEndFile = "@end file";
constexpr std::string_view kEndProvince = "@end province";
constexpr std::string_view kEndRiding = "@end riding";
// A party's entry in a riding of the ridings data: name, percentage, candidate, strength, spare.
constexpr int kRidingPartyLines = 5;
// A riding's own lines before its party entries: name and population.
constexpr int kRidingHeadLines = 2;

// Whether line is the closing line: most lines the walk below meets are party names, some of a
// closing line's length, so the "@" that opens every closing line is looked at first.
bool is(const std::string& line, std::string_view closing) {
	return !line.empty() && line[0] == '@' && std::string_view(line) == closing;
}

// Strikes from the ridings data, in place, the entries of parties that do not play. The walk follows
// the file's structure; a file cut short keeps whatever it still holds. Lines that stay are moved
// down only once something before them has gone, so a game of every party copies nothing.
void removeAbsentRidingEntries(LineList& ridings, const PartyNameLookup& gameParties) {
	const size_t size = ridings.size();
	size_t i = 0;
	size_t kept = 0;
	auto keep = [&](size_t count) {
		for (size_t end = std::min(size, i + count); i < end; ++i, ++kept)
			if (kept != i)
				ridings[kept] = std::move(ridings[i]);
	};
	while (i < size && !is(ridings[i], kEndFile)) {
		keep(1); // the region's heading
		while (i < size && !is(ridings[i], kEndProvince) && !is(ridings[i], kEndFile)) {
			keep(kRidingHeadLines);
			while (i < size && !is(ridings[i], kEndRiding) && !is(ridings[i], kEndProvince) &&
			       !is(ridings[i], kEndFile)) {
				if (gameParties.contains(ridings[i]))
					keep(kRidingPartyLines);
				else
					i = std::min(size, i + kRidingPartyLines);
			}
			if (i < size && is(ridings[i], kEndRiding))
				keep(1);
		}
		if (i < size && is(ridings[i], kEndProvince))
			keep(1);
	}
	keep(size - i);
	ridings.resize(kept);
}

// Copies the electorate trends without the name and the pair of lines per region block of every
// trend party that does not play; line 0 becomes the number of game parties.
LineList withoutAbsentTrendParties(const LineList& trends, const PartyNameLookup& gameParties, int numGameParties) {
	const int numTrendParties = readInt(trends, 0);
	if (numTrendParties < 0 || numTrendParties + 3 > static_cast<int>(trends.size()))
		throw FileError("the number of trend parties " + std::to_string(numTrendParties) +
		                    " does not fit the file's " + std::to_string(trends.size()) + " lines",
		                "", 0);
	std::vector<bool> absent(numTrendParties);
	for (int t = 0; t < numTrendParties; ++t)
		absent[t] = !gameParties.contains(trends[t + 1]);

	LineList kept;
	kept.reserve(trends.size());
	kept.push_back(std::to_string(numGameParties));
	for (int t = 0; t < numTrendParties; ++t)
		if (!absent[t])
			kept.push_back(trends[t + 1]);
	// The region count and the line after it.
	kept.push_back(trends[numTrendParties + 1]);
	kept.push_back(trends[numTrendParties + 2]);
	// Each region block: a pair of lines per trend party, then the undecided and no-party shares and "@".
	const size_t size = trends.size();
	size_t i = numTrendParties + 3;
	while (i < size) {
		for (int t = 0; t < numTrendParties && i < size; ++t, i += 2)
			for (size_t line = i; line < std::min(size, i + 2); ++line)
				if (!absent[t])
					kept.push_back(trends[line]);
		for (size_t end = std::min(size, i + 3); i < end; ++i)
			kept.push_back(trends[i]);
	}
	return kept;
}
} // namespace

void Game::removeAbsentParties(const LineList& gamePartyNames, LineList& ridingsData, LineList& trends) {
	// Matched without regard to letter case, as the electorate reads the ridings data, so that a
	// scenario writing a party's name in other letters keeps that party's lines.
	const PartyNameLookup gameParties(gamePartyNames);
	trends = withoutAbsentTrendParties(trends, gameParties, static_cast<int>(gamePartyNames.size()));
	removeAbsentRidingEntries(ridingsData, gameParties);
}
