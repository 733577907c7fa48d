#include "platform/core/Text_file.h"

#include "platform/core/File_error.h"
#include "platform/core/Text_encoding.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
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

std::vector<std::string> splitLines(const std::string& text) {
	std::vector<std::string> lines;
	std::string current;
	for (size_t i = 0; i < text.size(); ++i) {
		char c = text[i];
		if (c == '\r' || c == '\n') {
			lines.push_back(std::move(current));
			current.clear();
			if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
		} else {
			current += c;
		}
	}
	if (!current.empty()) lines.push_back(std::move(current));
	return lines;
}
} // namespace

std::string resolvePath(const std::string& path) {
	std::string slashed = path;
	for (char& c : slashed)
		if (c == '\\') c = '/';
	if (slashed.empty() || exists(slashed)) return slashed;

	std::string resolved;
	size_t pos = 0;
	if (slashed[0] == '/') {
		resolved = "/";
		pos = 1;
	}
	while (pos <= slashed.size()) {
		size_t next = slashed.find('/', pos);
		if (next == std::string::npos) next = slashed.size();
		std::string part = slashed.substr(pos, next - pos);
		pos = next + 1;
		if (part.empty()) continue;
		std::string base = resolved.empty() ? "" : resolved;
		std::string candidate = base.empty() ? part : (base.back() == '/' ? base + part : base + "/" + part);
		if (part != "." && part != ".." && !exists(candidate)) {
			std::string match = findEntryIgnoringCase(base.empty() ? "." : base, part);
			if (match.empty()) return slashed;
			candidate = base.empty() ? match : (base.back() == '/' ? base + match : base + "/" + match);
		}
		resolved = candidate;
	}
	return resolved;
}

std::string pathInsideFolder(const std::string& folder, const std::string& base, const std::string& name) {
	std::string slashed = name;
	for (char& c : slashed)
		if (c == '\\') c = '/';
	const bool drive =
	    slashed.size() >= 2 && slashed[1] == ':' && std::isalpha(static_cast<unsigned char>(slashed[0]));
	if ((!slashed.empty() && slashed[0] == '/') || drive)
		throw FileError("the file name '" + name + "' is not inside the folder " + folder);
	int depth = 0;
	const std::string within = base + slashed;
	for (size_t pos = 0; pos <= within.size();) {
		size_t next = within.find_first_of("/\\", pos);
		if (next == std::string::npos) next = within.size();
		const std::string part = within.substr(pos, next - pos);
		pos = next + 1;
		if (part == "..") {
			if (--depth < 0)
				throw FileError("the file name '" + name + "' leads out of the folder " + folder);
		} else if (!part.empty() && part != ".") {
			++depth;
		}
	}
	return folder + base + name;
}

bool fileExists(const std::string& path) {
	struct stat info;
	return ::stat(resolvePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool folderExists(const std::string& path) {
	struct stat info;
	return ::stat(resolvePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> loadTextFile(const std::string& path) {
	std::string resolved = resolvePath(path);
	std::FILE* file = std::fopen(resolved.c_str(), "rb");
	if (!file) throw FileError(std::string("cannot open file: ") + std::strerror(errno), path);
	std::string bytes;
	char buffer[65536];
	size_t got;
	while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
		bytes.append(buffer, got);
	bool failed = std::ferror(file);
	std::fclose(file);
	if (failed) throw FileError("cannot read file", path);

	if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
		bytes = utf8ToCp1252(bytes.substr(3));
	else if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0)
		bytes = utf16ToCp1252(bytes.substr(2), false);
	else if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFE\xFF") == 0)
		bytes = utf16ToCp1252(bytes.substr(2), true);
	return splitLines(bytes);
}

bool saveTextFileSafely(const std::string& path, const std::vector<std::string>& lines, std::string* whyNot) {
	auto fail = [whyNot](const std::string& reason) {
		if (whyNot) *whyNot = reason;
		return false;
	};
	std::string target = resolvePath(path);
	std::string temporary = target + ".tmp-XXXXXX";
	int fd = ::mkstemp(temporary.data());
	if (fd < 0) return fail(std::string("cannot create a temporary file: ") + std::strerror(errno));
	::fchmod(fd, 0644);
	std::FILE* file = ::fdopen(fd, "wb");
	if (!file) {
		::close(fd);
		::unlink(temporary.c_str());
		return fail("cannot open the temporary file");
	}
	bool ok = true;
	for (const std::string& line : lines) {
		if (std::fwrite(line.data(), 1, line.size(), file) != line.size() ||
		    std::fwrite("\r\n", 1, 2, file) != 2) {
			ok = false;
			break;
		}
	}
	int savedErrno = errno;
	ok = ok && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
	if (!ok) savedErrno = errno;
	ok = (std::fclose(file) == 0) && ok;
	if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
		savedErrno = errno;
		ok = false;
	}
	if (!ok) {
		::unlink(temporary.c_str());
		return fail(std::string("cannot write file: ") + std::strerror(savedErrno));
	}
	return true;
}
