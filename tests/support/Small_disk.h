#pragma once
// A file system of its own, a small tmpfs, mounted over a folder while the object lives, so that a
// write meets a full disk as the system reports it (ENOSPC), at the write, flush or close where the
// room runs out. Mounting needs the right to mount, which the tests have as root; where it is
// refused, mounted() is false and the test says why it is skipped.

#include <cstdint>
#include <string>

class SmallDisk {
public:
	// A disk of bytes (whole pages) over folder, which must exist.
	SmallDisk(const std::string& folder, std::uint64_t bytes);
	~SmallDisk();
	SmallDisk(const SmallDisk&) = delete;
	SmallDisk& operator=(const SmallDisk&) = delete;

	bool mounted() const { return isMounted; }
	// Why it could not be mounted.
	const std::string& refusal() const { return whyNot; }
	std::uint64_t freeBytes() const;
	// Fills the disk with a file named "filler" until only leave bytes (whole pages) are free.
	void fillLeaving(std::uint64_t leave) const;

private:
	std::string folder;
	bool isMounted = false;
	std::string whyNot;
};
