#pragma once
// "quelt/meaning/all_meaning": a bare JSON array of word meanings, each word once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/content/WordMeaningBean.h"

namespace quelt::model {

class MeaningFile {
public:
    static constexpr std::string_view kPath = "quelt/meaning/all_meaning";

    static std::string Write(const std::vector<WordMeaningBean>& entries);
    // Nullopt and `error` when the text is not an array of meanings.
    static std::optional<std::vector<WordMeaningBean>> Read(std::string_view text, std::string* error = nullptr);
};

}  // namespace quelt::model
