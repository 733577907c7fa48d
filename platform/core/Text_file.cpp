#include "platform/core/Text_file.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/File_error.h"
#include "platform/core/Player_folders.h"
#include "platform/core/Text_encoding.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The system reads a name up to its first NUL byte, so a name holding one would stand for another
// file: "zeta<NUL>x" for "zeta". Such a name names no file at all.
bool holdsNulByte(const std::string& path) {
	return path.find('\0') != std::string::npos;
}

const char* const kNamesNoFile = "the name holds a NUL byte, so it names no file";

bool exists(const std::string& path) {
	struct stat info;
	return ::stat(path.c_str(), &info) == 0;
}

// The entry of folder whose name equals name without regard to case, or "" when none does.
std::string findEntryIgnoringCase(const std::string& folder, const std::string& name) {
	DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
	if (!dir) return "";
	std::string found;
	while (dirent* entry = ::readdir(dir)) {
		if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
			found = entry->d_name;
			break;
		}
	}
	::closedir(dir);
	return found;
}

size_t countLines(const std::string& text) {
	size_t count = 0;
	for (size_t i = 0; i < text.size(); ++i) {
		if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
		if (text[i] == '\r' || text[i] == '\n') ++count;
	}
	if (!text.empty() && text.back() != '\r' && text.back() != '\n') ++count;
	return count;
}

std::string describeNonFile(mode_t mode) {
	if (S_ISDIR(mode)) return "is a folder, not a file";
	if (S_ISFIFO(mode)) return "is a pipe, not a file";
	if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
	return "is not a regular file";
}

} // namespace

bool beginsWithByteOrderMark(std::string_view text) {
	return text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

std::string loadTextFileText(const std::string& path, std::uint64_t maxBytes) {
	const std::string bytes = loadFileBytes(path, maxBytes);
	if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return utf8ToCp1252(bytes.substr(3));
	if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0)
		return utf16ToCp1252(bytes.substr(2), false);
	if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFE\xFF") == 0)
		return utf16ToCp1252(bytes.substr(2), true);
	return bytes;
}

std::string loadFileBytes(const std::string& path, std::uint64_t maxBytes) {
	FileHandle file = openFileForReading(path, maxBytes);
	struct stat info;
	std::string bytes;
	if (::fstat(::fileno(file.get()), &info) == 0) bytes.reserve(static_cast<size_t>(info.st_size));
	char buffer[65536];
	size_t got;
	while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
		if (bytes.size() + got > maxBytes)
			throw FileError("the file grew past " + std::to_string(maxBytes) + " bytes while it was read",
			                resolvePath(path));
		bytes.append(buffer, got);
	}
	if (std::ferror(file.get())) throw FileError("cannot read file", resolvePath(path));
	return bytes;
}

namespace {

std::string slashedPath(const std::string& path) {
	std::string slashed = path;
	for (char& c : slashed)
		if (c == '\\') c = '/';
	return slashed;
}

std::string joinPath(const std::string& folder, const std::string& name) {
	if (folder.empty()) return name;
	return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// path (slashes only) below folder ("" for the current folder): as written when it exists, else
// looked up without regard to case one level at a time. A level that matches nothing is kept as
// written when keepUnmatched, else "" is returned.
std::string walkIgnoringCase(const std::string& folder, const std::string& path, bool keepUnmatched) {
	// Never looked up: the system and the comparison of names would both stop at the NUL, and
	// "LANTERN.BMP<NUL>zz" would find lantern.bmp. Kept as written, so that the reader refuses it.
	if (holdsNulByte(path)) return keepUnmatched ? joinPath(folder, path) : "";
	if (exists(joinPath(folder, path))) return joinPath(folder, path);
	std::string resolved = folder;
	size_t pos = 0;
	while (pos <= path.size()) {
		size_t next = path.find('/', pos);
		if (next == std::string::npos) next = path.size();
		const std::string part = path.substr(pos, next - pos);
		pos = next + 1;
		if (part.empty()) continue;
		std::string candidate = joinPath(resolved, part);
		if (part != "." && part != ".." && !exists(candidate)) {
			const std::string match = findEntryIgnoringCase(resolved.empty() ? "." : resolved, part);
			if (!match.empty())
				candidate = joinPath(resolved, match);
			else if (!keepUnmatched)
				return "";
		}
		resolved = candidate;
	}
	return resolved;
}

// The file or folder a slashed path names outside the player's folders, "" when none matches.
std::string findIgnoringCase(const std::string& slashed) {
	return slashed[0] == '/' ? walkIgnoringCase("/", slashed.substr(1), false) : walkIgnoringCase("", slashed, false);
}

} // namespace

std::string resolvePath(const std::string& path) {
	const std::string slashed = slashedPath(path);
	if (slashed.empty()) return slashed;
	// The player's own copy of a file comes before the shipped one.
	std::string root, rest;
	if (playerRootOf(slashed, root, rest))
		if (std::string mine = walkIgnoringCase(root, rest, false); !mine.empty()) return mine;
	const std::string found = findIgnoringCase(slashed);
	return found.empty() ? slashed : found;
}

std::string resolvePathForWriting(const std::string& path, std::string* whyNot) {
	const std::string slashed = slashedPath(path);
	// No folder is made for it: the system would make the one its name stops at.
	if (holdsNulByte(slashed)) {
		if (whyNot) *whyNot = kNamesNoFile;
		return slashed;
	}
	std::string root, rest;
	if (!playerRootOf(slashed, root, rest)) return resolvePath(path);
	// Spelled as far as they go as the shipped files are, and then as the player's copy already
	// is, so that one copy stands for a file whatever case the caller used.
	const std::string spelled = walkIgnoringCase("", slashed, true);
	playerRootOf(spelled, root, rest);
	const std::string target = walkIgnoringCase(root, rest, true);
	// The copy's folders are made as the first write needs them, for a folder the shipped files
	// have: a write into a folder that is nowhere fails as it always did.
	const size_t slash = spelled.rfind('/');
	struct stat info;
	if (rest.find('/') == std::string::npos ||
	    (slash != std::string::npos && ::stat(spelled.substr(0, slash).c_str(), &info) == 0 && S_ISDIR(info.st_mode))) {
		const std::filesystem::path folder = std::filesystem::path(target).parent_path();
		std::error_code error;
		std::filesystem::create_directories(folder, error);
		if (error && whyNot) *whyNot = "cannot make the folder " + folder.string() + ": " + error.message();
	}
	return target;
}

std::string pathInsideFolder(const std::string& folder, const std::string& base, const std::string& name) {
	std::string slashed = name;
	for (char& c : slashed)
		if (c == '\\') c = '/';
	const bool drive =
	    slashed.size() >= 2 && slashed[1] == ':' && std::isalpha(static_cast<unsigned char>(slashed[0]));
	if ((!slashed.empty() && slashed[0] == '/') || drive)
		throw FileError("the file name '" + quotedLine(name) + "' is not inside the folder " + folder);
	int depth = 0;
	const std::string within = base + slashed;
	for (size_t pos = 0; pos <= within.size();) {
		size_t next = within.find_first_of("/\\", pos);
		if (next == std::string::npos) next = within.size();
		const std::string part = within.substr(pos, next - pos);
		pos = next + 1;
		if (part == "..") {
			if (--depth < 0)
				throw FileError("the file name '" + quotedLine(name) + "' leads out of the folder " + folder);
		} else if (!part.empty() && part != ".") {
			++depth;
		}
	}
	return folder + base + name;
}

bool isPathInsideFolder(const std::string& path, const std::string& folder) {
	if (path.compare(0, folder.size(), folder) != 0) return false;
	try {
		pathInsideFolder(folder, "", path.substr(folder.size()));
		return true;
	} catch (const FileError&) {
		return false;
	}
}

std::vector<std::string> copiesOfPath(const std::string& path) {
	const std::string slashed = slashedPath(path);
	std::vector<std::string> copies;
	if (slashed.empty()) return copies;
	std::string root, rest;
	if (playerRootOf(slashed, root, rest))
		if (std::string mine = walkIgnoringCase(root, rest, false); !mine.empty()) copies.push_back(mine);
	// Named in full, since the relative name would lead a reader to the player's copy again.
	if (std::string shipped = findIgnoringCase(slashed); !shipped.empty()) {
		std::error_code error;
		const std::filesystem::path full = std::filesystem::absolute(shipped, error);
		if (!error) shipped = full.lexically_normal().string();
		if (copies.empty() || copies[0] != shipped) copies.push_back(shipped);
	}
	return copies;
}

std::vector<std::string> fileNamesInFolder(const std::string& folder) {
	std::vector<std::string> names;
	for (const std::string& place : copiesOfPath(folder)) {
		std::error_code error;
		for (const auto& entry : std::filesystem::directory_iterator(place, error))
			if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
	}
	std::sort(names.begin(), names.end());
	names.erase(std::unique(names.begin(), names.end()), names.end());
	return names;
}

bool fileExists(const std::string& path) {
	if (holdsNulByte(path)) return false;
	struct stat info;
	return ::stat(resolvePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool folderExists(const std::string& path) {
	if (holdsNulByte(path)) return false;
	struct stat info;
	return ::stat(resolvePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileHandle openFileForReading(const std::string& path, std::uint64_t maxBytes) {
	if (holdsNulByte(path)) throw FileError(kNamesNoFile, withControlBytesShown(path));
	// Faults name the file actually opened: the player's copy stands in for the shipped name.
	const std::string resolved = resolvePath(path);
	// Asked before opening, since opening a device can have effects of its own; asked again of
	// what was opened, which a rename in between could have changed.
	struct stat info;
	if (::stat(resolved.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
		throw FileError(describeNonFile(info.st_mode), resolved);
	// Not blocking, so a pipe without a writer is refused rather than waited on.
	const int fd = ::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0) throw FileError(std::string("cannot open file: ") + std::strerror(errno), resolved);
	if (::fstat(fd, &info) != 0) {
		::close(fd);
		throw FileError(std::string("cannot read file: ") + std::strerror(errno), resolved);
	}
	if (!S_ISREG(info.st_mode)) {
		::close(fd);
		throw FileError(describeNonFile(info.st_mode), resolved);
	}
	if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
		::close(fd);
		throw FileError("the file holds " + std::to_string(info.st_size) + " bytes, more than the " +
		                    std::to_string(maxBytes) + " it may hold",
		                resolved);
	}
	::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
	std::FILE* file = ::fdopen(fd, "rb");
	if (!file) {
		::close(fd);
		throw FileError("cannot open file", resolved);
	}
	return FileHandle(file, &std::fclose);
}

std::vector<std::string> loadTextFile(const std::string& path, std::uint64_t maxBytes) {
	const std::string text = loadTextFileText(path, maxBytes);
	std::vector<std::string> lines;
	lines.reserve(countLines(text));
	forEachLineOf(text, [&lines](std::string_view line) { lines.emplace_back(line); });
	return lines;
}

void forEachTextFileLine(const std::string& path, const std::function<void(std::string&& line)>& take,
                         std::uint64_t maxBytes) {
	forEachLineOf(loadTextFileText(path, maxBytes), [&take](std::string_view line) { take(std::string(line)); });
}

bool saveTextFileSafely(const std::string& path, const std::vector<std::string>& lines, std::string* whyNot,
                        std::string* target) {
	SafeTextWriter writer(path);
	if (target) *target = writer.path();
	writer.write(lines);
	return writer.commit(whyNot);
}

size_t longestFileName(const std::string& folder) {
	std::error_code error;
	std::filesystem::path at = std::filesystem::absolute(folder.empty() ? "." : folder, error);
	for (;;) {
		const long longest = ::pathconf(at.c_str(), _PC_NAME_MAX);
		if (longest > 0) return static_cast<size_t>(longest);
		const std::filesystem::path above = at.parent_path();
		if (error || above.empty() || above == at) return NAME_MAX;
		at = above;
	}
}

std::string makeTemporaryFolder(const std::string& prefix) {
	std::string made = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
	if (!::mkdtemp(made.data()))
		throw FileError(std::string("cannot make a temporary folder: ") + std::strerror(errno), made);
	return made;
}

namespace {

// How many names a writer tries for its temporary file before it gives up: only files left by
// writers that died, or planted, take them.
constexpr int kTemporaryNameTries = 100;

// A new file for a writer of name in folder (ending in "/", or empty for the current folder), made
// under the first name of "<name>.tmp-<process>-<try>" under which nothing stands yet. O_CREAT with
// O_EXCL never opens what already stands under the name, not even a link to a file elsewhere that
// the write would otherwise change; a name taken is passed over. The name is cut to leave room for
// the ending, so the temporary file fits wherever name fits. The descriptor, or -1 with errno set.
int createTemporaryFile(const std::string& folder, const std::string& name, size_t longest, std::string& temporary) {
	for (int attempt = 1; attempt <= kTemporaryNameTries; ++attempt) {
		const std::string ending = ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
		temporary = folder + name.substr(0, longest > ending.size() ? longest - ending.size() : 0) + ending;
		const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
		if (fd >= 0 || errno != EEXIST) return fd;
	}
	errno = EEXIST;
	return -1;
}

} // namespace

void ignoreFileSizeLimitSignal() {
	static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
	(void)ignored;
}

SafeTextWriter::SafeTextWriter(const std::string& path) {
	ignoreFileSizeLimitSignal();
	// A folder that could not be made is the reason, not the temporary file it then cannot hold.
	std::string folderFailure;
	if (holdsNulByte(path)) {
		target = withControlBytesShown(path);
		fail(kNamesNoFile);
		return;
	}
	target = resolvePathForWriting(path, &folderFailure);
	if (!folderFailure.empty()) {
		fail(folderFailure);
		return;
	}
	const size_t slash = target.rfind('/');
	const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
	const std::string name = target.substr(folder.size());
	const size_t longest = longestFileName(folder);
	if (name.size() > longest) {
		fail("the name is " + std::to_string(name.size()) + " characters long, and a file name here may have at most " +
		         std::to_string(longest),
		     WriteFault::NameTooLong);
		return;
	}
	const int fd = createTemporaryFile(folder, name, longest, temporary);
	if (fd < 0) {
		temporary.clear();
		failWith(errno, "cannot create a temporary file");
		return;
	}
	file = ::fdopen(fd, "wb");
	if (!file) {
		::close(fd);
		fail("cannot open the temporary file");
		return;
	}
	// A save game is tens of millions of short lines: few large writes instead of many small ones.
	std::setvbuf(file, nullptr, _IOFBF, 1 << 20);
}

SafeTextWriter::~SafeTextWriter() {
	if (file) std::fclose(file);
	if (!committed && !temporary.empty()) ::unlink(temporary.c_str());
}

bool SafeTextWriter::fail(const std::string& reason, WriteFault kind) {
	if (failure.empty()) {
		failure = reason;
		failureKind = kind;
	}
	return false;
}

bool SafeTextWriter::failWith(int error, const std::string& doing) {
	// A quota used up leaves the player the same remedy as a full disk: making room.
	if (error == ENOSPC || error == EDQUOT) return fail("the disk is full", WriteFault::DiskFull);
	return fail(doing + ": " + std::strerror(error));
}

bool SafeTextWriter::writeBytes(const char* bytes, size_t size) {
	if (!failure.empty()) return false;
	if (std::fwrite(bytes, 1, size, file) != size) return failWith(errno, "cannot write file");
	return true;
}

bool SafeTextWriter::write(const std::vector<std::string>& lines) {
	if (!failure.empty()) return false;
	// The lines are gathered into large blocks first: a save is tens of millions of lines of a few
	// bytes, and two locked library writes for each cost more than the bytes.
	constexpr size_t kBlock = size_t{1} << 18;
	std::string block;
	block.reserve(kBlock + 4096);
	auto flush = [&] {
		const bool written = std::fwrite(block.data(), 1, block.size(), file) == block.size();
		block.clear();
		return written;
	};
	for (const std::string& line : lines) {
		block.append(line).append("\r\n", 2);
		if (block.size() >= kBlock && !flush()) return failWith(errno, "cannot write file");
	}
	if (!block.empty() && !flush()) return failWith(errno, "cannot write file");
	return true;
}

bool SafeTextWriter::finish(std::string* whyNot) {
	if (failure.empty() && file && (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0))
		failWith(errno, "cannot write file");
	if (file) {
		const int closed = std::fclose(file);
		file = nullptr;
		if (closed != 0) failWith(errno, "cannot write file");
	}
	if (failure.empty()) return true;
	if (whyNot) *whyNot = failure;
	return false;
}

bool SafeTextWriter::commit(std::string* whyNot) {
	finish();
	if (failure.empty() && !committed && std::rename(temporary.c_str(), target.c_str()) != 0)
		failWith(errno, "cannot write file");
	if (failure.empty()) {
		committed = true;
		return true;
	}
	if (whyNot) *whyNot = failure;
	return false;
}

TextLineReader::TextLineReader(const std::string& path, std::uint64_t maxBytes, size_t maxLineBytes)
    : name(resolvePath(path)), file(openFileForReading(path, maxBytes)), limit(maxBytes), lineLimit(maxLineBytes),
      buffer(size_t{1} << 20) {
	struct stat info;
	if (::fstat(::fileno(file.get()), &info) == 0) fileBytes = static_cast<std::uint64_t>(info.st_size);
}

void TextLineReader::refuseLongLine() const {
	throw FileError("a line is longer than the " + std::to_string(lineLimit) + " bytes a line of this file may hold",
	                name);
}

bool TextLineReader::refill() {
	position = 0;
	filled = std::fread(buffer.data(), 1, buffer.size(), file.get());
	bytesRead += filled;
	if (bytesRead > limit)
		throw FileError("the file grew past " + std::to_string(limit) + " bytes while it was read", name);
	if (filled == 0 && std::ferror(file.get())) throw FileError("cannot read file", name);
	return filled > 0;
}

bool TextLineReader::start() {
	if (started) return true;
	started = true;
	if (!refill()) return false;
	if (filled >= 3 && std::memcmp(buffer.data(), "\xEF\xBB\xBF", 3) == 0) {
		unicode = true;
		position = 3;
	}
	return true;
}

bool TextLineReader::appendLine(std::string& text) {
	const size_t lineStart = text.size();
	for (;;) {
		if (position == filled && !refill()) {
			if (text.size() == lineStart) return false;
			ended = false;
			return true;
		}
		const char* const begin = buffer.data() + position;
		const char* const end = buffer.data() + filled;
		const char* cursor = begin;
		while (cursor < end && *cursor != '\r' && *cursor != '\n')
			++cursor;
		text.append(begin, cursor);
		// The line's end counts towards the limit as it does for appendLines().
		if (text.size() - lineStart + (cursor < end) > lineLimit) refuseLongLine();
		if (cursor == end) {
			position = filled;
			continue;
		}
		position += static_cast<size_t>(cursor - begin) + 1;
		if (*cursor == '\r' && (position < filled || refill()) && buffer[position] == '\n') ++position;
		ended = true;
		return true;
	}
}

size_t TextLineReader::appendBytes(ByteBlock& text) {
	if (position < filled) {
		text.insert(text.end(), buffer.data() + position, buffer.data() + filled);
		const size_t taken = filled - position;
		position = filled;
		return taken;
	}
	const size_t before = text.size();
	text.resize(before + buffer.size());
	const size_t got = std::fread(text.data() + before, 1, buffer.size(), file.get());
	text.resize(before + got);
	bytesRead += got;
	if (bytesRead > limit)
		throw FileError("the file grew past " + std::to_string(limit) + " bytes while it was read", name);
	if (got == 0 && std::ferror(file.get())) throw FileError("cannot read file", name);
	return got;
}

size_t TextLineReader::appendLines(ByteBlock& text, LineEnds& ends, size_t count) {
	if (!start()) return 0;
	size_t added = 0;
	if (unicode) {
		// No save game is Unicode: such a file's lines are brought to 8-bit text one by one.
		std::string line;
		for (; added < count && next(line); ++added) {
			text.insert(text.end(), line.begin(), line.end());
			text.push_back('\n');
			ends.push_back(static_cast<std::uint32_t>(text.size()));
		}
		return added;
	}
	// The ends are written in place in rounds of this many at most, so that the list grows by little
	// more than the lines it takes.
	constexpr size_t kRound = size_t{1} << 14;
	for (;;) {
		const char* const data = text.data();
		const char* const end = data + text.size();
		// A line that the last bytes left unfinished is not looked at again: a line as long as the
		// file would otherwise cost the square of its length.
		const char* cursor = data + ends.back() + unfinished;
		bool bytesLeft = true;
		while (added < count && bytesLeft) {
			const size_t before = ends.size();
			const size_t room = std::min({count - added, static_cast<size_t>(end - cursor), kRound});
			if (room == 0) break;
			ends.resize(before + room);
			std::uint32_t* const first = ends.data() + before;
			std::uint32_t* out = first;
			std::uint32_t* const last = first + room;
			// Where the line being split began; the list always holds the end before it.
			const auto lineStart = [&out] { return static_cast<size_t>(out[-1]); };
			const auto refuse = [&] {
				ends.resize(before + static_cast<size_t>(out - first));
				unfinished = 0;
				refuseLongLine();
			};
			while (out < last) {
#if defined(__SSE2__)
				// Sixty-four bytes at a time while each CR among them has its LF after it: a save is
				// tens of millions of lines of a few bytes, and a branch on each line's length would
				// cost more. Each line then ends after its LF.
				while (end - cursor > 64 && last - out >= 64) {
					const __m128i lineFeed = _mm_set1_epi8('\n');
					const __m128i carriageReturn = _mm_set1_epi8('\r');
					std::uint64_t lineFeeds = 0;
					std::uint64_t returns = 0;
					for (int part = 0; part < 4; ++part) {
						const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cursor + 16 * part));
						lineFeeds |= static_cast<std::uint64_t>(static_cast<unsigned>(
						                 _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineFeed))))
						             << (16 * part);
						returns |= static_cast<std::uint64_t>(static_cast<unsigned>(
						               _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, carriageReturn))))
						           << (16 * part);
					}
					const std::uint64_t followedByLineFeed =
					    (lineFeeds >> 1) | (static_cast<std::uint64_t>(cursor[64] == '\n') << 63);
					if ((returns & ~followedByLineFeed) != 0) break;
					const std::uint32_t at = static_cast<std::uint32_t>(cursor - data) + 1;
					// Every line but the first that ends among these bytes is shorter than they are.
					const size_t firstEnd = lineFeeds != 0 ? at + static_cast<std::uint32_t>(__builtin_ctzll(lineFeeds))
					                                       : static_cast<size_t>(cursor - data) + 64;
					if (firstEnd - lineStart() > lineLimit) refuse();
					for (; lineFeeds != 0; lineFeeds &= lineFeeds - 1)
						*out++ = at + static_cast<std::uint32_t>(__builtin_ctzll(lineFeeds));
					cursor += 64;
				}
				// The bytes filled the room: no room is left for the end of another line.
				if (out == last) break;
#endif
				// One line byte by byte. Every byte above CR is a line's text: one comparison for
				// nearly every byte.
				while (cursor < end &&
				       (static_cast<unsigned char>(*cursor) > '\r' || (*cursor != '\r' && *cursor != '\n')))
					++cursor;
				// A line's end not yet read, or a CR whose LF may come with the next bytes.
				if (cursor == end || (*cursor == '\r' && cursor + 1 == end)) {
					if (static_cast<size_t>(end - data) - lineStart() > lineLimit) refuse();
					bytesLeft = false;
					break;
				}
				if (*cursor++ == '\r' && *cursor == '\n') ++cursor;
				if (static_cast<size_t>(cursor - data) - lineStart() > lineLimit) refuse();
				*out++ = static_cast<std::uint32_t>(cursor - data);
			}
			const size_t taken = static_cast<size_t>(out - first);
			ends.resize(before + taken);
			if (taken > 0) ended = true;
			added += taken;
		}
		unfinished = static_cast<size_t>(cursor - data) - ends.back();
		if (added == count) return added;
		const size_t pending = text.size() - ends.back();
		if (appendBytes(text) == 0) {
			if (pending == 0) return added;
			// The file's last line: ended by a lone CR, or by nothing.
			ended = text.back() == '\r';
			ends.push_back(static_cast<std::uint32_t>(text.size()));
			unfinished = 0;
			return added + 1;
		}
	}
}

bool TextLineReader::next(std::string& line) {
	line.clear();
	if (!start() || !appendLine(line)) return false;
	if (unicode) line = utf8ToCp1252(line);
	return true;
}
