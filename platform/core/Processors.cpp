#include "platform/core/Processors.h"

#include <sched.h>

#include <thread>

int usableProcessors() {
	// The machine's count alone would start a thread for every processor of the machine even when the
	// process may use two of them, and those threads would only take turns.
	cpu_set_t allowed;
	CPU_ZERO(&allowed);
	if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
		const int count = CPU_COUNT(&allowed);
		if (count >= 1) return count;
	}
	const int machine = static_cast<int>(std::thread::hardware_concurrency());
	return machine < 1 ? 1 : machine;
}
