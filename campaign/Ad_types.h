#pragma once
// The scenario's table of advertisement types, kept as the cleaned lines of ad_types.kvx and searched
// on every query; without the file, or with one that holds no type, there is one built-in type,
// "Standard". The game owns one table and never changes it; an ad copies its type's values when it
// is made or switched to another type.

#include "foundation/Line_list.h"

#include <memory>
#include <span>
#include <string>
#include <utility>

class AdTypes {
public:
	// No list: the built-in type (also the bare table that load fills).
	AdTypes() = default;
	// Takes the cleaned lines of ad_types.kvx; none means the built-in type. A fault in them is reported
	// under the file and the lines source gives.
	explicit AdTypes(std::unique_ptr<LineList> lines, LinesSource source = {});

	// Types by index (0 for the first type of the file) and by name.
	int getNumAdTypes() const;
	std::string getAdTypeName(int n) const;
	int getAdTypeNum(const std::string& name) const;
	std::string getNextAdTypeName(const std::string& name) const;
	int getNextAdTypeNum(int n) const;

	// A type's values. Quality is 0 low, 1 medium, 2 high. A value that the table lacks or cannot
	// read is reported once per table and the built-in value is used.
	int getProductionBudget(int n, int quality) const;
	int getDaysToMake(int n, int quality) const;
	// The quality's chance, plus 50 for an ad made with a research insight, at most 100.
	int getChanceHighlySuccessful(int n, int quality, bool insight) const;
	int getDistribution(int n) const;
	double getCostToRunPerTurnCoefficient(int n) const;
	int getBasePower(int n) const;
	int getAttackBackfireChance(int n) const;
	int getAttackPowerBonus(int n) const;
	int getTurnsToStart(int n) const;
	int getTurnsToCancel(int n) const;
	// -1: unlimited.
	int getMaxTurnsCanRun(int n) const;
	// -1: no limit of its own.
	int getNumImmediatelyAvailableFirstTurn(int n) const;
	std::string getBlurb(int n) const;
	bool isAnyAvailableFirstTurn() const;

	// A whole-number figure of a type: its keyword and the range its value must lie in, one the
	// figure's every reader and the save of an ad made from the type hold it to.
	struct WholeFigure {
		const char* keyword;
		FigureRange range;
	};
	// Every whole-number figure a type gives.
	static std::span<const WholeFigure> wholeFigures();

	// Save to and load from save lines: the line count and the lines unchanged, or "-1" without a list.
	// The lines loaded are reported as lines of ad_types.kvx until setSource names the save.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);
	// The table's lines, 0 for the built-in type.
	int lineCount() const { return lines ? static_cast<int>(lines->size()) : 0; }
	// The table's lines, none for the built-in type: what the loader checks as the new-game builder does.
	const LineList* table() const { return lines.get(); }
	// Where the lines were read, for the reports of their faults.
	void setSource(LinesSource given) { source = std::move(given); }

	bool operator==(const AdTypes& other) const;

private:
	// Whether the table offers the built-in type alone: there is none, or it holds no type.
	bool isBuiltIn() const;
	// The line of type n's "@ad_type_name", -1 when the table has no such type.
	int findTypeNameLine(int n) const;
	// The keyword's line in the block holding nameLine, else the first one after that block; -1 when none.
	int findKeywordOfType(int nameLine, const std::string& keyword) const;
	// The line holding the value of keyword for type n; -1 after a report when there is none.
	int findValueLine(int n, const std::string& keyword, const char* caller) const;
	// The figure's value for type n; the built-in value, after a report, when it is missing, not a
	// whole number or outside the figure's range.
	int readIntValue(int n, const WholeFigure& figure, int builtIn, const char* caller) const;
	void reportTableFault(const std::string& text, const char* caller) const;
	// The figure of a quality among the three that figures holds, or nullptr after the "No such ad
	// quality" box.
	static const WholeFigure* qualityFigure(const WholeFigure* figures, int quality, const char* caller);

	std::unique_ptr<LineList> lines;
	LinesSource source;
	// A damaged table would otherwise raise the same box on every query of every day.
	mutable bool tableFaultReported = false;
};
