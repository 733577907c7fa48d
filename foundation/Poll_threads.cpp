#include "foundation/Poll_threads.h"

#include "foundation/Literal_forms.h"
#include "platform/core/Processors.h"

namespace poll_threads {
namespace {
// A riding's projection takes about half a microsecond; a thread is worth starting for a
// millisecond's work or so.
int ridingsWorthAThread = 1000;
} // namespace

bool& withinItem() {
	thread_local bool within = false;
	return within;
}

int ridingsPerThread() {
	return ridingsWorthAThread;
}

// One thread turns off the polls finished together as well: measured on the largest country's poll
// weekday, 371 M instructions against 1806 M on one thread, CPU time 166 ms against 310 ms (callgrind,
// the day alone; process CPU time: medians of interleaved runs on two pinned processors of a busy
// machine, so the milliseconds carry its noise), 2026-12.
int threadsFor(int ridings, int items) {
	if (literalForms() || withinItem() || ridings <= 0 || items <= 1) return 1;
	const int bound = std::min({usableProcessors(), kMaxThreads, items});
	return std::clamp(ridings / ridingsWorthAThread, 1, bound);
}

RidingsPerThreadScope::RidingsPerThreadScope(int ridings) : previous(ridingsWorthAThread) {
	ridingsWorthAThread = std::max(1, ridings);
}

RidingsPerThreadScope::~RidingsPerThreadScope() {
	ridingsWorthAThread = previous;
}
} // namespace poll_threads
