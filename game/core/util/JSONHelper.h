#pragma once
// Bare JSON arrays, read and written through a wrapper object {"Items": [...]}, with the fields
// of T mapped by name (T needs from_json/to_json). A text that is not such a document gives
// nothing, with a log line; the caller decides what stands in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quelt::utils {

class JSONHelper {
public:
    // With jsonStrNeedWrapper the text is a bare array; without it, already a wrapper object.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json, bool jsonStrNeedWrapper);
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false);

private:
    // The "Items" array of the document, or nothing (logged).
    static std::optional<nlohmann::json> items(std::string_view json, bool jsonStrNeedWrapper);
    static void logMappingError(const std::exception& e);
    static std::string dump(nlohmann::json items, bool prettyPrint);
};

template <class T>
std::optional<std::vector<T>> JSONHelper::FromJson(std::string_view json, bool jsonStrNeedWrapper) {
    auto array = items(json, jsonStrNeedWrapper);
    if (!array) return std::nullopt;
    try {
        return array->template get<std::vector<T>>();
    } catch (const nlohmann::json::exception& e) {
        logMappingError(e);
        return std::nullopt;
    }
}

template <class T>
std::string JSONHelper::ToJson(const std::vector<T>& array, bool prettyPrint) {
    return dump(nlohmann::json(array), prettyPrint);
}

}  // namespace quelt::utils
