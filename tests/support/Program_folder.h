#pragma once
// A private program folder for a test that runs the game's windows, with the test scenario among
// the shipped ones. The built folders (skin, sounds, help, each shipped scenario) are linked and
// the text files copied, so that a test may change the shipped files of its own folder; what the
// game writes goes to the player's folders, which each test has of its own (Player_home.h).

#include <string>

// Lays the private program folder out in root (an existing, empty folder). The test scenario is
// a copy at scenarios/quellmark/, so a test may change its files; scenarios/scenarios.txt lists
// the shipped scenarios as the program folder does.
void makePrivateProgramFolder(const std::string& root);

// Adds a copy of the test scenario, with its pictures, at scenarios/<name>/ of a program folder.
void addTestScenario(const std::string& root, const std::string& name = "quellmark");
