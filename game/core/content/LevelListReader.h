#pragma once
// Reads a level list ("{code}_levels.txt") straight into its records, without building a JSON
// tree first: the start-up parse of two thousand levels must stay short. Accepts what
// LevelFileBean::FromJson accepts, with the same results; unknown fields are skipped.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/content/LevelFileBean.h"

namespace quelt::model {

class LevelListReader {
public:
    // Nullopt and `error` when the text is not a level list.
    static std::optional<LevelFileBean> Read(std::string_view text, std::string* error = nullptr);
};

}  // namespace quelt::model
