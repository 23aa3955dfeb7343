/*
 * Produces repeatable numbers from a single 64-bit state: Next advances it, Below narrows a draw
 * to a range, and Mix hashes a text into a new seed.
 */
#include "tools/orvanta-content/SeededRandom.h"

namespace content {

uint64_t SeededRandom::Mix(uint64_t seed, std::string_view text) {
    uint64_t h = seed ^ 0xcbf29ce484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    SeededRandom r(h);
    return r.Next();
}

// splitmix64
uint64_t SeededRandom::Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// `limit` is a multiple of `bound`, so each remainder is equally frequent; for 10, the top six
// values are drawn again.
uint64_t SeededRandom::Below(uint64_t bound) {
    // Rejection keeps the draw uniform.
    uint64_t limit = ~uint64_t(0) - (~uint64_t(0) % bound);
    uint64_t x;
    do x = Next();
    while (x >= limit);
    return x % bound;
}

}  // namespace content
