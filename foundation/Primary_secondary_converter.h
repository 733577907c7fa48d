#pragma once
// The scenario's table of how each party's supporters split their other vote among the parties:
// given one figure per party, it gives a party's figure after the split. Polls use it to derive
// first-vote figures from their own.

#include "foundation/Line_list.h"

#include <array>
#include <string>
#include <vector>

class PrimarySecondaryConverter {
public:
	// Bare: no table; used right before load().
	PrimarySecondaryConverter() = default;
	// Keeps the table. Raises FileError when the table cannot be used: no party list, a party
	// without its block, a block cut short, or a share that is
	// not a number from 0 to 100.
	explicit PrimarySecondaryConverter(LineList table);

	// The figure of the named party after the split: the sum over every party c of
	// values[c] x c's share toward it / 100. values holds one figure per listed party, in the
	// table's order. A party not in the table, or a count that is not the table's, is reported
	// and gives 0.
	double convert(const std::string& partyName, const double* values, int count) const;
	// The same for the party at the table's index, for callers converting many figures of one
	// party: they look the party up once.
	double convertAt(int partyIndex, const double* values, int count) const;
	// convertAt of every listed party at once into results (count figures), each summed in the same
	// order, so each equals its convertAt to the last bit. A count that is not the table's is
	// reported and gives 0 for every party.
	void convertAll(const double* values, int count, double* results) const;
	// The largest share by size, as a fraction (infinite where a share is not a finite number): a
	// bound on how far a row of figures can convert.
	double getLargestShare() const { return largestShare; }
	// The table's index of the named party (case does not matter); -1 when it is not listed.
	int getPartyIndex(const std::string& partyName) const { return findParty(partyName); }

	// Whether the table lists exactly these parties, in this order (case does not matter).
	bool listsParties(const LineList& partyNames) const;
	const LineList& getTable() const { return table; }

	// Save to and load from save lines: the line count, then the table unchanged.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const PrimarySecondaryConverter& other) const { return table == other.table; }

private:
	void parseTable();
	int findParty(const std::string& partyName) const;

	LineList table;
	// Parsed once from the table: the listed parties and, row by row, each one's shares already
	// multiplied by 0.01.
	LineList parties;
	std::vector<double> shares;
	double largestShare = 0;
	// The same rows widened with zeros to kWideRow shares, for convertAll on a table of no more
	// parties; empty for a larger table.
	static constexpr size_t kWideRow = 16;
	std::vector<std::array<double, kWideRow>> wideRows;
};
