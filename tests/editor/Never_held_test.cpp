// A pipe or a folder in the player's copy of a scenario file must not hold the editor: each of its
// readers raises the file error of a file it cannot read, naming the copy and what stands there. A
// reader that waited would hang here, so this test is bounded by the test runner's time limit for it.

#include "editor/Editor_files.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Non_files.h"
#include "tests/support/Player_home.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

TEST(NeverHeld, TheEditorsFilesTakeOnlyARegularFile) {
	struct Reader {
		const char* name;
		const char* file;
		std::function<void()> read;
	} const readers[] = {
	    {"the scenario", "scenarios/vale/scenario.kvx", [] { loadPartyNames("vale/"); }},
	    {"a party file", "scenarios/vale/parties/reds.kvx", [] { loadPartyCandidates("vale/", "reds.kvx"); }},
	    {"a party file to edit", "scenarios/vale/parties/reds.kvx", [] { loadPartyFileForEditing("vale/", "reds.kvx"); }},
	    {"a candidate file", "scenarios/vale/parties/candidates/ada.kvx", [] { loadCandidateLines("vale/", "ada.kvx"); }},
	};
	TempDir shipped;
	std::filesystem::create_directories(shipped.file("scenarios/vale/parties/candidates"));
	const CurrentFolder inShipped(shipped.path());
	for (const NonFile& nonFile : nonFiles())
		for (const Reader& reader : readers) {
			const std::string mine = playerDataPath(reader.file);
			placeNonFile(nonFile, mine);
			expectRefused(nonFile, mine, reader.name, reader.read);
			std::filesystem::remove_all(mine);
		}
}
