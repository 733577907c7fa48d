#include "platform/core/Processors.h"

#include <sched.h>

#include <cstdlib>
#include <cstring>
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

bool hasWideVectorLanes() {
#if defined(__x86_64__) && defined(__GNUC__)
	static const bool wide = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
	                         __builtin_cpu_supports("fma");
	return wide;
#else
	return false;
#endif
}

namespace {
bool& wideLanesChosen() {
	// The switch covers the hand-written wide loops that ask useWideLanes, and nothing else: the
	// compiler's ZELK_VECTOR_CLONES copies are chosen by the processor alone, at start-up.
	static bool chosen = [] {
		const char* setting = std::getenv("ZELK_WIDE_LANES");
		return hasWideVectorLanes() && !(setting && std::strcmp(setting, "0") == 0);
	}();
	return chosen;
}
} // namespace

bool useWideLanes() {
	return wideLanesChosen();
}

WideLanesScope::WideLanesScope(bool on) : previous(wideLanesChosen()) {
	wideLanesChosen() = on && hasWideVectorLanes();
}

WideLanesScope::~WideLanesScope() {
	wideLanesChosen() = previous;
}
