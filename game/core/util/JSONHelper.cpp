/*
 * Does the part of the JSON mapping that does not depend on T, so the header's templates only
 * convert between an array and a vector.
 */
#include "game/core/util/JSONHelper.h"

#include "engine/core/Log.h"
#include "engine/serial/JsonLimits.h"

namespace quelt::utils {
namespace {
constexpr std::string_view kTag = "JSONHelper";
}

std::optional<nlohmann::json> JSONHelper::items(std::string_view json, bool jsonStrNeedWrapper) {
    auto parsed = engine::parseJson(json);
    if (parsed.is_discarded()) {
        engine::Log::error(kTag, "the text is not JSON");
        return std::nullopt;
    }
    // A bare [1,2] becomes {"Items":[1,2]}, so both input forms meet the same check below; a bare
    // 5 is wrapped too and rejected there.
    if (jsonStrNeedWrapper) parsed = nlohmann::json{{"Items", std::move(parsed)}};
    if (!parsed.is_object() || !parsed.contains("Items") || !parsed["Items"].is_array()) {
        engine::Log::error(kTag, "the document holds no \"Items\" array");
        return std::nullopt;
    }
    return std::move(parsed["Items"]);
}

void JSONHelper::logMappingError(const std::exception& e) {
    engine::Log::error(kTag, std::string("an item does not fit its type: ") + e.what());
}

// Strings must be valid UTF-8, or nlohmann's dump throws through to the caller of ToJson. An empty
// array gives {"Items":[]}.
std::string JSONHelper::dump(nlohmann::json items, bool prettyPrint) {
    nlohmann::json wrapper{{"Items", std::move(items)}};
    return prettyPrint ? wrapper.dump(4) : wrapper.dump();
}

}  // namespace quelt::utils
