#pragma once
// A private copy of the program's scenarios folder for a test that changes scenario files.

#include <string>

// Copies the program's scenarios folder to destination (which must not exist yet). Other tests
// run the start window at the same time, and it rewrites its quotation counter in that folder
// through a temporary file: a loose file that vanishes while the copy runs is passed over.
void copyProgramScenarios(const std::string& destination);
