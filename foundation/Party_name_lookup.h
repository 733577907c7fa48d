#pragma once
// Which of a game's parties a line of the ridings data names, for the walks over that file: the
// largest scenario has some 120,000 party entries, each to be matched against sixteen names.

#include "foundation/Line_list.h"
#include "foundation/Quilmo_general_functions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>

class PartyNameLookup {
public:
	// The list must outlive the lookup.
	explicit PartyNameLookup(const LineList& partyNames) : names(partyNames) {
		for (size_t p = 0; p < names.size() && p < kMostNames; ++p)
			ofLength[std::min(names[p].size(), kLongest)] |= std::uint32_t{1} << p;
	}

	// The first party whose name is line as written, else the first whose name is line without
	// regard to case (as indexOfIgnoringCase finds it); -1 for none. Only names of line's length
	// are compared.
	int find(const std::string& line) const {
		if (names.size() > kMostNames) {
			const auto exact = std::find(names.begin(), names.end(), line);
			return exact != names.end() ? static_cast<int>(exact - names.begin()) : indexOfIgnoringCase(names, line);
		}
		const std::uint32_t sameLength = ofLength[std::min(line.size(), kLongest)];
		for (std::uint32_t left = sameLength; left != 0; left &= left - 1) {
			// The first bytes first (an empty name's is its terminating zero, as is an empty line's).
			const std::string& name = names[static_cast<size_t>(std::countr_zero(left))];
			if (name.data()[0] == line.data()[0] && name == line) return std::countr_zero(left);
		}
		for (std::uint32_t left = sameLength; left != 0; left &= left - 1) {
			const std::string& name = names[static_cast<size_t>(std::countr_zero(left))];
			if (!firstLettersDiffer(name, line) && equalsIgnoringCase(name, line)) return std::countr_zero(left);
		}
		return -1;
	}
	// Whether the first bytes of two names alone tell that they do not match without regard to case,
	// as equalsIgnoringCase tells it: two ASCII bytes that differ in more than the case bit.
	static bool firstLettersDiffer(const std::string& a, const std::string& b) {
		if (a.empty() || b.empty()) return false;
		const auto x = static_cast<unsigned char>(a[0]);
		const auto y = static_cast<unsigned char>(b[0]);
		return x != y && x < 0x80 && y < 0x80 && (x ^ y) != 0x20;
	}
	bool contains(const std::string& line) const { return find(line) >= 0; }

private:
	static constexpr size_t kMostNames = 32;
	static constexpr size_t kLongest = 64;
	const LineList& names;
	std::array<std::uint32_t, kLongest + 1> ofLength{};
};
