/*
 * Keeps the program's settings as one JSON tree and answers typed lookups by dotted key. load
 * fills the tree in layers, packaged defaults, then the user's file, then key=value assignments,
 * and a later layer overrides an earlier one. A bad file or assignment is logged and skipped, so
 * loading goes on with what it has. The getters go through find and return the caller's fallback
 * when a value is absent or of an unsuitable type.
 */
#include "engine/core/Settings.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/serial/JsonLimits.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Settings";
// A settings file is a few kilobytes; keys are short dotted paths.
constexpr std::size_t kMaxFileBytes = 1u << 20;
constexpr std::size_t kMaxKeyLength = 256;
// Each dotted part becomes a nested object in set(), so keys get the same limit as nesting in
// files.
constexpr int kMaxKeyParts = kMaxJsonDepth;

// Nesting is limited where the settings are read, so this recursion stays shallow.
void mergeInto(nlohmann::json& target, const nlohmann::json& source) {
    for (auto it = source.begin(); it != source.end(); ++it) {
        // A key new to the target appears here as null, which is not an object, so the source
        // value is copied in whole.
        auto& slot = target[it.key()];
        if (it->is_object() && slot.is_object()) {
            mergeInto(slot, *it);
        } else {
            // Anything but a pair of objects is replaced, arrays included. Merging {"a":{"y":3}}
            // into {"a":{"x":1,"y":2}} keeps x at 1 and sets y to 3.
            slot = *it;
        }
    }
}
}  // namespace

// A missing user file is an error if its kind is Given; otherwise it is passed over silently, as
// is an empty path.
Settings Settings::load(const std::filesystem::path& defaults, const std::filesystem::path& userFile,
                        const std::vector<std::string>& assignments, UserFile kind) {
    Settings settings;
    if (!settings.mergeFile(defaults)) Log::warning(kTag, "no packaged settings at " + defaults.string());
    std::error_code ec;
    if (kind == UserFile::Given && !std::filesystem::exists(userFile, ec))
        Log::error(kTag, "settings file " + userFile.string() + " does not exist; going on without it");
    else if (!userFile.empty())
        settings.mergeFile(userFile);
    for (auto& a : assignments) settings.mergeAssignment(a);
    return settings;
}

// A variable that is set but empty counts as unset. With neither usable the result is an empty
// path, which load skips.
std::filesystem::path Settings::defaultUserFile() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "orvanta" / "settings.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "orvanta" / "settings.json";
    return {};
}

// The merge comes after all the checks, so a file that fails one leaves the values untouched.
bool Settings::mergeFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::error(kTag, "settings file " + file.string() + " is not a file; going on without it");
        return false;
    }
    auto text = readFile(file, kMaxFileBytes);
    if (!text) {
        Log::error(kTag, "cannot read settings file " + file.string() + "; going on without it");
        return false;
    }
    auto parsed = parseJson(*text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::error(kTag, "settings file " + file.string() + " is not a JSON object nested at most " +
                             std::to_string(kMaxJsonDepth) + " deep; going on without it");
        return false;
    }
    mergeInto(values_, parsed);
    return true;
}

bool Settings::mergeAssignment(std::string_view assignment) {
    // Splits at the first '=', so a value may contain more of them: "a=b=c" sets a to the string
    // "b=c".
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        Log::error(kTag, "expected key=value, got '" + std::string(assignment) + "'");
        return false;
    }
    const std::string_view key = assignment.substr(0, eq);
    // A key with n dots has n + 1 parts, so reaching the limit in dots already exceeds it in
    // parts.
    if (key.size() > kMaxKeyLength || std::count(key.begin(), key.end(), '.') >= kMaxKeyParts) {
        Log::error(kTag, "setting key '" + std::string(key.substr(0, 40)) + "...' is longer than " +
                             std::to_string(kMaxKeyLength) + " characters or " +
                             std::to_string(kMaxKeyParts) + " parts; ignored");
        return false;
    }
    std::string text(assignment.substr(eq + 1));
    // Text that is not JSON (or nests too deep to take as JSON) is a plain string.
    auto value = parseJson(text);
    set(key, value.is_discarded() ? nlohmann::json(text) : value);
    return true;
}

void Settings::set(std::string_view key, nlohmann::json value) {
    nlohmann::json* node = &values_;
    size_t start = 0;
    while (true) {
        auto dot = key.find('.', start);
        // On the last part dot is npos, and the huge length that results is cut by substr to the
        // rest of the key.
        std::string part(key.substr(start, dot - start));
        // A plain value in the way is discarded: setting "a.b" while a is 5 turns a into an object
        // holding b.
        if (!node->is_object()) *node = nlohmann::json::object();
        node = &(*node)[part];
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    *node = std::move(value);
}

// The pointer leads into values_, so use it before the settings change. A stored null yields a
// pointer to a null value, not nullptr. Array elements cannot be reached, since each step needs an
// object.
const nlohmann::json* Settings::find(std::string_view key) const {
    const nlohmann::json* node = &values_;
    size_t start = 0;
    while (true) {
        auto dot = key.find('.', start);
        std::string part(key.substr(start, dot - start));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto* v = find(key);
    if (v && v->is_string()) return v->get<std::string>();
    // An assignment such as "name=12" is stored as a number, so it is turned back into text here.
    // The spelling may differ: 1.50 comes back as "1.5".
    if (v && v->is_number()) return v->dump();
    return std::string(fallback);
}

long long Settings::getInt(std::string_view key, long long fallback) const {
    auto* v = find(key);
    // Fractions are cut toward zero, so 2.7 reads as 2; a number stored as a string gives the
    // fallback.
    return v && v->is_number() ? v->get<long long>() : fallback;
}

double Settings::getDouble(std::string_view key, double fallback) const {
    auto* v = find(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    auto* v = find(key);
    if (v && v->is_boolean()) return v->get<bool>();
    // Integers count as flags, with 0 as false. A float such as 1.0 or the string "true" gives the
    // fallback.
    if (v && v->is_number_integer()) return v->get<long long>() != 0;
    return fallback;
}

}  // namespace engine
