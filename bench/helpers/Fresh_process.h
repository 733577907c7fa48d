#pragma once
// Starts a program afresh (a new program image, none of the caller's memory) in the current folder
// and gives what it printed, for the benchmarks that measure a first run.

#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// What program printed on its standard output; none when it could not be started or did not exit 0.
inline std::optional<std::string> runFresh(const std::string& program,
                                           const std::vector<std::string>& arguments) {
	std::vector<char*> argv{const_cast<char*>(program.c_str())};
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);
	int out[2];
	if (::pipe(out) != 0) return std::nullopt;
	const pid_t child = ::fork();
	if (child < 0) {
		::close(out[0]);
		::close(out[1]);
		return std::nullopt;
	}
	if (child == 0) {
		::dup2(out[1], STDOUT_FILENO);
		::close(out[0]);
		::close(out[1]);
		::execv(program.c_str(), argv.data());
		::_exit(127);
	}
	::close(out[1]);
	std::string report;
	char buffer[256];
	ssize_t got = 0;
	while ((got = ::read(out[0], buffer, sizeof buffer)) > 0)
		report.append(buffer, static_cast<size_t>(got));
	::close(out[0]);
	int status = 0;
	::waitpid(child, &status, 0);
	if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
	return report;
}
