#pragma once
// Appends each purchase as a JSON line ({"time", "productId", "outcome"}) to "purchases.jsonl" in
// the data folder. Nothing is charged. The setting "store.outcome" decides what the store answers:
// "purchased" (the default) delivers the item at once, "cancelled" and "failed" deliver nothing.
// A restore answers with the products the file records as purchased.
#include <filesystem>
#include <string>

#include "engine/core/Settings.h"
#include "platform/common/JsonLinesLog.h"
#include "platform/store/Store.h"

namespace platform {

class RecordingStore : public Store {
public:
    RecordingStore(const std::filesystem::path& dataFolder, std::string outcome = "purchased");
    RecordingStore(const engine::Settings& settings, const std::filesystem::path& dataFolder);

    void purchase(std::string_view productId) override;
    void restore() override;

private:
    JsonLinesLog log_;
    std::string outcome_;
};

}  // namespace platform
