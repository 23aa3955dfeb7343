/*
 * Turns the promotion JSON text into a PushConfig, tolerating damage below the top level. Parse
 * refuses the text as a whole only when it holds no JSON object; after that, each scalar goes
 * through field, which falls back to a default, and each list entry stands or falls alone by
 * IsPackageId. The entries that survive keep the order of the text.
 */
#include "game/promo/PushConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/serial/JsonLimits.h"
#include "game/core/state/PrefKeys.h"

namespace Server::Data {
namespace {
constexpr std::string_view kTag = "PushManager";
constexpr std::size_t kMaxPackageIdLength = 255;

// The bool branch has to come first, because std::is_integral_v<bool> is true as well. An integer
// field takes only a JSON integer, so 3.0 gives the fallback, while a float field accepts both 3
// and 3.5. Testing the type before get keeps nlohmann from throwing on a mismatch.
template <class T>
T field(const nlohmann::json& object, const char* name, T fallback = T{}) {
    auto it = object.find(name);
    if (it == object.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->template get<bool>() : fallback;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else if constexpr (std::is_integral_v<T>) {
        return it->is_number_integer() ? it->template get<T>() : fallback;
    } else {
        return it->is_number() ? it->template get<T>() : fallback;
    }
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool PushConfig::IsPackageId(std::string_view name) {
    if (name.empty() || name.size() > kMaxPackageIdLength) return false;
    int parts = 0;
    std::size_t start = 0;
    // The loop also runs when start equals the size, so a trailing dot yields one more, empty part
    // and is refused: "com." has size 4, and start is 4 after its first part. For "com.app" the
    // ends are 3 and 7, start becomes 8 and the loop stops with two parts.
    while (start <= name.size()) {
        std::size_t end = name.find('.', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || !isLetter(part.front())) return false;
        for (char c : part)
            if (!isLetter(c) && !isDigit(c) && c != '_') return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2 && PrefKeys::Find(name) == nullptr;
}

std::optional<PushConfig> PushConfig::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    nlohmann::json root = engine::parseJson(text);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    PushConfig config;
    config.minPushCount = field<int>(root, "minPushCount");
    config.PushMode_random = field<bool>(root, "PushMode_random");
    config.PushMode_Install = field<bool>(root, "PushMode_Install");
    // A missing or mistyped section leaves its sizes at zero without failing the rest.
    if (auto panel = root.find("PanelSetting"); panel != root.end() && panel->is_object()) {
        auto& p = config.panelSetting;
        p.PanelWidth = field<float>(*panel, "PanelWidth");
        p.PanelHeight = field<float>(*panel, "PanelHeight");
        p.ItemWidth = field<float>(*panel, "ItemWidth");
        p.ItemHeight = field<float>(*panel, "ItemHeight");
        p.SpacingWidth = field<float>(*panel, "SpacingWidth");
        p.SpaceHeight = field<float>(*panel, "SpaceHeight");
    }
    if (auto list = root.find("PushList"); list != root.end() && list->is_array()) {
        for (const auto& entry : *list) {
            if (!entry.is_object()) continue;
            PushItem item;
            item.packageName = field<std::string>(entry, "packageName");
            item.assetSize = field<float>(entry, "assetSize");
            item.PushMode_Install = field<bool>(entry, "PushMode_Install");
            if (!IsPackageId(item.packageName)) {
                engine::Log::warning(kTag, "skipped a promoted app whose package id \"" + item.packageName +
                                               "\" is not a package id");
                continue;
            }
            config.PushList.push_back(std::move(item));
        }
    }
    return config;
}

}  // namespace Server::Data
