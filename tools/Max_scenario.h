#pragma once
// The largest scenario the game accepts (70 regions of 110 ridings, 16 parties) with every
// optional table filled, written on demand by tests and benchmarks instead of being stored.
// The same size always gives the same files, byte for byte.

#include <string>

struct ScenarioSize {
	int regions = 70;
	int ridingsPerRegion = 110;
	int parties = 16;
};

// Writes a complete scenario folder into folder (created as needed, a trailing "/" optional):
// scenario.kvx and every table and party, candidate and running-mate file. Sizes are clamped to
// 1..70 regions, 1..110 ridings and 2..16 parties. Raises FileError when a file cannot be
// written.
void writeMaxScenario(const std::string& folder, ScenarioSize size = {});
