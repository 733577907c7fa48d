// Spreading a poll weekday's items over threads: every item runs exactly once, whatever the number
// of threads; an item that throws has its exception handed to the caller; an item never spreads
// further; and the literal forms and small amounts of work stay on one thread.

#include "foundation/Poll_threads.h"
#include "foundation/Literal_forms.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {
// The processors this thread may run on.
int machineThreads() {
	cpu_set_t allowed;
	CPU_ZERO(&allowed);
	if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
	return std::max(1, CPU_COUNT(&allowed));
}

// Holds this thread to the first count processors it may run on, and back after.
class PinnedThread {
public:
	explicit PinnedThread(int count) {
		CPU_ZERO(&before);
		pinned = sched_getaffinity(0, sizeof before, &before) == 0;
		cpu_set_t fewer;
		CPU_ZERO(&fewer);
		for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < count; ++cpu)
			if (CPU_ISSET(cpu, &before)) {
				CPU_SET(cpu, &fewer);
				++kept;
			}
		pinned = pinned && sched_setaffinity(0, sizeof fewer, &fewer) == 0;
	}
	~PinnedThread() {
		if (pinned) sched_setaffinity(0, sizeof before, &before);
	}
	bool held() const { return pinned; }

private:
	cpu_set_t before;
	bool pinned = false;
};
} // namespace

TEST(PollThreads, EveryItemRunsOnceOnAnyNumberOfThreads) {
	struct Case {
		int items;
		int threads;
	};
	for (const Case c : {Case{0, 4}, Case{1, 4}, Case{3, 8}, Case{100, 1}, Case{100, 3}, Case{1000, 8}}) {
		std::vector<int> runs(static_cast<size_t>(c.items), 0);
		std::vector<int> nested(static_cast<size_t>(c.items), 0);
		poll_threads::forEachItem(c.items, c.threads, [&](int item) {
			++runs[static_cast<size_t>(item)];
			nested[static_cast<size_t>(item)] = poll_threads::threadsFor(1000000, 8);
		});
		for (int item = 0; item < c.items; ++item) {
			EXPECT_EQ(runs[static_cast<size_t>(item)], 1) << c.items << " items on " << c.threads << ", item " << item;
			EXPECT_EQ(nested[static_cast<size_t>(item)], c.threads > 1 && c.items > 1 ? 1 : std::min(8, machineThreads()))
			    << c.items << " items on " << c.threads << ", item " << item;
		}
	}
	// Once the items are done the caller may spread again.
	EXPECT_EQ(poll_threads::threadsFor(1000000, 8), std::min(8, machineThreads()));
}

TEST(PollThreads, TheLowestFailingItemsExceptionReachesTheCaller) {
	for (int threads : {1, 4}) {
		std::vector<int> runs(64, 0);
		try {
			poll_threads::forEachItem(64, threads, [&](int item) {
				++runs[static_cast<size_t>(item)];
				if (item == 5) throw std::runtime_error("item 5");
			});
			ADD_FAILURE() << "nothing thrown on " << threads << " threads";
		} catch (const std::runtime_error& error) {
			EXPECT_STREQ(error.what(), "item 5");
		}
		// Every item before the failing one ran.
		for (int item = 0; item <= 5; ++item)
			EXPECT_EQ(runs[static_cast<size_t>(item)], 1) << threads << " threads, item " << item;
	}
}

TEST(PollThreads, ThreadsAreBoundedByWorkMachineAndLiteralForms) {
	const int machine = std::min(poll_threads::kMaxThreads, machineThreads());
	const int perThread = poll_threads::ridingsPerThread();
	struct Case {
		int ridings;
		int items;
		int threads;
	};
	for (const Case c : {Case{0, 70, 1}, Case{perThread - 1, 70, 1}, Case{perThread * 3, 70, std::min(3, machine)},
	                     Case{perThread * 100, 70, machine}, Case{perThread * 100, 2, std::min(2, machine)},
	                     Case{perThread * 100, 1, 1}})
		EXPECT_EQ(poll_threads::threadsFor(c.ridings, c.items), c.threads) << c.ridings << " ridings, " << c.items << " items";
	{
		const poll_threads::RidingsPerThreadScope everyRiding(1);
		EXPECT_EQ(poll_threads::threadsFor(machine, 70), machine);
		const LiteralFormsScope literal(true);
		EXPECT_EQ(poll_threads::threadsFor(perThread * 100, 70), 1);
	}
	EXPECT_EQ(poll_threads::ridingsPerThread(), perThread);
}

// A process held to a few processors (taskset, a container) gets no more threads than it may run
// at once: more would only take turns on them.
TEST(PollThreads, ThreadsAreBoundedByTheProcessorsThisProcessMayUse) {
	const int perThread = poll_threads::ridingsPerThread();
	for (int count : {1, 2}) {
		if (machineThreads() < count) continue;
		const PinnedThread pin(count);
		ASSERT_TRUE(pin.held());
		EXPECT_EQ(poll_threads::threadsFor(perThread * 100, 70), count);
	}
}
