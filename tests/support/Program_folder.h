#pragma once
// A private program folder for a test that runs the game's windows. The start window rewrites its
// quotation counter, the options window the options file, the election night the high scores: a
// test that ran them in the build's program folder would change it under the other tests. Here
// the built folders that are only read (skin, sounds, help, each shipped scenario) are linked,
// the files the game writes are copied, and the test scenario is added with its generated
// pictures, so that a test writes only in its own folder.

#include <string>

// Lays the private program folder out in root (an existing, empty folder). The test scenario is
// a copy at scenarios/quellmark/, so a test may change its files; scenarios/scenarios.txt lists
// the shipped scenarios as the program folder does.
void makePrivateProgramFolder(const std::string& root);

// Adds a copy of the test scenario, with its pictures, at scenarios/<name>/ of a program folder.
void addTestScenario(const std::string& root, const std::string& name = "quellmark");
