#pragma once
// The new-game windows' tests run in a program folder of their own: the generated art and sounds of
// the build's program folder, and copies of the test scenario that a test may damage, listed in
// scenarios/scenarios.txt. Modal windows opened on the way are answered through the test hook.

#include "platform/Application.h"
#include "platform/Test_hook.h"
#include "shell/Load_form.h"
#include "shell/Message_form.h"
#include "tests/shell/Shell_fixture.h"
#include "tests/support/Player_home.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class ChoosingTest : public ShellTest {
protected:
	void SetUp() override {
		ShellTest::SetUp();
		makePrivateProgramFolder(dir.path());
		// Only the test scenario: the windows list the scenarios folder too.
		for (const auto& entry : std::filesystem::directory_iterator(dir.file("scenarios")))
			if (entry.is_symlink()) std::filesystem::remove(entry.path());
		dir.write("scenarios/scenarios.txt", "quellmark/\r\n");
		std::filesystem::current_path(dir.path());
	}

	// A copy of the test scenario, with its generated pictures, at scenarios/<name>/.
	void addScenario(const std::string& name) const { addTestScenario(dir.path(), name); }

	std::string read(const std::string& file) const { return dir.read(file); }
	void write(const std::string& file, const std::string& text) const { dir.write(file, text); }
	// Replaces the first occurrence of from; a fixture that no longer holds it fails the test.
	void replace(const std::string& file, const std::string& from, const std::string& to) const {
		std::string text = read(file);
		const size_t at = text.find(from);
		ASSERT_NE(at, std::string::npos) << "'" << from << "' is not in " << file;
		write(file, text.replace(at, from.size(), to));
	}

	// Where a test puts a damaged file: in the program's scenario folder, or in the player's copy of
	// it, which the windows read in its place.
	enum class Damage { InScenario, InPlayersCopy };
	// The file changed as replace changes it, where damage says; returns the name a refusal gives it.
	std::string damage(Damage where, const std::string& file, const std::string& from, const std::string& to) const {
		if (where == Damage::InScenario) {
			replace(file, from, to);
			return file;
		}
		std::string text = read(file);
		const size_t at = text.find(from);
		EXPECT_NE(at, std::string::npos) << "'" << from << "' is not in " << file;
		if (at == std::string::npos) return file;
		const std::string copy = playerDataPath(file);
		std::filesystem::create_directories(std::filesystem::path(copy).parent_path());
		std::ofstream(copy, std::ios::binary) << text.replace(at, from.size(), to);
		return copy;
	}
	// A refusal of a file damaged where damage put it names the file by the name damage returned,
	// and never by the program folder's path alone.
	static void expectNamesTheFileRead(const std::string& message, const std::string& relative,
	                                   const std::string& named) {
		auto count = [&](const std::string& part) {
			size_t found = 0;
			for (size_t at = message.find(part); at != std::string::npos; at = message.find(part, at + 1)) ++found;
			return found;
		};
		EXPECT_GE(count(named), 1u) << "the refusal does not name " << named << ": " << message;
		EXPECT_EQ(count(relative), count(named)) << relative << " is named by the program folder's path: " << message;
	}

	// The next modal window is a message: its text is kept in messages and it is closed with OK.
	void answerMessage() {
		gui::testhook::answerNext([this](const gui::testhook::ModalRequest& request) {
			auto* message = dynamic_cast<TmessageForm*>(request.form);
			messages.push_back(message ? message->messageLabel.caption() : "(another window)");
			return gui::testhook::ModalAnswer{gui::kResultOk, ""};
		});
	}
	// The next modal window is the list picker: line is chosen, then OK or Cancel; the lines
	// offered are kept in offered.
	void answerPicker(int line, bool ok) {
		gui::testhook::answerNext([this, line, ok](const gui::testhook::ModalRequest& request) {
			auto* picker = dynamic_cast<TloadForm*>(request.form);
			if (!picker) {
				ADD_FAILURE() << "a list picker was expected";
				return gui::testhook::ModalAnswer{gui::kResultCancel, ""};
			}
			offered = picker->listBox.items();
			picker->listBox.setItemIndex(line);
			return gui::testhook::ModalAnswer{ok ? gui::kResultOk : gui::kResultCancel, ""};
		});
	}

	TempDir dir;
	std::vector<std::string> messages;
	std::vector<std::string> offered;
};

// Clicks a placeholder in its middle, as the user would.
inline void clickOn(gui::Form& form, const gui::Placeholder& control) {
	const int x = control.left + control.width / 2, y = control.top + control.height / 2;
	form.sendMouseMove(x, y);
	form.sendMouseDown(gui::MouseButton::Left, x, y);
	form.sendMouseUp(gui::MouseButton::Left, x, y);
}
