#pragma once
// The title screen's quotations: a scenario-independent file of short quotations, each ended by a
// line "@", and a one-line file holding the index of the quotation to show next, so that every
// start shows the next one in turn.

#include "foundation/Line_list.h"

#include <cstddef>
#include <string>

inline const char* const kQuotationNumberFile = "scenarios/quotation_number.kvx";
inline const char* const kQuotationTextFile = "scenarios/start_text.kvx";

// The most of a quotation the start window shows, so that what it draws and measures stays small
// whatever the file holds: a quotation is a few lines, each scrolling by in some three seconds, and
// a line of 400 letters is already far wider than the box it is centred in.
constexpr size_t kQuotationShownLines = 20;
constexpr size_t kQuotationShownLineLength = 400;

struct Quotation {
	// The lines of the quotation to show now, each shown as one centred line, within the bounds
	// above; empty when the quotation file is missing or holds no quotation.
	LineList lines;
	// False when the number file could not be written; the quotation still shows.
	bool indexWritten = true;
	// Then the file and the reason.
	std::string writeFailure;
};

// Takes the quotation at the stored index and stores the index after it, back to 0 after the last.
// An index that is missing, not a whole number, negative or past the last quotation counts as 0. A
// missing or unreadable quotation file gives no quotation and leaves the number file as it is. The
// number file keeps any lines after its first and is replaced safely.
Quotation loadQuotation(const std::string& numberFile = kQuotationNumberFile,
                        const std::string& textFile = kQuotationTextFile);
