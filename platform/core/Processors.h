#pragma once
// How many processors this program may run on at once.

// The processors the system lets this process use (its affinity, as `taskset` or a container sets
// it), at least 1; the machine's count where the affinity cannot be read.
int usableProcessors();

// Whether this processor has the wide vector lanes (AVX-512 with its double-word and quad-word forms,
// and fused multiply-add) that the model's wide loops are written for; each keeps a narrow form.
bool hasWideVectorLanes();
