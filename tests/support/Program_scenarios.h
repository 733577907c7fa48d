#pragma once
// A private copy of the program's scenarios folder for a test that changes scenario files.

#include <string>

// Copies the program's scenarios folder to destination (which must not exist yet). A loose file
// that vanishes while the copy runs (a program run by hand writing its quotation counter) is
// passed over.
void copyProgramScenarios(const std::string& destination);
