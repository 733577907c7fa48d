#pragma once
// The program's one pseudo-random generator. Every draw of the model goes through random(), so a
// seeded run is reproducible draw for draw.

#include <cstdint>

// Seeds from the clock; called once at start-up.
void seedRandomFromClock();
// Seeds for tests and benchmarks.
void seedRandom(uint64_t seed);

// A uniform integer in 0..n-1; random(0) (or less) is 0 and draws nothing.
int random(int n);
