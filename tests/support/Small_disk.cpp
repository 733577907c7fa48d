/*
 * Mounts in the constructor and unmounts in the destructor. A refused mount does not throw, so the
 * caller has to ask mounted() first: freeBytes() and fillLeaving() would otherwise work on the
 * file system the folder already lies on.
 */
#include "tests/support/Small_disk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

SmallDisk::SmallDisk(const std::string& folder, std::uint64_t bytes) : folder(folder) {
	const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
	if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
		isMounted = true;
	else
		whyNot = std::string("a small disk cannot be mounted here: ") + std::strerror(errno);
}

SmallDisk::~SmallDisk() {
	// MNT_DETACH takes the mount away even while a file on it is open, where a plain unmount would
	// fail as busy.
	if (isMounted) ::umount2(folder.c_str(), MNT_DETACH);
}

std::uint64_t SmallDisk::freeBytes() const {
	struct statvfs info {};
	if (::statvfs(folder.c_str(), &info) != 0) throw std::runtime_error("cannot ask the small disk its room");
	return std::uint64_t{info.f_bavail} * info.f_frsize;
}

void SmallDisk::fillLeaving(std::uint64_t leave) const {
	const std::uint64_t room = freeBytes();
	if (room < leave) throw std::runtime_error("the small disk has less room than it is to leave");
	// O_EXCL makes a second fill of the same disk throw.
	const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
	if (fd < 0) throw std::runtime_error("cannot make the small disk's filler");
	// Written, not truncated to size: a tmpfs holds no room for a hole.
	const std::vector<char> zeros(1 << 16, '\0');
	// A short write only leaves more for the next round: 100000 bytes go as 65536 and 34464. A
	// failed one ends the loop, and the check below reports the difference.
	for (std::uint64_t left = room - leave; left > 0;) {
		const ssize_t wrote = ::write(fd, zeros.data(), std::min<std::uint64_t>(left, zeros.size()));
		if (wrote <= 0) break;
		left -= static_cast<std::uint64_t>(wrote);
	}
	::close(fd);
	if (freeBytes() != leave) throw std::runtime_error("the small disk's filler did not leave the room asked");
}
