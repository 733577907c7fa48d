// Compiled into every test program (not into the support library, whose unused parts the linker
// leaves out), so that its listener is there for every test.
#include "tests/support/Player_home.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace {

// The listener's saved array is matched to these by index, so its size must change with this one.
constexpr std::array<const char*, 3> kVariables = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};

// Googletest calls OnTestStart before it makes the fixture and OnTestEnd after it deletes it, so a
// fixture's constructor and members see the temporary folders too.
class PlayerHome : public testing::EmptyTestEventListener {
	void OnTestStart(const testing::TestInfo&) override {
		// mkdtemp writes the final name over the X's in place, so it needs a string that can be
		// changed.
		std::string pattern = (std::filesystem::temp_directory_path() / "zelk-player-XXXXXX").string();
		if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary player's home");
		root = pattern;
		for (size_t i = 0; i < kVariables.size(); ++i) {
			const char* value = std::getenv(kVariables[i]);
			// A variable that was unset is kept apart from one set to an empty text, so that
			// OnTestEnd can unset it again.
			saved[i] = value ? std::optional<std::string>(value) : std::nullopt;
		}
		::setenv("HOME", (root + "/home").c_str(), 1);
		::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
		::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
	}

	void OnTestEnd(const testing::TestInfo&) override {
		for (size_t i = 0; i < kVariables.size(); ++i) {
			if (saved[i])
				::setenv(kVariables[i], saved[i]->c_str(), 1);
			else
				::unsetenv(kVariables[i]);
		}
		std::error_code ignored;
		std::filesystem::remove_all(root, ignored);
	}

	std::string root;
	std::array<std::optional<std::string>, 3> saved;
};

// Initializing this constant registers the listener before main runs. Append hands its ownership
// to googletest.
const bool registered = [] {
	testing::UnitTest::GetInstance()->listeners().Append(new PlayerHome);
	return true;
}();

std::string inFolder(const char* variable, const std::string& relative) {
	// Read at each call, because the folders change from test to test.
	const char* base = std::getenv(variable);
	return std::string(base ? base : "") + "/zelk/" + relative;
}

} // namespace

std::string playerDataPath(const std::string& relative) {
	return inFolder("XDG_DATA_HOME", relative);
}

std::string playerConfigPath(const std::string& relative) {
	return inFolder("XDG_CONFIG_HOME", relative);
}
