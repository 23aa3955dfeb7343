#pragma once
// Standard Base64 (with "+", "/" and "=" padding), as the word lists and the save server use it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base64 {

std::string Encode(const std::vector<uint8_t>& bytes);
std::string Encode(std::string_view bytes);
// White space is skipped, as readers of these formats have always done; nullopt for anything
// else that is not Base64.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace Base64
