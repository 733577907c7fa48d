#include "foundation/Large_pages.h"

#include <mutex>
#include <new>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace large_pages {
namespace {
constexpr size_t kLine = 64;

struct Pieces {
	std::mutex mutex;
	// The pieces given back, by their size in bytes (few sizes), kept apart from the pieces: a list
	// threaded through them would make taking each one wait for the memory of the last.
	std::vector<std::pair<size_t, std::vector<void*>>> given;
	// What is left of the last block.
	char* unused = nullptr;
	char* end = nullptr;
	// Every block, within reach for the whole run so that no checker takes them for lost.
	std::vector<void*> blocks;
};

// Never destroyed: a piece may be given back while the program ends.
Pieces& pieces() {
	static Pieces* const all = new Pieces;
	return *all;
}

size_t roundedToLines(size_t bytes) {
	return (bytes + kLine - 1) / kLine * kLine;
}

std::vector<void*>& givenOfSize(Pieces& all, size_t bytes) {
	for (auto& [size, given] : all.given)
		if (size == bytes) return given;
	return all.given.emplace_back(bytes, std::vector<void*>()).second;
}
} // namespace

void* take(size_t bytes) {
	bytes = roundedToLines(bytes);
	Pieces& all = pieces();
	const std::lock_guard lock(all.mutex);
	std::vector<void*>& given = givenOfSize(all, bytes);
	if (!given.empty()) {
		void* piece = given.back();
		given.pop_back();
		return piece;
	}
	if (static_cast<size_t>(all.end - all.unused) < bytes) {
		all.blocks.reserve(all.blocks.size() + 1);
		void* block = ::operator new(kBlockBytes, std::align_val_t{kBlockBytes});
#ifdef __linux__
		// Only advice: without large pages the block works as well, only slower.
		madvise(block, kBlockBytes, MADV_HUGEPAGE);
#endif
		all.blocks.push_back(block);
		all.unused = static_cast<char*>(block);
		all.end = all.unused + kBlockBytes;
	}
	void* piece = all.unused;
	all.unused += bytes;
	return piece;
}

void giveBack(void* piece, size_t bytes) {
	Pieces& all = pieces();
	const std::lock_guard lock(all.mutex);
	// Without the memory to keep it, the piece stays unused in its block.
	try {
		givenOfSize(all, roundedToLines(bytes)).push_back(piece);
	} catch (const std::bad_alloc&) {
	}
}
} // namespace large_pages
