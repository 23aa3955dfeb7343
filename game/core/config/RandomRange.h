#pragma once
// Integer draws for the configuration's weighted tables. Each user of randomness owns its own
// generator, so one draw sequence never disturbs another's.
#include <random>

using RandomEngine = std::mt19937;

// Uniform in [min, maxExclusive); min itself when the range is empty.
inline int RandomRange(RandomEngine& random, int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(random);
}

// A generator seeded from the system's entropy source.
inline RandomEngine MakeRandomEngine() {
    return RandomEngine(std::random_device{}());
}
