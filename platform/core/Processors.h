#pragma once
// How many processors this program may run on at once, whether the model's hand-written wide loops
// run, and the mark of the functions the compiler builds for several processors.

// The processors the system lets this process use (its affinity, as `taskset` or a container sets
// it), at least 1; the machine's count where the affinity cannot be read.
int usableProcessors();

// Whether this processor has the wide vector lanes (AVX-512 with its double-word and quad-word forms,
// and fused multiply-add) that the model's wide loops are written for. Only a processor that has them
// may call a wide loop directly.
bool hasWideVectorLanes();

// Whether the model runs its hand-written wide loops (those that ask this: the riding transfers):
// where the processor has the lanes, unless the environment held ZELK_WIDE_LANES=0 when first asked
// (for soak runs and bug reports that should take the narrow loop every other processor takes) or a
// WideLanesScope says otherwise. Each wide loop keeps a narrow form that gives the same results. The
// choice does not reach the compiler's copies of ZELK_VECTOR_CLONES functions, whose AVX-512 copy
// runs wherever the processor has it.
bool useWideLanes();

// Lets the model run its wide loops (where the processor has them) or not, for its lifetime, and
// puts back the choice it found after.
class WideLanesScope {
public:
	explicit WideLanesScope(bool on);
	~WideLanesScope();
	WideLanesScope(const WideLanesScope&) = delete;
	WideLanesScope& operator=(const WideLanesScope&) = delete;

private:
	bool previous;
};

// Marks a plain loop's function to be compiled once for each of AVX-512, AVX2 and the plain x86-64
// set, the processor's copy being chosen as the program starts, where the compiler can: its own
// vectors of the loop, which give the same results in every copy. Neither ZELK_WIDE_LANES=0 nor a
// WideLanesScope changes the copy chosen.
#if defined(__x86_64__) && defined(__GNUC__)
#define ZELK_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define ZELK_VECTOR_CLONES
#endif
