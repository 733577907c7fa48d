#pragma once
// A fresh temporary folder for one test, removed with everything in it when the test ends.

#include <string>
#include <vector>

class TempDir {
public:
	TempDir();
	~TempDir();
	TempDir(const TempDir&) = delete;
	TempDir& operator=(const TempDir&) = delete;

	const std::string& path() const { return root; }
	// root + "/" + name
	std::string file(const std::string& name) const;
	// Writes raw bytes to name (folders made as needed) and returns the full path.
	std::string write(const std::string& name, const std::string& bytes) const;
	std::string read(const std::string& name) const;

private:
	std::string root;
};
