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
