#include "tests/support/Program_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Folders followed into rather than linked: those the test scenario adds to.
bool isMerged(const fs::path& relative) {
	return relative == "scenarios" || relative == "graphics" || relative == "graphics/scenario-specific";
}

void mirror(const fs::path& source, const fs::path& target, const fs::path& relative) {
	fs::create_directories(target);
	for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
		const fs::path name = entry.path().filename();
		const fs::path inside = relative / name;
		if (entry.is_directory()) {
			if (isMerged(inside))
				mirror(entry.path(), target / name, inside);
			// The default options are copied, so that a test may change them in its own folder.
			else if (inside == "options")
				fs::copy(entry.path(), target / name, fs::copy_options::recursive);
			else
				fs::create_directory_symlink(entry.path(), target / name);
		} else if (entry.is_regular_file() && entry.path().extension() != "" &&
		           (entry.status().permissions() & fs::perms::owner_exec) == fs::perms::none) {
			// Text files (the quotation counter and texts, scenario lists, high scores); the
			// programs themselves stay out.
			fs::copy_file(entry.path(), target / name);
		}
	}
}

} // namespace

void makePrivateProgramFolder(const std::string& root) {
	mirror(ZELK_PROGRAM_DIR, root, "");
	addTestScenario(root);
}

void addTestScenario(const std::string& root, const std::string& name) {
	const fs::path target = fs::path(root) / "scenarios" / name;
	const fs::path pictures = ZELK_FIXTURE_PICTURES_DIR;
	fs::create_directories(target);
	fs::copy(fs::path(ZELK_SOURCE_DIR) / "tests/fixtures/scenarios/quellmark", target,
	         fs::copy_options::recursive | fs::copy_options::overwrite_existing);
	fs::copy(pictures / "scenarios/quellmark", target, fs::copy_options::recursive | fs::copy_options::skip_existing);
	// Its backgrounds, in the folder its header names.
	const fs::path backgrounds = fs::path(root) / "graphics/scenario-specific/quellmark";
	if (!fs::exists(backgrounds)) {
		fs::create_directories(backgrounds.parent_path());
		fs::create_directory_symlink(pictures / "graphics/scenario-specific/quellmark", backgrounds);
	}
}
