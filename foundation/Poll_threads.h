#pragma once
// A poll weekday projects every riding of the country once for each poll taken and copies the latest
// public poll, and the work of one region (or of one party's poll, or one table of a copy) reads only
// state nothing changes meanwhile. Such work may be spread
// over a few threads: each item writes only its own slots, so the results never depend on which
// thread ran which item or in what order. Whatever could report an error, draw a random number or
// fill a shared table on first use is done before the threads start. The literal forms never use
// them, and small countries stay on one thread, where starting threads would cost more than it saves.

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace poll_threads {
// Never more threads than this, however many the machine has.
constexpr int kMaxThreads = 8;

// The ridings worth one more thread; tests lower it to run the threads on small countries.
int ridingsPerThread();

// Threads for work over this many ridings in items independent items: bounded by the processors the
// process may use, by kMaxThreads, by the items and by ridingsPerThread(); 1 in the literal forms and
// within an item of forEachItem, whose threads are already spread.
int threadsFor(int ridings, int items);

// Whether this thread is running an item of forEachItem.
bool& withinItem();

// Calls work(item) once for every item in 0..items-1, on up to threads threads (the caller's among
// them). A thread the system refuses leaves its share to the others.
template <class Work> void forEachItem(int items, int threads, const Work& work) {
	if (threads <= 1 || items <= 1) {
		for (int item = 0; item < items; ++item)
			work(item);
		return;
	}
	std::atomic<int> next{0};
	// An item that throws (out of memory) stops the rest; the lowest such item's exception is
	// rethrown on the caller's thread once every thread is done.
	std::vector<std::exception_ptr> failures(static_cast<size_t>(items));
	std::atomic<bool> failed{false};
	const auto drain = [&] {
		const bool outer = withinItem();
		withinItem() = true;
		// An item taken is always run, so every item below a failing one has run.
		while (!failed.load()) {
			const int item = next.fetch_add(1, std::memory_order_relaxed);
			if (item >= items) break;
			try {
				work(item);
			} catch (...) {
				failures[static_cast<size_t>(item)] = std::current_exception();
				failed = true;
			}
		}
		withinItem() = outer;
	};
	std::vector<std::thread> helpers;
	helpers.reserve(static_cast<size_t>(std::min(threads, items) - 1));
	for (int i = 1; i < std::min(threads, items); ++i) {
		try {
			helpers.emplace_back(drain);
		} catch (const std::system_error&) {
			break;
		}
	}
	drain();
	for (std::thread& helper : helpers)
		helper.join();
	for (const std::exception_ptr& failure : failures)
		if (failure) std::rethrow_exception(failure);
}

// Sets ridingsPerThread() for its lifetime (at least 1), and back after.
class RidingsPerThreadScope {
public:
	explicit RidingsPerThreadScope(int ridings);
	~RidingsPerThreadScope();
	RidingsPerThreadScope(const RidingsPerThreadScope&) = delete;
	RidingsPerThreadScope& operator=(const RidingsPerThreadScope&) = delete;

private:
	int previous;
};
} // namespace poll_threads
