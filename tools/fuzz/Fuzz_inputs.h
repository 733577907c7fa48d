#pragma once
// One input from outside, run through a reader the way the programs run it: the fuzz targets hand
// each generated input to one of these, and the regression test hands them every input that ever
// found a fault. A reader may refuse an input, which is what it is for; only what the sanitizers
// catch, a hang or a crash is a fault.
//
// The scenario and save inputs work in a folder of their own holding a copy of the test scenario,
// which is the current folder while they run, as the game's own folder is.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz_inputs {

// The fuzz targets, by the name of their program without "fuzz_".
const std::vector<std::string>& targetNames();

// Runs the input through the target's reader.
void run(const std::string& target, const std::uint8_t* data, size_t size);

// The target's starting inputs, made from the shipped content: each a file's bytes.
std::vector<std::string> seeds(const std::string& target);

// The scenario folder's files, one picked by the first byte, replaced by the rest; then the whole
// new-game builder on the folder and, when it builds a game, its first days.
void scenario(const std::uint8_t* data, size_t size);
// A good save of a small generated country changed by the input's edits (see the source), loaded, and a
// loaded game played a day.
void saveGame(const std::uint8_t* data, size_t size);
// The first byte picks the file, the rest is its bytes: options, high scores, quotations, and the
// candidate, party, scenario and trend files as the candidate editor reads them.
void programFiles(const std::uint8_t* data, size_t size);
// The player's scenario list, read beside a shipped one: what it offers must be each scenario folder
// on disk once, whatever the list says.
void scenarioList(const std::uint8_t* data, size_t size);
// A BMP or JPEG picture.
void picture(const std::uint8_t* data, size_t size);
// A .cur or .ani cursor.
void cursor(const std::uint8_t* data, size_t size);
// A compiled help file, opened and every topic, map entry and stored file read.
void helpFile(const std::uint8_t* data, size_t size);

} // namespace fuzz_inputs
