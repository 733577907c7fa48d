#include "platform/help_viewer/Chm_file.h"

#include "platform/core/File_error.h"

#include <chm_lib.h>

#include <algorithm>
#include <cstdint>

namespace {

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

int collectPath(chmFile*, chmUnitInfo* unit, void* context) {
	const std::string path = unit->path;
	const size_t slash = path.rfind('/');
	const char first = slash + 1 < path.size() ? path[slash + 1] : '\0';
	if (path.front() == '/' && path.back() != '/' && first != '#' && first != '$')
		static_cast<std::vector<std::string>*>(context)->push_back(path);
	return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

ChmFile::ChmFile(const std::string& path) : fileName(path) {
	file = chm_open(path.c_str());
	if (!file) throw FileError("Cannot open the help file.", path);
}

ChmFile::~ChmFile() {
	chm_close(file);
}

std::optional<std::string> ChmFile::read(const std::string& path) const {
	chmUnitInfo unit;
	if (chm_resolve_object(file, withLeadingSlash(path).c_str(), &unit) != CHM_RESOLVE_SUCCESS)
		return std::nullopt;
	// A stored file's length comes from the file itself; never trust it for more than the file holds.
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
