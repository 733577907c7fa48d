/*
 * Turns scenario folder names into paths, reads the editor's choices from the scenario's text
 * files and saves edited files as a group. loadPartyNames() and the readers like it hand a parsing
 * function to readFile(), which loads the file and passes its lines to readLines() to be cleaned
 * and parsed. These parsers throw a FileError with an index into the cleaned lines and no file
 * name; readLines() puts in the name and the real line. For saving, add every file to a FileBatch,
 * stop if one fails, and call commit() last.
 */
#include "editor/Editor_files.h"

#include "editor/Candidate_file.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/Graphics.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "foundation/Scenario_list.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

namespace {

LineList loadCleaned(const std::string& path) {
	LineList lines = loadTextFile(path);
	cleanUpLines(lines);
	return lines;
}

// Runs read on the cleaned lines of the file resolved, read as lines; a fault in them is reported
// with the name of that file, and at the line the file itself has there, its
// comment and blank lines counted (a fault past the last kept line at the file's last line).
template <class Read>
auto readLines(const std::string& resolved, LineList lines, Read read) {
	const int fileLines = static_cast<int>(lines.size());
	std::vector<int> numbers;
	cleanUpLinesKeepingNumbers(lines, numbers);
	try {
		return read(std::as_const(lines));
	} catch (const FileError& error) {
		// An error that already names a file has its final position, so it must not be translated
		// a second time.
		if (!error.file().empty()) throw;
		const int index = error.line();
		const int line = index < 0 ? -1
		                 : static_cast<size_t>(index) < numbers.size() ? numbers[static_cast<size_t>(index)] - 1
		                                                               : fileLines - 1;
		throw FileError(error.reason(), resolved, line);
	}
}

// readLines on the file path names, the player's copy where there is one.
template <class Read>
auto readFile(const std::string& path, Read read) {
	const std::string resolved = resolvePath(path);
	return readLines(resolved, loadTextFile(resolved), read);
}

// A folder where a file of a batch goes would fail its rename, after the files before it were put
// in place: refused while nothing is.
bool holdsFolder(const std::string& target, std::string& whyNot) {
	std::error_code error;
	if (!std::filesystem::is_directory(target, error)) return false;
	whyNot = "a folder stands where the file goes";
	return true;
}

} // namespace

std::string partiesFolder(const std::string& scenario) {
	return "scenarios/" + scenario + "parties/";
}

std::string candidatesFolder(const std::string& scenario) {
	return partiesFolder(scenario) + "candidates/";
}

std::string runningMatesFolder(const std::string& scenario) {
	return candidatesFolder(scenario) + "running_mates/";
}

std::string fileInFolder(const std::string& folder, const std::string& name) {
	return pathInsideFolder(folder, "", name);
}

LineList loadScenarioNames() {
	LineList names;
	loadScenarioList(names, "scenarios/scenarios.txt");
	// The paths are built by plain joining, so the slash must be there. Empty names are tested
	// first because back() needs a character.
	for (std::string& name : names)
		if (name.empty() || name.back() != '/') name += '/';
	return names;
}

ScenarioParties loadPartyNames(const std::string& scenario) {
	return readFile("scenarios/" + scenario + "scenario.kvx", [](const LineList& lines) {
		const int count = readInt(lines, 12);
		if (count < 1 || count > 16)
			throw FileError("the party count " + std::to_string(count) + " is outside 1..16", "", 12);
		ScenarioParties parties;
		for (int i = 0; i < count; ++i) {
			parties.names.push_back(lineAt(lines, 13 + i));
			parties.files.push_back(lineAt(lines, 13 + 2 * count + i));
		}
		return parties;
	});
}

LineList loadPartyCandidates(const std::string& scenario, const std::string& partyFile) {
	const std::string path = fileInFolder(partiesFolder(scenario), partyFile);
	return readFile(path, [](const LineList& lines) { return partyCandidateNames(lines); });
}

LineList loadCandidateLines(const std::string& scenario, const std::string& candidateFile) {
	return loadCleaned(fileInFolder(candidatesFolder(scenario), candidateFile));
}

LineList loadRegionNames(const std::string& scenario) {
	const int regions = readFile("scenarios/" + scenario + "electorate_trends.kvx", [](const LineList& lines) {
		const int parties = readInt(lines, 0);
		if (parties < 0 || parties > 16)
			throw FileError("the trend party count " + std::to_string(parties) + " is outside 0..16", "", 0);
		const int count = readInt(lines, parties + 1);
		if (count < 1 || count > 70)
			throw FileError("the region count " + std::to_string(count) + " is outside 1..70", "", parties + 1);
		return count;
	});
	return readFile("scenarios/" + scenario + "region_variables.kvx", [regions](const LineList& lines) {
		LineList names;
		for (int i = 0; i < regions; ++i)
			names.push_back(lineAt(lines, 29 * i));
		return names;
	});
}

IssueTexts readIssueTexts(const std::string& scenario) {
	return readFile("scenarios/" + scenario + "scenario.kvx", [](const LineList& lines) {
		IssueTexts texts;
		const int size = static_cast<int>(lines.size());
		int at = findSectionStart(lines, "@issues");
		for (; at >= 0 && at < size && lines[at] != "@end"; ++at)
			texts.names.push_back(lines[at]);
		at = findSectionStart(lines, "@issue position descriptions");
		// A lone "@" closes each group, the last one too, before "@end" is looked for: a, b, @, c,
		// @, @end gives {a, b} and {c}. Two "@" in a row give an empty group, which keeps the
		// later groups matched to their issues.
		while (at >= 0 && at < size && lines[at] != "@end") {
			LineList group;
			for (; at < size && lines[at] != "@"; ++at)
				group.push_back(lines[at]);
			texts.descriptions.push_back(std::move(group));
			++at;
		}
		return texts;
	});
}

FileBatch::FileBatch() = default;
FileBatch::~FileBatch() = default;

bool FileBatch::add(const std::string& path, const std::string& bytes, std::string& whyNot, std::string& target) {
	auto writer = std::make_unique<SafeTextWriter>(path);
	// Set before the write can fail, so that the caller can name the file either way.
	target = writer->path();
	writer->writeBytes(bytes.data(), bytes.size());
	if (!writer->finish(&whyNot)) {
		failure = writer->fault();
		return false;
	}
	if (holdsFolder(target, whyNot)) {
		failure = WriteFault::Other;
		return false;
	}
	writers.push_back(std::move(writer));
	return true;
}

bool FileBatch::addText(const std::string& path, const LineList& lines, std::string& whyNot, std::string& target) {
	std::string bytes;
	for (const std::string& line : lines)
		bytes.append(line).append("\r\n");
	return add(path, bytes, whyNot, target);
}

bool FileBatch::addPicture(const std::string& path, const gui::Bitmap& picture, std::string& whyNot,
                           std::string& target) {
	return add(path, picture.fileBytes(path), whyNot, target);
}

bool FileBatch::commit(std::string& whyNot, std::string& target) {
	// If the second of three renames fails, the first file is new and the other two are as they
	// were.
	for (const std::unique_ptr<SafeTextWriter>& writer : writers) {
		target = writer->path();
		if (!writer->commit(&whyNot)) {
			failure = writer->fault();
			return false;
		}
	}
	return true;
}

LineList loadPartyFileForEditing(const std::string& scenario, const std::string& partyFile) {
	const std::string resolved = resolvePath(fileInFolder(partiesFolder(scenario), partyFile));
	// readLines() below works on its own copy, so the lines returned keep their comments and
	// blanks. Its result is dropped, because only the FileError it may throw matters here.
	LineList lines = loadTextFile(resolved);
	// The edits find the list as the reader does, so a list the reader takes is one they can edit.
	readLines(resolved, lines, [](const LineList& cleaned) { return partyCandidateNames(cleaned); });
	return lines;
}
