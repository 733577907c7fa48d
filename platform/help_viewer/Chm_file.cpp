#include "platform/help_viewer/Chm_file.h"

#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <chm_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// A name of the file open as handle that names that file whatever is done to its own name.
std::string descriptorPath(const FileHandle& handle) {
	return "/proc/self/fd/" + std::to_string(::fileno(handle.get()));
}

std::string withLeadingSlash(const std::string& path) {
	return !path.empty() && path.front() == '/' ? path : "/" + path;
}

uint32_t dwordAt(const std::string& bytes, size_t at) {
	auto byte = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
	return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

uint32_t wordAt(const std::string& bytes, size_t at) {
	return uint32_t(static_cast<unsigned char>(bytes[at])) |
	       uint32_t(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

// The most a help file, and one file stored in it, may hold: the game's own is a few hundred KiB.
constexpr std::uint64_t kHelpFileLimit = std::uint64_t{64} << 20;

// The layout of a compiled help file, checked against the file's bytes before chmlib sees it: chmlib
// trusts the sizes and chunk numbers it reads, so a damaged file could make it divide by zero, ask for
// gigabytes, read past its buffers or follow a loop of chunks for ever.
class HelpFileCheck {
public:
	explicit HelpFileCheck(const std::string& bytes) : bytes(bytes) {}

	// Empty when chmlib may open the file, else what is wrong.
	std::string problem() {
		try {
			check();
			return "";
		} catch (const std::string& why) {
			return why;
		}
	}

private:
	static constexpr std::uint64_t kCompressedSection = 1;

	struct Unit {
		std::uint64_t section;
		std::uint64_t offset;
		std::uint64_t length;
	};

	[[noreturn]] static void fail(const std::string& why) { throw why; }

	void need(std::uint64_t at, std::uint64_t count) const {
		if (at > bytes.size() || count > bytes.size() - at) fail("the file ends inside its own layout");
	}
	std::uint32_t u32(std::uint64_t at) const {
		need(at, 4);
		std::uint32_t value = 0;
		for (int i = 3; i >= 0; --i)
			value = value << 8 | static_cast<unsigned char>(bytes[size_t(at) + size_t(i)]);
		return value;
	}
	std::uint64_t u64(std::uint64_t at) const { return u32(at) | std::uint64_t(u32(at + 4)) << 32; }
	bool tagAt(std::uint64_t at, const char* tag) const {
		need(at, 4);
		return bytes.compare(size_t(at), 4, tag) == 0;
	}
	// A variable-length number of a directory entry, which must end before end.
	std::uint64_t encint(std::uint64_t& at, std::uint64_t end) const {
		std::uint64_t value = 0;
		for (int count = 0;; ++count) {
			if (at >= end || count == 9) fail("a directory entry runs past its chunk");
			const unsigned char byte = static_cast<unsigned char>(bytes[size_t(at++)]);
			value = value << 7 | (byte & 0x7F);
			if (!(byte & 0x80)) return value;
		}
	}

	void check() {
		if (!tagAt(0, "ITSF")) fail("it is not a compiled help file");
		const std::uint32_t version = u32(4);
		const std::uint32_t headerLength = u32(8);
		if ((version != 2 || headerLength != 0x58) && (version != 3 || headerLength != 0x60))
			fail("its header is of an unknown version");
		need(0, headerLength);
		directoryOffset = u64(0x48);
		const std::uint64_t directoryLength = u64(0x50);
		need(directoryOffset, directoryLength);
		dataOffset = version == 3 ? u64(0x58) : directoryOffset + directoryLength;
		if (dataOffset > bytes.size()) fail("its content starts past the file's end");

		if (directoryLength < 0x54 || !tagAt(directoryOffset, "ITSP") || u32(directoryOffset + 4) != 1 ||
		    u32(directoryOffset + 8) != 0x54)
			fail("its directory header is damaged");
		chunkLength = u32(directoryOffset + 0x10);
		const std::int32_t root = std::int32_t(u32(directoryOffset + 0x1C));
		const std::int32_t head = std::int32_t(u32(directoryOffset + 0x20));
		chunks = u32(directoryOffset + 0x2C);
		chunksStart = directoryOffset + 0x54;
		if (chunkLength < 0x20 || chunkLength > 0x10000) fail("its directory chunks have a damaged size");
		if (chunks == 0 || std::uint64_t(chunks) * chunkLength > directoryLength - 0x54)
			fail("its directory chunks do not fit the directory");
		if (head < 0 || std::uint32_t(head) >= chunks || root < -1 || (root >= 0 && std::uint32_t(root) >= chunks))
			fail("its directory names a chunk it does not have");

		for (std::uint32_t chunk = 0; chunk < chunks; ++chunk)
			readChunk(chunk);
		// chmlib finds a file by walking the index down from its root, and lists the files by
		// following the listing chunks from the first: neither walk may come back to a chunk.
		std::vector<int> state(chunks, 0);
		walkIndex(root >= 0 ? std::uint32_t(root) : std::uint32_t(head), state);
		std::vector<bool> seen(chunks, false);
		for (std::int32_t at = head; at != -1; at = nextListing[std::uint32_t(at)]) {
			if (at < 0 || std::uint32_t(at) >= chunks || !listing[std::uint32_t(at)] || seen[std::uint32_t(at)])
				fail("its chain of listing chunks is broken or loops");
			seen[std::uint32_t(at)] = true;
		}
		checkCompression();
	}

	void readChunk(std::uint32_t chunk) {
		const std::uint64_t start = chunksStart + std::uint64_t(chunk) * chunkLength;
		const std::uint64_t end = start + chunkLength;
		listing.resize(chunks, false);
		nextListing.resize(chunks, -1);
		children.resize(chunks);
		const bool isListing = tagAt(start, "PMGL");
		if (!isListing && !tagAt(start, "PMGI")) return; // chmlib refuses a chunk of any other kind
		const std::uint64_t header = isListing ? 0x14 : 0x08;
		const std::uint32_t freeSpace = u32(start + 4);
		if (freeSpace > chunkLength - header) fail("a directory chunk's free space is larger than the chunk");
		listing[chunk] = isListing;
		if (isListing) nextListing[chunk] = std::int32_t(u32(start + 0x10));
		const std::uint64_t entriesEnd = end - freeSpace;
		for (std::uint64_t at = start + header; at < entriesEnd;) {
			const std::uint64_t nameLength = encint(at, entriesEnd);
			// chmlib keeps a name in a buffer of 512 bytes and looks at its last character.
			if (nameLength == 0 || nameLength > 256 || nameLength > entriesEnd - at)
				fail("a directory entry has a damaged name");
			const std::string name = bytes.substr(size_t(at), size_t(nameLength));
			at += nameLength;
			if (!isListing) {
				const std::uint64_t child = encint(at, entriesEnd);
				if (child >= chunks) fail("an index entry names a chunk the file does not have");
				children[chunk].push_back(std::uint32_t(child));
				continue;
			}
			Unit unit;
			unit.section = encint(at, entriesEnd);
			unit.offset = encint(at, entriesEnd);
			unit.length = encint(at, entriesEnd);
			if (unit.length > kHelpFileLimit) fail("a stored file is larger than a help file may be");
			if (unit.section != kCompressedSection &&
			    (unit.offset > bytes.size() - dataOffset || unit.length > bytes.size() - dataOffset - unit.offset))
				fail("a stored file lies past the file's end");
			units.emplace(lowerCase(name), unit);
		}
	}

	// state: 0 not yet seen, 1 on the way down, 2 done.
	void walkIndex(std::uint32_t chunk, std::vector<int>& state) {
		if (state[chunk] == 1) fail("its index loops");
		if (state[chunk] == 2) return;
		state[chunk] = 1;
		for (std::uint32_t child : children[chunk])
			walkIndex(child, state);
		state[chunk] = 2;
	}

	// chmlib finds a name without regard to case, and may come to any of the entries of that name.
	static std::string lowerCase(std::string name) {
		for (char& c : name)
			if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
		return name;
	}
	std::vector<Unit> unitsNamed(const std::string& name) const {
		std::vector<Unit> found;
		const auto [first, last] = units.equal_range(lowerCase(name));
		for (auto it = first; it != last; ++it)
			found.push_back(it->second);
		return found;
	}

	// chmlib reads compressed files when it finds all three of the reset table, the content and the
	// control data in the plain section: every combination it could come to must hold. It reads a file
	// of any other section as compressed, which before it has read the three divides by zero.
	void checkCompression() const {
		const std::vector<Unit> tables = unitsNamed(
		    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/"
		    "ResetTable");
		const std::vector<Unit> contents = unitsNamed("::DataSpace/Storage/MSCompressed/Content");
		const std::vector<Unit> controls = unitsNamed("::DataSpace/Storage/MSCompressed/ControlData");
		if (tables.size() * contents.size() * controls.size() > 64) fail("it holds its compression data many times");
		for (const std::vector<Unit>* named : {&tables, &contents, &controls})
			for (const Unit& unit : *named)
				if (unit.section > kCompressedSection) fail("its compression data lies in an unknown section");
		for (const Unit& table : tables)
			for (const Unit& content : contents)
				for (const Unit& control : controls)
					if (table.section != kCompressedSection && content.section != kCompressedSection &&
					    control.section != kCompressedSection)
						checkCompression(&table, &content, &control);
	}

	void checkCompression(const Unit* table, const Unit* content, const Unit* control) const {
		const std::uint64_t controlAt = dataOffset + control->offset;
		if (control->length < 0x18 || !tagAt(controlAt + 4, "LZXC")) fail("its compression data is damaged");
		const std::uint32_t controlVersion = u32(controlAt + 8);
		std::uint64_t resetInterval = u32(controlAt + 12);
		std::uint64_t windowSize = u32(controlAt + 16);
		const std::uint64_t windowsPerReset = u32(controlAt + 20);
		if (controlVersion == 2) {
			resetInterval *= 0x8000;
			windowSize *= 0x8000;
		}
		const bool windowKnown = windowSize >= (1u << 15) && windowSize <= (1u << 21) &&
		                         (windowSize & (windowSize - 1)) == 0;
		if (!windowKnown || resetInterval == 0 || resetInterval % (windowSize / 2) != 0 || windowsPerReset == 0 ||
		    resetInterval / (windowSize / 2) * windowsPerReset > 0x7FFFFFFF)
			fail("its compression window or reset interval is damaged");

		const std::uint64_t tableAt = dataOffset + table->offset;
		if (table->length < 0x28) fail("its compression reset table is damaged");
		const std::uint32_t blockCount = u32(tableAt + 4);
		const std::uint32_t entriesAt = u32(tableAt + 12);
		const std::uint64_t uncompressed = u64(tableAt + 16);
		const std::uint64_t compressed = u64(tableAt + 24);
		const std::uint64_t blockLength = u64(tableAt + 32);
		if (blockLength == 0 || blockLength > windowSize || compressed > content->length ||
		    uncompressed > kHelpFileLimit || entriesAt > table->length ||
		    std::uint64_t(blockCount) * 8 > table->length - entriesAt ||
		    (uncompressed + blockLength - 1) / blockLength > blockCount)
			fail("its compression reset table does not fit the file");
	}

	const std::string& bytes;
	std::uint64_t directoryOffset = 0;
	std::uint64_t dataOffset = 0;
	std::uint64_t chunksStart = 0;
	std::uint32_t chunkLength = 0;
	std::uint32_t chunks = 0;
	std::vector<bool> listing;
	std::vector<std::int32_t> nextListing;
	std::vector<std::vector<std::uint32_t>> children;
	std::multimap<std::string, Unit> units;
};

int collectPath(chmFile*, chmUnitInfo* unit, void* context) {
	const std::string path = unit->path;
	if (path.empty()) return CHM_ENUMERATOR_CONTINUE;
	const size_t slash = path.rfind('/');
	const char first = slash + 1 < path.size() ? path[slash + 1] : '\0';
	if (path.front() == '/' && path.back() != '/' && first != '#' && first != '$')
		static_cast<std::vector<std::string>*>(context)->push_back(path);
	return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

ChmFile::ChmFile(const std::string& path) : fileName(resolvePath(path)) {
	// The library opens the file by name: it is handed the very file whose bytes were checked,
	// through the descriptor they were read from, so neither a name resolved another way (the
	// player's copy, another letter case) nor a file put in its place meanwhile reaches it unchecked.
	FileHandle checked{nullptr, std::fclose};
	std::string bytes;
	try {
		checked = openFileForReading(fileName, kHelpFileLimit);
		bytes = loadFileBytes(descriptorPath(checked), kHelpFileLimit);
	} catch (const FileError& e) {
		throw FileError("Cannot open the help file: " + e.reason(), fileName);
	}
	if (const std::string problem = HelpFileCheck(bytes).problem(); !problem.empty())
		throw FileError("The help file is damaged: " + problem + ".", fileName);
	file = chm_open(descriptorPath(checked).c_str());
	if (!file) throw FileError("Cannot open the help file.", fileName);
}

ChmFile::~ChmFile() {
	chm_close(file);
}

std::optional<std::string> ChmFile::read(const std::string& path) const {
	chmUnitInfo unit;
	if (chm_resolve_object(file, withLeadingSlash(path).c_str(), &unit) != CHM_RESOLVE_SUCCESS)
		return std::nullopt;
	// A stored file's length comes from the file itself; never trust it for more than the file holds.
	if (unit.length > kHelpFileLimit) return std::nullopt;
	std::string bytes;
	const LONGINT64 chunk = 1 << 16;
	for (LONGINT64 at = 0; at < LONGINT64(unit.length);) {
		std::string block(size_t(std::min<LONGINT64>(chunk, unit.length - at)), '\0');
		const LONGINT64 got = chm_retrieve_object(file, &unit, reinterpret_cast<unsigned char*>(block.data()),
		                                          at, block.size());
		if (got <= 0) break;
		bytes.append(block, 0, size_t(got));
		at += got;
	}
	return bytes;
}

bool ChmFile::contains(const std::string& path) const {
	chmUnitInfo unit;
	return chm_resolve_object(file, withLeadingSlash(path).c_str(), &unit) == CHM_RESOLVE_SUCCESS;
}

std::vector<std::string> ChmFile::paths() const {
	std::vector<std::string> found;
	chm_enumerate(file, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectPath, &found);
	std::sort(found.begin(), found.end());
	return found;
}

std::string ChmFile::defaultTopic() const {
	// The system file: a version, then records of a code, a length and the data; code 2 names the
	// default topic.
	if (const auto system = read("/#SYSTEM")) {
		for (size_t at = 4; at + 4 <= system->size();) {
			const uint32_t code = wordAt(*system, at), length = wordAt(*system, at + 2);
			if (at + 4 + length > system->size()) break;
			if (code == 2) {
				std::string name = system->substr(at + 4, length);
				name = name.substr(0, name.find('\0'));
				const std::string topic = storedTopic(name);
				if (!topic.empty()) return topic;
			}
			at += 4 + length;
		}
	}
	if (contains("/index.htm")) return "/index.htm";
	for (const std::string& path : paths())
		if (path.ends_with(".htm") || path.ends_with(".html")) return path;
	return "";
}

std::string ChmFile::topicForContext(int context) const {
	// The map: its byte length, then pairs of a context number and the offset of the topic's name in
	// the strings file.
	const auto map = read("/#IVB");
	const auto strings = read("/#STRINGS");
	if (!map || !strings || map->size() < 4) return "";
	const size_t end = std::min<size_t>(map->size(), 4 + size_t(dwordAt(*map, 0)));
	for (size_t at = 4; at + 8 <= end; at += 8) {
		if (int32_t(dwordAt(*map, at)) != context) continue;
		const size_t offset = dwordAt(*map, at + 4);
		if (offset >= strings->size()) return "";
		return storedTopic(std::string(strings->c_str() + offset));
	}
	return "";
}

std::string ChmFile::storedTopic(std::string name) const {
	std::replace(name.begin(), name.end(), '\\', '/');
	if (const size_t anchor = name.find('#'); anchor != std::string::npos) name.erase(anchor);
	// Some compilers store the full path the topic was compiled from; the topic is then its longest
	// tail that names a file held here.
	for (std::string tail = withLeadingSlash(name); tail.size() > 1;) {
		if (contains(tail)) return tail;
		const size_t next = tail.find('/', 1);
		if (next == std::string::npos) break;
		tail.erase(0, next);
	}
	return "";
}
