/*
 * Ties a uniquely named folder to the object's life; the other methods work on names relative to
 * it.
 */
#include "tests/support/Temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
	std::string pattern = (std::filesystem::temp_directory_path() / "zelk-test-XXXXXX").string();
	if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
	root = pattern;
}

TempDir::~TempDir() {
	// The error code keeps a failed removal from throwing out of the destructor.
	std::error_code ignored;
	std::filesystem::remove_all(root, ignored);
}

std::string TempDir::file(const std::string& name) const { return root + "/" + name; }

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
	std::filesystem::path target = file(name);
	std::filesystem::create_directories(target.parent_path());
	// out closes on return, so the bytes have left its buffer when the caller gets the path.
	std::ofstream out(target, std::ios::binary);
	out << bytes;
	return target.string();
}

// A file that cannot be opened reads as an empty string, just as an empty file does.
std::string TempDir::read(const std::string& name) const {
	std::ifstream in(file(name), std::ios::binary);
	std::stringstream buffer;
	buffer << in.rdbuf();
	return buffer.str();
}
