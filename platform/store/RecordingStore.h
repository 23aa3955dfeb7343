#pragma once
// Appends each purchase as a JSON line ({"time", "productId"}) to "purchases.jsonl" in the data
// folder. Nothing is charged.
#include <filesystem>

#include "platform/common/JsonLinesLog.h"
#include "platform/store/Store.h"

namespace platform {

class RecordingStore : public Store {
public:
    explicit RecordingStore(const std::filesystem::path& dataFolder);

    void purchase(std::string_view productId) override;

private:
    JsonLinesLog log_;
};

}  // namespace platform
