#pragma once
// Reads the meaning file straight into its records, without building a JSON tree first: the
// file is megabytes long and read at every start. Accepts what MeaningFile::Read accepts, with
// the same results: a field given twice counts by its last value, unknown fields are skipped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/content/WordMeaningBean.h"

namespace quelt::model {

class MeaningFileReader {
public:
    // Nullopt and `error` when the text is not an array of meanings.
    static std::optional<std::vector<WordMeaningBean>> Read(std::string_view text,
                                                            std::string* error = nullptr);
};

}  // namespace quelt::model
