#pragma once
// Text files as the programs read and write them: whole files to and from lists of lines, through
// one path resolver, so that scenario folders made on Windows (backslashes, mixed case) open here.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The file a path names, for reading. Backslashes become slashes; a name that does not exist as
// written is looked up without regard to case, one folder level at a time. A relative path names
// the player's own copy when there is one (Player_folders.h), else the shipped file under the
// current folder. When nothing matches, the slashed name is returned; so is a name holding a NUL
// byte, never looked up, which every reader then refuses.
std::string resolvePath(const std::string& path);
// The file a write to path goes to: a relative path goes to the player's copy, named as the
// shipped file is, its folders made where the shipped files have them; an absolute path is
// resolved as for reading. When such a folder cannot be made, whyNot (when given) says which and why;
// a name holding a NUL byte is returned slashed, no folder made, and whyNot says it names no file.
std::string resolvePathForWriting(const std::string& path, std::string* whyNot = nullptr);

// The path of a file that a file inside folder names: name is taken relative to base, a folder
// inside folder ("" or ending in "/"), and the text of folder + base + name is returned as it
// stands. A name that is absolute (a leading slash or a drive) or that climbs out of folder with
// ".." raises FileError naming it, so a data file cannot make the programs read elsewhere.
std::string pathInsideFolder(const std::string& folder, const std::string& base, const std::string& name);

// Whether path, as another file stored it, begins with folder and stays inside it: the test for a
// path that a data file holds whole, as a save holds the pictures the new-game builder found.
bool isPathInsideFolder(const std::string& path, const std::string& folder);

// Every copy a path names that exists, for a reader that takes them all: the player's copy when
// there is one, then the shipped file or folder when there is one, each as a full path that names
// that copy alone. An absolute path names at most the one it resolves to.
std::vector<std::string> copiesOfPath(const std::string& path);

// The names of the regular files in a folder: in the player's copy of it and the shipped one
// together, each name once, in name order.
std::vector<std::string> fileNamesInFolder(const std::string& folder);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

// The most a text file read whole may hold: scenario, options, high-score, quotation, candidate
// and running-mate files are a small fraction of it. A larger file, or a device that never ends,
// is refused before it is read.
constexpr std::uint64_t kTextFileLimit = std::uint64_t{64} << 20;
// The most a saved game may hold: a game on the largest scenario saves some 35 million short
// lines, a few hundred MiB, and is read line by line rather than whole.
constexpr std::uint64_t kSaveFileLimit = std::uint64_t{1} << 30;
// The longest line, with its end, that a saved game may hold: its lines are numbers, names and the
// scenario's texts, the longest of which run to a few hundred bytes.
constexpr size_t kSaveLineLimit = size_t{64} << 10;
// The longest text a line of a saved game carries: the game writes each line with CR LF. A scenario
// text, which the game saves whole, may be no longer.
constexpr size_t kSaveTextLimit = kSaveLineLimit - 2;

// The most a picture file may hold: the largest picture the programs show is a few MiB as a BMP.
constexpr std::uint64_t kPictureFileLimit = std::uint64_t{64} << 20;
// The most pixels a picture may have once decoded (64 MiB of pixels): a few bytes of a compressed
// picture can claim a size that would take all memory.
constexpr std::int64_t kMaxPicturePixels = std::int64_t{16} << 20;

// Bytes read straight into a block that grows without first being cleared: a save game's lines are
// split where the file put them.
template <class T> struct UninitializedAllocator : std::allocator<T> {
	template <class U> struct rebind {
		using other = UninitializedAllocator<U>;
	};
	UninitializedAllocator() = default;
	template <class U> UninitializedAllocator(const UninitializedAllocator<U>&) {}
	template <class U> void construct(U* at) { ::new (static_cast<void*>(at)) U; }
	template <class U, class... Args> void construct(U* at, Args&&... args) {
		::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
	}
};
using ByteBlock = std::vector<char, UninitializedAllocator<char>>;
// Where each line of such a block ends, written in place as the lines are found.
using LineEnds = std::vector<std::uint32_t, UninitializedAllocator<std::uint32_t>>;

// A file open for reading, closed when the handle goes.
using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
// Opens the file for buffered reading when it is a regular file of at most maxBytes. A name that
// is missing, or names a folder, a device or a pipe, or a file above the limit, raises FileError
// naming it. The caller reads at most maxBytes (a file can grow while it is read).
FileHandle openFileForReading(const std::string& path, std::uint64_t maxBytes);

// The file's bytes as they stand; FileError as openFileForReading.
std::string loadFileBytes(const std::string& path, std::uint64_t maxBytes);

// Whether text begins with a byte-order mark (UTF-8, or UTF-16 of either order): a file that does is
// read as Unicode.
bool beginsWithByteOrderMark(std::string_view text);

// The raw lines of a file: lines end at CR LF, LF or CR; a UTF-8 or UTF-16 byte-order mark makes
// the text Unicode, which is brought to the programs' 8-bit text. Raises FileError when the file
// cannot be opened or read, as openFileForReading. The lines cost the file's bytes and one string
// each, with no spare room.
std::vector<std::string> loadTextFile(const std::string& path, std::uint64_t maxBytes = kTextFileLimit);
// The file's text those lines are split from, every line end kept: 8-bit bytes, a byte-order mark
// taken off and Unicode brought to 8-bit text. FileError as loadTextFile.
std::string loadTextFileText(const std::string& path, std::uint64_t maxBytes = kTextFileLimit);
// The lines of such a text handed to take one by one as views into it: lines end at CR LF, LF or
// CR, and a last line without its end counts when it holds anything.
template <typename Take>
void forEachLineOf(std::string_view text, Take&& take) {
	const char* cursor = text.data();
	const char* const end = cursor + text.size();
	while (cursor < end) {
		const char* lineEnd = cursor;
		while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n')
			++lineEnd;
		take(std::string_view(cursor, static_cast<size_t>(lineEnd - cursor)));
		if (lineEnd == end) break;
		cursor = lineEnd + 1;
		if (*lineEnd == '\r' && cursor < end && *cursor == '\n') ++cursor;
	}
}
// The same lines handed to take one by one, in order; a caller that keeps few of them holds little
// more than the file's bytes.
void forEachTextFileLine(const std::string& path, const std::function<void(std::string&& line)>& take,
                         std::uint64_t maxBytes = kTextFileLimit);

// A limit on the size of the files the process may write (ulimit -f) ends it with a signal at the
// write that passes the limit, in the middle of a save and with its temporary file left behind.
// Ignored from the first call on, so that such a write fails as on a full disk. Every safe writer
// calls it.
void ignoreFileSizeLimitSignal();

// A new folder of the caller's own in the system's temporary folder, named prefix and characters
// that no other name there has: never one that someone made first under a name known in advance,
// nor a link to one. FileError when it cannot be made.
std::string makeTemporaryFolder(const std::string& prefix);

// Why a write failed, for a message that tells the player what to do about it.
enum class WriteFault { None, DiskFull, NameTooLong, Other };

// The longest name a file in folder may have on its file system (asked of the nearest folder above
// it that exists, when it does not exist yet).
size_t longestFileName(const std::string& folder);

// Writes the lines with CR LF ends to a temporary file beside the file resolvePathForWriting names,
// flushes it and renames it over that file, so a failed write leaves the old file as it was. On
// failure returns false and, when asked, says why; target, when given, is set to the file written
// to (or that could not be), for the player's messages.
bool saveTextFileSafely(const std::string& path, const std::vector<std::string>& lines,
                        std::string* whyNot = nullptr, std::string* target = nullptr);

// The safe write of every file the programs write, for a file too large to hold as one list or
// one that is not lines (a picture): lines or bytes are added through a buffer into a temporary file
// in the target's folder, and commit() puts the file in place. The temporary file is always a new
// one of the writer's own, made under a name no other file has, so a link or a file already standing
// under a name it could choose is never written through: the name is skipped. Any name the folder
// takes can be written, however long: the temporary name is cut to fit. A writer destroyed without a
// successful commit removes its temporary file, leaving the target as it was. The first failure
// sticks: later writes do nothing and commit() reports it.
class SafeTextWriter {
public:
	explicit SafeTextWriter(const std::string& path);
	~SafeTextWriter();
	// The file the writer puts in place: path as resolvePathForWriting names it.
	const std::string& path() const { return target; }
	SafeTextWriter(const SafeTextWriter&) = delete;
	SafeTextWriter& operator=(const SafeTextWriter&) = delete;

	// Each line followed by CR LF; false once anything has failed.
	bool write(const std::vector<std::string>& lines);
	// Bytes that already hold their line ends.
	bool writeBytes(const char* bytes, size_t size);
	// Flushes, syncs and closes the temporary file, leaving the target as it was: a writer of several
	// files finishes them all before it puts any in place. False, with the reason when asked, when
	// this or any earlier step failed.
	bool finish(std::string* whyNot = nullptr);
	// Finishes, then renames the temporary file over the target. False, with the reason when asked,
	// when this or any earlier step failed.
	bool commit(std::string* whyNot = nullptr);
	// What kind of failure the first one was; None while nothing has failed.
	WriteFault fault() const { return failureKind; }

private:
	bool fail(const std::string& reason, WriteFault kind = WriteFault::Other);
	// A failure of the system call doing, as errno tells it.
	bool failWith(int error, const std::string& doing);

	std::string target;
	std::string temporary;
	std::FILE* file = nullptr;
	std::string failure;
	WriteFault failureKind = WriteFault::None;
	bool committed = false;
};

// A text file read line by line through a buffer, never whole: lines end at CR LF, LF or CR, and a
// UTF-8 byte-order mark makes every line Unicode, brought to the programs' 8-bit text (UTF-16, which
// no save game is, is not decoded). Opening
// raises FileError as openFileForReading does; so does a read error, a file that grows past
// maxBytes while it is read, or a line longer than maxLineBytes with its end, refused as soon as
// that much of it is read. Each byte is looked at once, however long its line.
class TextLineReader {
public:
	TextLineReader(const std::string& path, std::uint64_t maxBytes, size_t maxLineBytes = SIZE_MAX);

	// The next line into line; false at the end of the file.
	bool next(std::string& line);
	// The next count lines at most, fewer at the end of the file: the file's bytes are read straight
	// into text, where each line keeps its line end (a Unicode file's lines are brought to 8-bit text
	// and end in LF), and where each line ends in text is appended to ends. Bytes read beyond the last
	// line stay at the end of text for the next call; ends must end where the lines in text end. How
	// many lines it appended. Once it has been called, next() reads nothing more.
	size_t appendLines(ByteBlock& text, LineEnds& ends, size_t count);
	// Whether the line next() or appendLines() gave last ended with a line end rather than with the file.
	bool lineEnded() const { return ended; }
	// The file's size when it was opened.
	std::uint64_t size() const { return fileBytes; }

private:
	// Refills the buffer; false at the end of the file.
	bool refill();
	// Reads the byte-order mark on the first read; false when the file is empty.
	bool start();
	// Appends the next line's text to text; false at the end of the file.
	bool appendLine(std::string& text);
	// Appends the next bytes of the file to text; how many, 0 at its end.
	size_t appendBytes(ByteBlock& text);
	[[noreturn]] void refuseLongLine() const;

	std::string name;
	FileHandle file;
	std::uint64_t limit;
	size_t lineLimit;
	std::uint64_t fileBytes = 0;
	std::uint64_t bytesRead = 0;
	// The bytes after the last line end that appendLines() handed out that it has already looked at:
	// the start of a line whose end is still to be read.
	size_t unfinished = 0;
	std::vector<char> buffer;
	size_t position = 0;
	size_t filled = 0;
	bool unicode = false;
	bool started = false;
	bool ended = false;
};
