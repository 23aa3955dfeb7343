/*
 * Loads the texts of one language at a time and answers lookups from memory. Construction reads
 * the configuration, which picks the start language and passes it to SetLanguage; that in turn
 * replaces all loaded texts through LoadTexts and AddFile. Each text is stored twice, once under
 * its file and once in a merged table, and the two lookup methods each read one of them. Problems
 * with files, entries or keys are logged and passed over.
 */
#include "game/core/content/LanguageService.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/JsonLimits.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameContext.h"

namespace Language {
namespace {
constexpr std::string_view kTag = "Localization";

// "Localization/English/Language.json" -> "Language"
std::string FileName(const std::string& path) {
    // A dot in first place is not taken for an extension, so ".json" keeps its name, and only the
    // last extension goes: "a.b.json" becomes "a.b".
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}
// The holder is a function-local static, so it exists whenever Instance or ResetInstance first
// asks for it.
std::unique_ptr<LanguageService>& Current() {
    static std::unique_ptr<LanguageService> service;
    return service;
}
}  // namespace

// Names that differ only in case count as the same key, so "Language" and "language" find one
// entry. The cast is needed because tolower is undefined for negative char values, which UTF-8
// bytes can be.
bool LanguageService::FileNameLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

LanguageService& LanguageService::Instance() {
    auto& service = Current();
    if (!service) {
        // The service keeps a reference to its resources, so the empty stand-by has to be static.
        // A service created before the context is set stays bound to it until ResetInstance is
        // called.
        static const engine::Resources none;
        service = std::make_unique<LanguageService>(GameContext::IsSet() ? GameContext::engine().resources()
                                                                         : none);
    }
    return *service;
}

// References obtained from Instance dangle after this call.
void LanguageService::ResetInstance() {
    Current().reset();
}

LanguageService::LanguageService(const engine::Resources& resources) : resources_(resources) {
    LoadConfig();
}

void LanguageService::LoadConfig() {
    // Stays English unless a valid "Default" member replaces it.
    LanguageInfo start = language_;
    auto config = resources_.loadOrderedJson(kConfigPath);
    if (!config || !config->is_object()) {
        engine::Log::error(kTag,
                           std::string(kConfigPath) + " is missing or not an object; texts stay English");
    } else {
        for (const auto& [key, value] : config->items()) {
            if (!value.is_string()) {
                engine::Log::warning(kTag, std::string(kConfigPath) + ": member '" + key + "' is not a name");
                continue;
            }
            LanguageInfo info{value.get<std::string>()};
            languageNames_.push_back(info.Name);
            languages_.push_back(info);
            if (key == "Default") start = info;
        }
    }
    // Runs even when the configuration could not be read, so the English texts still load.
    SetLanguage(start);
}

void LanguageService::SetLanguage(const LanguageInfo& info) {
    if (!HasLanguage(info)) engine::Log::error(kTag, "Invalid Language " + info.ToString());
    language_ = info;
    LoadTexts();
}

bool LanguageService::HasLanguage(const LanguageInfo& info) const {
    return std::find(languages_.begin(), languages_.end(), info) != languages_.end();
}

void LanguageService::LoadTexts() {
    // All three tables are emptied before the new files are listed, so a language without files
    // leaves no texts of the previous one behind.
    files_.clear();
    stringsByFile_.clear();
    strings_.clear();
    auto paths = resources_.list(std::string(kFolder) + language_.Name + "/");
    if (paths.empty()) {
        engine::Log::error(kTag, "Localization Files Not Found : " + language_.Name);
        return;
    }
    for (const auto& path : paths) {
        if (auto bytes = resources_.loadBytes(path)) AddFile(path, *bytes);
    }
}

void LanguageService::AddFile(const std::string& path, const std::string& bytes) {
    auto json = engine::parseOrderedJson(bytes);
    if (!json.is_object()) {
        engine::Log::error(kTag, path + " is not a JSON object of texts; skipped");
        return;
    }
    std::string file = FileName(path);
    // Two paths with the same bare name, ignoring case, share one table, and files_ lists the name
    // once in the spelling that came first.
    if (!stringsByFile_.count(file)) files_.push_back(file);
    auto& fileTexts = stringsByFile_[file];
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            engine::Log::warning(kTag, path + ": the text of '" + key + "' is not a string; skipped");
            continue;
        }
        const auto& text = value.get_ref<const std::string&>();
        // Within a file's table a later text replaces an earlier one, but in the merged table the
        // first one stays. If A.json has "Ok" as "OK" and B.json, loaded later, has "Okay",
        // GetStringByKey returns "OK" and GetFromFile with "B" returns "Okay".
        fileTexts[key] = text;
        if (strings_.count(key))
            engine::Log::warning(kTag, "Duplicate string : " + path + " : " + key);
        else
            strings_.emplace(key, text);
    }
}

std::string LanguageService::GetStringByKey(std::string_view key, std::string_view fallback) const {
    if (auto it = strings_.find(key); it != strings_.end()) return it->second;
    engine::Log::warning(kTag,
                         "Localization Key Not Found " + language_.Name + " : " + std::string(key) + " ");
    return std::string(fallback);
}

// Looks only in the named file's table and never falls back to the merged one, so a key held by
// another file still yields the fallback.
std::string LanguageService::GetFromFile(std::string_view file, std::string_view key,
                                         std::string_view fallback) const {
    auto found = stringsByFile_.find(file);
    if (found == stringsByFile_.end()) {
        engine::Log::warning(kTag, "Localization File Not Found : " + std::string(file));
        return std::string(fallback);
    }
    if (auto it = found->second.find(key); it != found->second.end()) return it->second;
    engine::Log::warning(kTag, "Localization Key Not Found : " + std::string(key));
    return std::string(fallback);
}

void LanguageService::UpdateText(engine::GameObject& object, std::string_view key,
                                 std::initializer_list<engine::FormatArg> args) const {
    auto* label = object.GetComponent<engine::Text>();
    if (!label) {
        engine::Log::warning(kTag, "'" + object.name() + "' has no text label for " + std::string(key));
        return;
    }
    std::string text = GetStringByKey(key, "");
    // Without arguments the text bypasses the formatter and is shown exactly as stored.
    label->text = args.size() == 0 ? text : engine::formatArgs(text, std::span(args.begin(), args.size()));
}

}  // namespace Language
