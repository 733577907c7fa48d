#pragma once
// Memory for what a day's steps reach all over, such as the room a recruitment gives the soldiers of
// thousands of boxes far apart. It comes in blocks of one large page where the system gives them,
// since the processor would otherwise look up, one at a time, where each small page of such
// scattered places lies. Pieces given back are kept by size for the next taken of that size; blocks
// are never freed, so a piece may be given back on any thread.

#include <cstddef>
#include <memory>

namespace large_pages {
constexpr size_t kBlockBytes = size_t{2} << 20;
// Larger pieces come from the general allocator.
constexpr size_t kLargestPiece = kBlockBytes / 8;

// A piece of at least bytes (1..kLargestPiece), aligned to a line of memory.
void* take(size_t bytes);
// A piece taken for bytes.
void giveBack(void* piece, size_t bytes);

// Pieces for kOnly values come from the blocks and every other size from the general allocator, or
// with kOnly 0 every size up to the largest piece.
template <class T, size_t kOnly = 0>
struct Allocator {
	using value_type = T;
	template <class U>
	struct rebind {
		using other = Allocator<U, kOnly>;
	};
	Allocator() = default;
	template <class U>
	Allocator(const Allocator<U, kOnly>&) {}
	static bool isFromBlocks(size_t n) { return kOnly != 0 ? n == kOnly : n > 0 && n <= kLargestPiece / sizeof(T); }
	T* allocate(size_t n) {
		return isFromBlocks(n) ? static_cast<T*>(take(n * sizeof(T))) : std::allocator<T>().allocate(n);
	}
	void deallocate(T* piece, size_t n) {
		if (isFromBlocks(n))
			giveBack(piece, n * sizeof(T));
		else
			std::allocator<T>().deallocate(piece, n);
	}
	friend bool operator==(const Allocator&, const Allocator&) { return true; }
};
} // namespace large_pages
