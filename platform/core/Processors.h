#pragma once
// How many processors this program may run on at once, and whether the model's hand-written wide
// loops run.

// The processors the system lets this process use (its affinity, as `taskset` or a container sets
// it), at least 1; the machine's count where the affinity cannot be read.
int usableProcessors();

// Whether this processor has the wide vector lanes (AVX-512 with its double-word and quad-word forms,
// and fused multiply-add) that the model's wide loops are written for. Only a processor that has them
// may call a wide loop directly.
bool hasWideVectorLanes();

// Whether the model runs its wide loops: where the processor has the lanes, unless the environment
// held ZELK_WIDE_LANES=0 when first asked (for soak runs and bug reports that should take the narrow
// forms every other processor takes) or a WideLanesScope says otherwise. Each wide loop keeps a
// narrow form that gives the same results.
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
