#pragma once
// What the kernel says of this process's memory, for the benchmarks that measure it.

#include <fstream>
#include <string>

// A field of /proc/self/status in KiB (VmRSS, VmHWM, ...); 0 when it is not there.
inline long statusKiB(const std::string& field) {
	std::ifstream status("/proc/self/status");
	std::string line;
	while (std::getline(status, line))
		if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
	return 0;
}
