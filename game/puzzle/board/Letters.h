#pragma once
// A board word as its letters: one code point each, kept as UTF-8 strings so that a Thai mark is
// a letter (a key, a cell) of its own.
#include <string>
#include <string_view>
#include <vector>

namespace board {

std::vector<std::string> Letters(std::string_view word);
size_t LetterCount(std::string_view word);

}  // namespace board
