#pragma once
// A compiled help file (.chm) open for reading: the topics and other files it holds, the topic it
// opens at, and its context map, which ties the windows' help context numbers to topics.

#include <optional>
#include <string>
#include <vector>

struct chmFile;

class ChmFile {
public:
	// Throws FileError naming the file when it is missing or not a compiled help file.
	explicit ChmFile(const std::string& path);
	~ChmFile();
	ChmFile(const ChmFile&) = delete;
	ChmFile& operator=(const ChmFile&) = delete;

	// The file stored under path ("/index.htm"; a missing leading slash is added), or nothing.
	std::optional<std::string> read(const std::string& path) const;
	bool contains(const std::string& path) const;
	// Every stored file's path, the compiler's own bookkeeping files (named "#..." or "$...") left out.
	std::vector<std::string> paths() const;

	// The topic the file opens at when no context is asked for.
	std::string defaultTopic() const;
	// The topic mapped to context, or "" when the file maps nothing to it.
	std::string topicForContext(int context) const;

private:
	// A topic name as a compiler stored it, made into the path of a file this file holds, or "".
	std::string storedTopic(std::string name) const;

	chmFile* file = nullptr;
	std::string fileName;
};
