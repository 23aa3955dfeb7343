#pragma once
// The level list of one language: entry "{code}_levels.txt" of the level archive, UTF-8 JSON.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/content/LevelBean.h"

namespace quelt::model {

struct LevelFileBean {
    std::vector<LevelBean> LevelItems;  // in level order, index 0 first

    bool operator==(const LevelFileBean&) const = default;

    std::string ToJson() const;
    // Nullopt when the text is not a level list; `error` then says why.
    static std::optional<LevelFileBean> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace quelt::model
