#include "shell/Options_file.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <charconv>
#include <vector>

namespace {
// A whole number as the file holds it, or fallback for anything else.
int flagFrom(const std::string& line, int fallback) {
	long value = 0;
	const char* end = line.data() + line.size();
	const auto [rest, error] = std::from_chars(line.data(), end, value);
	if (error != std::errc() || rest != end) return fallback;
	return value != 0 ? 1 : 0;
}
} // namespace

GameOptions readOptionsFile(const std::string& path) {
	GameOptions options;
	LineList lines;
	try {
		lines = loadTextFile(resolvePath(path));
	} catch (const FileError&) {
		return options;
	}
	cleanUpLines(lines);
	int* const fields[] = {&options.sound, &options.hoverHelp, &options.fiveColourMap, &options.showChanges};
	for (size_t i = 0; i < std::size(fields) && i < lines.size(); ++i)
		*fields[i] = flagFrom(lines[i], *fields[i]);
	return options;
}

bool writeOptionsFile(const GameOptions& options, const std::string& path, std::string* whyNot) {
	const auto flag = [](int value) { return std::string(value != 0 ? "1" : "0"); };
	const std::vector<std::string> lines = {"// sound", flag(options.sound), flag(options.hoverHelp),
	                                        flag(options.fiveColourMap), flag(options.showChanges)};
	// Named as the file the write goes to, the player's own copy when there is one to write.
	std::string reason, target;
	if (saveTextFileSafely(path, lines, &reason, &target)) return true;
	if (whyNot) *whyNot = target + " (" + reason + ")";
	return false;
}
