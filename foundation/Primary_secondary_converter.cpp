/*
 * Turns a list of text lines into a square matrix of shares and multiplies rows of party figures
 * by it. The constructor and load both store their lines in table and call parseTable, which
 * derives the party list, the shares and the widened rows that the conversions read. convert looks
 * up a name and passes on to convertAt, while convertAll works out every listed party in one pass.
 * A table that cannot be parsed raises FileError; an unknown party or a wrong count given to a
 * conversion brings up an error box and yields zeros.
 */
#include "foundation/Primary_secondary_converter.h"

#include "foundation/E_functions_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

PrimarySecondaryConverter::PrimarySecondaryConverter(LineList lines) : table(std::move(lines)) {
	parseTable();
}

// Everything derived is rebuilt from table, so this must run whenever table is replaced; otherwise
// the conversions would go on using the old shares.
void PrimarySecondaryConverter::parseTable() {
	parties.clear();
	shares.clear();
	int first = findLineFrom("@parties", table, -1);
	int end = first < 0 ? -1 : findLineFrom("@end parties", table, first);
	if (first < 0 || end < 0) throw FileError("the table has no \"@parties\" ... \"@end parties\" list");
	parties.assign(table.begin() + first + 1, table.begin() + end);
	const int count = static_cast<int>(parties.size());
	shares.reserve(static_cast<size_t>(count) * count);
	for (const std::string& party : parties) {
		// The search starts after the end marker, so that a party's entry in the list itself is
		// not taken for its block heading. It starts there afresh for each party, so the blocks
		// may stand in any order.
		int heading = indexOfIgnoringCase(table, party, end + 1);
		if (heading < 0) throw FileError("no block for the party \"" + quotedLine(party) + "\"");
		if (heading + count >= static_cast<int>(table.size()))
			throw FileError("the block of \"" + quotedLine(party) + "\" ends before its " +
			                    std::to_string(count) + " shares",
			                "", heading);
		for (int i = 0; i < count; ++i) {
			const int line = heading + 1 + i;
			const double percent = readFloat(table, line);
			// A share is a part of the party's own voters: with every share within 0..100, a
			// riding's converted figure is at most the sum of its parties' poll figures, which a
			// save holds, where a larger share could build a game whose own save is refused.
			if (!(percent >= 0 && percent <= 100))
				throw FileError("the share " + quotedLine(table[static_cast<size_t>(line)]) + " of \"" +
				                    quotedLine(party) + "\" is outside 0..100",
				                "", line);
			// Row by row, the cell at c * count + i is the part of party c's voters that goes to
			// party i.
			shares.push_back(percent * 0.01);
		}
	}
	largestShare = 0;
	for (double share : shares)
		largestShare = std::isfinite(share) ? std::max(largestShare, std::abs(share))
		                                    : std::numeric_limits<double>::infinity();
	wideRows.clear();
	if (static_cast<size_t>(count) <= kWideRow)
		for (int c = 0; c < count; ++c) {
			// Cells past the last party stay zero; convertAll adds them up with the rest but does
			// not copy their sums out.
			std::array<double, kWideRow>& row = wideRows.emplace_back();
			row.fill(0.0);
			std::copy_n(&shares[static_cast<size_t>(c) * count], count, row.begin());
		}
}

int PrimarySecondaryConverter::findParty(const std::string& partyName) const {
	return indexOfIgnoringCase(parties, partyName);
}

double PrimarySecondaryConverter::convert(const std::string& partyName, const double* values,
                                          int count) const {
	const int target = findParty(partyName);
	if (target < 0) {
		showErrorBox("party " + partyName + " is not in the conversion table",
		             "error in PrimarySecondaryConverter::convert");
		return 0;
	}
	return convertAt(target, values, count);
}

// Reads one column of the matrix, one cell from each party's row: with three parties and target 1,
// those are cells 1, 4 and 7.
double PrimarySecondaryConverter::convertAt(int target, const double* values, int count) const {
	const int numParties = static_cast<int>(parties.size());
	if (target < 0 || target >= numParties || count != numParties || values == nullptr) {
		showErrorBox(target < 0 || target >= numParties
		                 ? "party " + std::to_string(target) + " is not in the conversion table"
		                 : "the conversion table lists " + std::to_string(numParties) + " parties, not " +
		                       std::to_string(count),
		             "error in PrimarySecondaryConverter::convert");
		return 0;
	}
	// Summed in party order, as the whole row of results would be.
	double result = 0;
	for (int c = 0; c < numParties; ++c)
		result += values[c] * shares[static_cast<size_t>(c) * numParties + target];
	return result;
}

void PrimarySecondaryConverter::convertAll(const double* values, int count, double* results) const {
	const size_t numParties = parties.size();
	if (results == nullptr || count < 0) return;
	// Clearing before the checks means a refused call still leaves zeros. It also means results
	// must not overlap values, whose figures would be wiped before they are read.
	std::fill(results, results + count, 0.0);
	if (static_cast<size_t>(count) != numParties || values == nullptr) {
		showErrorBox("the conversion table lists " + std::to_string(numParties) + " parties, not " +
		                 std::to_string(count),
		             "error in PrimarySecondaryConverter::convert");
		return;
	}
	// Party c's row adds to every result in turn: each result still sums c = 0, 1, ... as in
	// convertAt, while the results of one row are independent of each other. A small table's sums
	// are held together in a row of fixed width.
	if (!wideRows.empty()) {
		std::array<double, kWideRow> sums{};
		for (size_t c = 0; c < numParties; ++c) {
			const double value = values[c];
			for (size_t target = 0; target < kWideRow; ++target)
				sums[target] += value * wideRows[c][target];
		}
		std::copy_n(sums.begin(), numParties, results);
		return;
	}
	for (size_t c = 0; c < numParties; ++c) {
		const double value = values[c];
		const double* row = &shares[c * numParties];
		for (size_t target = 0; target < numParties; ++target)
			results[target] += value * row[target];
	}
}

bool PrimarySecondaryConverter::listsParties(const LineList& partyNames) const {
	if (partyNames.size() != parties.size()) return false;
	for (size_t i = 0; i < parties.size(); ++i)
		if (!equalsIgnoringCase(parties[i], partyNames[i])) return false;
	return true;
}

void PrimarySecondaryConverter::save(SaveLines lines) const {
	lines.number(table.size());
	lines.append(table.begin(), table.end());
}

// Returns the index of the first line after the table, where the caller goes on reading.
int PrimarySecondaryConverter::load(const SaveText& lines, int index) {
	int count = readIntInRange(lines, index, 0, kSavedFigureLimit, "conversion table line count");
	// The right side is the number of lines after the count's own line: in a save of 50 lines with
	// the count at 9, 40 are left, so a count of 41 is refused.
	if (static_cast<size_t>(count) > lines.size() - static_cast<size_t>(index) - 1)
		throw FileError("conversion table of " + std::to_string(count) + " lines does not fit", "", index);
	table = lines.slice(static_cast<size_t>(index) + 1, static_cast<size_t>(count));
	try {
		parseTable();
	} catch (const FileError& e) {
		// The table's line is named as the save's.
		throw FileError(e.reason(), "", e.line() < 0 ? index : index + 1 + e.line());
	}
	return index + 1 + count;
}
