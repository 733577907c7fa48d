/*
 * Answers questions about ad types from a table of text lines, searching it anew at each query. A
 * lookup goes from the type's number to its name line, from there to the block around it, and then
 * to a keyword whose value stands on the next line. Without a table, or with one that has no
 * "@ad_type" line, a single built-in type answers. A missing or unusable figure falls back to its
 * built-in value alone, and only the first such fault of a table raises an error box.
 */
#include "campaign/Ad_types.h"

#include "campaign/Entity_lines.h"

#include "foundation/E_functions_data.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Money_scale.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cstdint>

namespace {
// Lines are compared whole, so "@ad_type_name" is never taken for the start of a type.
const std::string kTypeLine = "@ad_type";
const std::string kNameLine = "@ad_type_name";
const std::string kBuiltInName = "Standard";
// The name a fault is reported under when the table's source is not known.
const char* const kFileName = "ad_types.kvx";

namespace ranges = figureRanges;
// Every whole-number figure of a type, as a file lists them. The scenario files spell the chance
// keywords this way.
const AdTypes::WholeFigure kWholeFigures[] = {
    {"@production_budget_low_quality", ranges::kAdProductionBudget},
    {"@production_budget_med_quality", ranges::kAdProductionBudget},
    {"@production_budget_high_quality", ranges::kAdProductionBudget},
    {"@turns_to_make_low_quality", ranges::kAdDaysToMake},
    {"@turns_to_make_med_quality", ranges::kAdDaysToMake},
    {"@turns_to_make_high_quality", ranges::kAdDaysToMake},
    {"@chance_highly_successfuly_low_quality", ranges::kAdChanceHighlySuccessful},
    {"@chance_highly_successfuly_med_quality", ranges::kAdChanceHighlySuccessful},
    {"@chance_highly_successfuly_high_quality", ranges::kAdChanceHighlySuccessful},
    {"@distribution", ranges::kAdDistribution},
    {"@base_power", ranges::kAdBasePower},
    {"@attack_backfire_chance", ranges::kAdBackfireChance},
    {"@attack_power_bonus", ranges::kAdAttackPowerBonus},
    {"@turns_to_start", ranges::kAdTurnsToStart},
    {"@turns_to_cancel", ranges::kAdTurnsToCancel},
    {"@max_turns_can_run", ranges::kAdMaxTurns},
    {"@num_immediately_available_first_turn", ranges::kAdsAvailableFirstDay}};
// These point into kWholeFigures by position, each at the first of three entries in the order low,
// medium, high. kDaysFigures with quality 2 is entry 5, "@turns_to_make_high_quality". An entry
// added or moved in the table means these positions, and those of the single figures below, must
// be changed too.
const AdTypes::WholeFigure* const kBudgetFigures = &kWholeFigures[0];
const AdTypes::WholeFigure* const kDaysFigures = &kWholeFigures[3];
const AdTypes::WholeFigure* const kChanceFigures = &kWholeFigures[6];
const AdTypes::WholeFigure& kDistribution = kWholeFigures[9];
const AdTypes::WholeFigure& kBasePower = kWholeFigures[10];
const AdTypes::WholeFigure& kBackfireChance = kWholeFigures[11];
const AdTypes::WholeFigure& kAttackPowerBonus = kWholeFigures[12];
const AdTypes::WholeFigure& kTurnsToStart = kWholeFigures[13];
const AdTypes::WholeFigure& kTurnsToCancel = kWholeFigures[14];
const AdTypes::WholeFigure& kMaxTurnsCanRun = kWholeFigures[15];
const AdTypes::WholeFigure& kImmediatelyAvailable = kWholeFigures[16];
// The three built-in arrays are indexed by quality, 0 to 2, in the same order as the keywords. The
// budgets are the amounts before the money scale.
const int kBuiltInBudgets[3] = {500, 1500, 2500};
const int kBuiltInDays[3] = {3, 4, 5};
const int kBuiltInChances[3] = {10, 35, 50};

// Not among the whole figures, since one is a real number and the other a text; each has its own
// reader below.
const char* const kCostCoefficient = "@cost_to_run_per_turn_coefficient";
const char* const kBlurb = "@blurb";

// Appended, since GCC 12's optimiser warns falsely (-Wrestrict) of the copy that "\"" + text inlines.
std::string quoted(const std::string& text) {
	std::string shown = "\"";
	shown += quotedLine(text);
	shown += '"';
	return shown;
}
} // namespace

// The table may be null, which means the built-in type. The source serves only to say in a fault
// message where the table came from.
AdTypes::AdTypes(std::unique_ptr<LineList> table, LinesSource from) : lines(std::move(table)), source(std::move(from)) {
	if (source.file.empty()) source.file = kFileName;
}

// Only the lines count: neither the source nor the record of a reported fault makes two tables
// differ.
bool AdTypes::operator==(const AdTypes& other) const {
	if (!lines || !other.lines) return !lines && !other.lines;
	return *lines == *other.lines;
}

// A table the new-game builder kept from a file with no "@ad_type" line (one that is empty, or holds
// comments alone) offers the built-in type, as having no file does.
bool AdTypes::isBuiltIn() const {
	return !lines || std::find(lines->begin(), lines->end(), kTypeLine) == lines->end();
}

// Counts the table's types alone. It gives 0 while the built-in type is in force, although the
// getters then answer for it.
int AdTypes::getNumAdTypes() const {
	if (!lines) return 0;
	int count = 0;
	for (const std::string& line : *lines)
		if (line == kTypeLine) ++count;
	return count;
}

std::string AdTypes::getAdTypeName(int n) const {
	if (isBuiltIn()) return kBuiltInName;
	int count = -1;
	for (size_t i = 0; i < lines->size(); ++i) {
		// The count rises only on "@ad_type" lines, because the second test is skipped for the
		// others. For n = 1 the first such line gives 0 and is passed over, and the second gives 1
		// and matches.
		if ((*lines)[i] != kTypeLine || ++count != n) continue;
		int nameLine = findLineFrom(kNameLine, *lines, static_cast<int>(i));
		if (nameLine < 0 || static_cast<size_t>(nameLine) + 1 >= lines->size()) return "";
		return (*lines)[static_cast<size_t>(nameLine) + 1];
	}
	return "";
}

// The number is that of the last "@ad_type" line above the matching name, so of two types with the
// same name the first is found. An unknown name raises an error box each time and gives 0.
int AdTypes::getAdTypeNum(const std::string& name) const {
	if (isBuiltIn()) return 0;
	int count = -1;
	for (size_t i = 0; i + 1 < lines->size(); ++i) {
		if ((*lines)[i] == kTypeLine) ++count;
		// A name above every "@ad_type" line belongs to no type; the first type is the safe answer.
		if ((*lines)[i] == kNameLine && (*lines)[i + 1] == name) return count < 0 ? 0 : count;
	}
	showErrorBox("No ad type of that string found in ad types", "error in AdTypes::getAdTypeNum");
	return 0;
}

std::string AdTypes::getNextAdTypeName(const std::string& name) const {
	if (isBuiltIn()) return kBuiltInName;
	auto nameAfter = [this](int nameLine) {
		return static_cast<size_t>(nameLine) + 1 < lines->size() ? (*lines)[static_cast<size_t>(nameLine) + 1]
		                                                         : std::string();
	};
	int nameLine = findLineFrom(kNameLine, *lines, 0);
	// Each search starts after the previous hit, so the loop moves on and ends at -1 when no name
	// matches. With types A, B and C, the name A stops at A's line and the search below then finds
	// B.
	while (nameLine >= 0 && nameAfter(nameLine) != name)
		nameLine = findLineFrom(kNameLine, *lines, nameLine);
	if (nameLine >= 0) {
		int nextLine = findLineFrom(kNameLine, *lines, nameLine);
		if (nextLine >= 0) return nameAfter(nextLine);
	}
	// After the last type, and for a name that no type has, the first type follows.
	int firstLine = findLineFrom(kNameLine, *lines, -1);
	return firstLine >= 0 ? nameAfter(firstLine) : "";
}

// Goes round the types: with three, 0 gives 1, 1 gives 2 and 2 gives 0. A number past the end also
// gives 0.
int AdTypes::getNextAdTypeNum(int n) const {
	if (!lines) return 0;
	return n < getNumAdTypes() - 1 ? n + 1 : 0;
}

int AdTypes::findTypeNameLine(int n) const {
	// Counts name lines and not "@ad_type" lines, so the number fits getAdTypeName only when each
	// block has one name line. The table must exist; the getters make sure of it by asking
	// isBuiltIn first.
	if (n < 0) return -1;
	int count = -1;
	for (size_t i = 0; i < lines->size(); ++i)
		if ((*lines)[i] == kNameLine && ++count == n) return static_cast<int>(i);
	return -1;
}

int AdTypes::findKeywordOfType(int nameLine, const std::string& keyword) const {
	// Keywords may stand anywhere in the type's block, also above its name line.
	int blockStart = nameLine;
	while (blockStart > 0 && (*lines)[static_cast<size_t>(blockStart)] != kTypeLine)
		--blockStart;
	int blockEnd = findLineFrom(kTypeLine, *lines, nameLine);
	if (blockEnd < 0) blockEnd = static_cast<int>(lines->size());
	for (int i = blockStart; i < blockEnd; ++i)
		if ((*lines)[static_cast<size_t>(i)] == keyword) return i;
	// A type without the keyword takes it from the next type that has one.
	return findLineFrom(keyword, *lines, blockEnd - 1);
}

void AdTypes::reportTableFault(const std::string& text, const char* caller) const {
	// The mark is shared by all types and keywords, so after the first fault the others fall back
	// silently until load brings a new table.
	if (tableFaultReported) return;
	tableFaultReported = true;
	showErrorBox(text, std::string("error in AdTypes::") + caller);
}

int AdTypes::findValueLine(int n, const std::string& keyword, const char* caller) const {
	// A number outside the table is the caller's mistake and is reported each time, unlike the
	// faults of the table itself.
	if (n < 0 || n >= getNumAdTypes()) {
		showErrorBox("No ad type " + std::to_string(n) + " in ad types",
		             std::string("error in AdTypes::") + caller);
		return -1;
	}
	int nameLine = findTypeNameLine(n);
	if (nameLine < 0) {
		reportTableFault(source.describe(-1, "ad type " + std::to_string(n) + " has no " + quoted(kNameLine) +
		                                         " line; built-in values are used"),
		                 caller);
		return -1;
	}
	int keywordLine = findKeywordOfType(nameLine, keyword);
	// A keyword on the last line has no value after it and counts as missing.
	if (keywordLine < 0 || static_cast<size_t>(keywordLine) + 1 >= lines->size()) {
		reportTableFault(source.describe(nameLine, "ad type " + quoted(getAdTypeName(n)) + " has no value for " +
		                                               quoted(keyword) + "; the built-in value is used"),
		                 caller);
		return -1;
	}
	return keywordLine + 1;
}

// Hands out the same keywords and ranges that readIntValue applies, so a table checked against
// them beforehand meets the same limits here. The array is static, so the span stays usable for
// the whole run.
std::span<const AdTypes::WholeFigure> AdTypes::wholeFigures() {
	return kWholeFigures;
}

int AdTypes::readIntValue(int n, const WholeFigure& figure, int builtIn, const char* caller) const {
	if (isBuiltIn()) return builtIn;
	int valueLine = findValueLine(n, figure.keyword, caller);
	if (valueLine < 0) return builtIn;
	const std::string& text = (*lines)[static_cast<size_t>(valueLine)];
	// This text stands if readInt throws, which is why the catch can be empty. A number that was
	// read but lies outside its range replaces it: with a range of 0 to 100, "140" is reported as
	// outside 0..100.
	std::string fault = "is not a whole number";
	try {
		// A table that has passed the new-game builder's or the loader's walk holds every figure in
		// its range; any other is held here, so that no ad is made with a figure its save refuses.
		if (const int value = readInt(*lines, valueLine); figure.range.holds(value)) return value;
		fault = "is outside " + std::to_string(figure.range.lowest) + ".." + std::to_string(figure.range.highest);
	} catch (const FileError&) {
	}
	reportTableFault(source.describe(valueLine, quoted(text) + " after " + quoted(figure.keyword) + " " + fault +
	                                                "; the built-in value " + std::to_string(builtIn) + " is used"),
	                 caller);
	return builtIn;
}

const AdTypes::WholeFigure* AdTypes::qualityFigure(const WholeFigure* figures, int quality, const char* caller) {
	// figures must be the first of three neighbouring entries. The check also guards the built-in
	// arrays, which the callers index with the same quality after a null result has sent them back
	// with 0.
	if (quality >= 0 && quality <= 2) return &figures[quality];
	showErrorBox("No such ad quality", std::string("Error in AdTypes::") + caller);
	return nullptr;
}

int AdTypes::getProductionBudget(int n, int quality) const {
	const WholeFigure* figure = qualityFigure(kBudgetFigures, quality, "getProductionBudget");
	if (!figure) return 0;
	// Only the built-in budgets follow the money scale; the file's amounts stand as written. The
	// product is taken wide: the scenario sets no ceiling on the scale.
	const int64_t scaled = int64_t{kBuiltInBudgets[quality]} * getMoneyScale();
	// With a money scale of 3, medium quality gives 1500 * 3 = 4500. With a scale of 1,000,000,
	// high quality would give 2,500,000,000, more than an int holds, and is cut to 2,147,483,647.
	return readIntValue(n, *figure, static_cast<int>(std::min<int64_t>(scaled, INT32_MAX)), "getProductionBudget");
}

int AdTypes::getDaysToMake(int n, int quality) const {
	const WholeFigure* figure = qualityFigure(kDaysFigures, quality, "getDaysToMake");
	if (!figure) return 0;
	return readIntValue(n, *figure, kBuiltInDays[quality], "getDaysToMake");
}

int AdTypes::getChanceHighlySuccessful(int n, int quality, bool insight) const {
	const WholeFigure* figure = qualityFigure(kChanceFigures, quality, "getChanceHighlySuccessful");
	if (!figure) return 0;
	int chance = readIntValue(n, *figure, kBuiltInChances[quality], "getChanceHighlySuccessful");
	// Held at 100 before the insight is added, so a huge figure in the table cannot overflow.
	if (insight) chance = std::min(chance, 100) + 50;
	// With insight, the built-in 35 becomes 85, and a table figure of 80 becomes 130 and is cut to
	// 100.
	return chance > 100 ? 100 : chance;
}

int AdTypes::getDistribution(int n) const {
	return readIntValue(n, kDistribution, 0, "getDistribution");
}

double AdTypes::getCostToRunPerTurnCoefficient(int n) const {
	const double builtIn = 1.0;
	if (isBuiltIn()) return builtIn;
	int valueLine = findValueLine(n, kCostCoefficient, "getCostToRunPerTurnCoefficient");
	if (valueLine < 0) return builtIn;
	try {
		// Only a text that is not a number falls back to 1.0; there is no range for this figure as
		// there is for the whole ones.
		return readFloat(*lines, valueLine);
	} catch (const FileError&) {
		reportTableFault(source.describe(valueLine, quoted((*lines)[static_cast<size_t>(valueLine)]) + " after " +
		                                                quoted(kCostCoefficient) +
		                                                " is not a number; the built-in value 1.0 is used"),
		                 "getCostToRunPerTurnCoefficient");
		return builtIn;
	}
}

int AdTypes::getBasePower(int n) const {
	return readIntValue(n, kBasePower, 0, "getBasePower");
}

int AdTypes::getAttackBackfireChance(int n) const {
	// The 15 serves both the built-in type and a table whose own figure is missing or unusable;
	// the last number passed in the other getters works the same way.
	return readIntValue(n, kBackfireChance, 15, "getAttackBackfireChance");
}

int AdTypes::getAttackPowerBonus(int n) const {
	return readIntValue(n, kAttackPowerBonus, 1, "getAttackPowerBonus");
}

int AdTypes::getTurnsToStart(int n) const {
	return readIntValue(n, kTurnsToStart, 0, "getTurnsToStart");
}

int AdTypes::getTurnsToCancel(int n) const {
	return readIntValue(n, kTurnsToCancel, 0, "getTurnsToCancel");
}

int AdTypes::getMaxTurnsCanRun(int n) const {
	return readIntValue(n, kMaxTurnsCanRun, 7, "getMaxTurnsCanRun");
}

int AdTypes::getNumImmediatelyAvailableFirstTurn(int n) const {
	return readIntValue(n, kImmediatelyAvailable, 0, "getNumImmediatelyAvailableFirstTurn");
}

std::string AdTypes::getBlurb(int n) const {
	if (isBuiltIn()) return "";
	// The blurb is one line. Like any keyword it may come from a later type when this one has
	// none, and only if no later type has one is the result empty.
	int valueLine = findValueLine(n, kBlurb, "getBlurb");
	return valueLine < 0 ? "" : (*lines)[static_cast<size_t>(valueLine)];
}

bool AdTypes::isAnyAvailableFirstTurn() const {
	// The built-in type is never available on the first day: no table gives false here, and a
	// table without types leaves the loop nothing to visit.
	if (!lines) return false;
	int numTypes = getNumAdTypes();
	for (int n = 0; n < numTypes; ++n)
		if (getNumImmediatelyAvailableFirstTurn(n) != 0) return true;
	return false;
}

void AdTypes::save(SaveLines saved) const {
	// A table with no lines is written as "0", so after loading it is still a table and not
	// "none". The source is not written.
	if (!lines) {
		saved.push_back("-1");
		return;
	}
	saved.number(lines->size());
	saved.append(lines->begin(), lines->end());
}

int AdTypes::load(const SaveText& saved, int index) {
	// Read before anything is changed, so a count that throws leaves the old table in place.
	const int count = entityLines::readFittingCount(saved, index, 1, "ad type table line count", -1);
	if (count == -1) {
		lines.reset();
		// The save does not tell which file the lines came from, so later faults are reported
		// under the default name.
		source = LinesSource{kFileName, {}};
		tableFaultReported = false;
		return index + 1;
	}
	lines = std::make_unique<LineList>(saved.slice(static_cast<size_t>(index) + 1, static_cast<size_t>(count)));
	source = LinesSource{kFileName, {}};
	// A new table gets its own first report, even if the one before it had used up its own.
	tableFaultReported = false;
	return index + 1 + count;
}
