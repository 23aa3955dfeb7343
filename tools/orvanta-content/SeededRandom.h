#pragma once
// A small generator with its own shuffle, so a seed gives the same content on every standard
// library (the library's distributions are not specified bit for bit).
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}
    // A seed mixed from a number and a text (a language code, a purpose).
    static uint64_t Mix(uint64_t seed, std::string_view text);

    uint64_t Next();
    // Uniform in [0, bound); bound > 0.
    uint64_t Below(uint64_t bound);
    double Unit() { return double(Next() >> 11) * 0x1.0p-53; }

    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[size_t(Below(i))]);
    }

private:
    uint64_t state_;
};

}  // namespace content
