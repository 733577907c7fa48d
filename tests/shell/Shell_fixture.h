#pragma once
// The shell's tests run in a private copy of the program folder the build assembled (skin, button
// pictures, sounds, with the test scenario added), with a main window's shared state of their own
// and every sound recorded instead of played.

#include "platform/Test_hook.h"
#include "shell/Main_form_core.h"
#include "tests/support/Program_folder.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ShellTest : public ::testing::Test {
protected:
	void SetUp() override {
		previousFolder = std::filesystem::current_path();
		makePrivateProgramFolder(programFolder.path());
		std::filesystem::current_path(programFolder.path());
		core = std::make_unique<MainFormCore>();
		core->graphics().loadSkin();
		mainForm = core.get();
		setSoundOutput([this](const std::string& file, int flags) {
			events.push_back("sound " + file + " " + std::to_string(flags));
		});
	}

	void TearDown() override {
		setSoundOutput({});
		mainForm = nullptr;
		core.reset();
		std::filesystem::current_path(previousFolder);
		EXPECT_EQ(gui::testhook::pendingAnswers(), 0u);
		gui::testhook::clearAnswers();
		gui::testhook::clearShownMessages();
	}

	std::unique_ptr<MainFormCore> core;
	// Sounds and handler calls in the order they happened.
	std::vector<std::string> events;

private:
	std::filesystem::path previousFolder;
	TempDir programFolder;
};
