#pragma once
// Interface texts by key for the current language. "LocalizationConfig" lists the languages (in
// its key order; the member "Default" names the start language); each language's texts are the
// JSON files under "Localization/<Name>/", one object of key -> text per file. Missing texts
// never fail: the caller's fallback is returned and a warning logged.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/text/Format.h"
#include "game/core/content/LanguageInfo.h"

namespace engine {
class GameObject;
}

namespace Language {

class LanguageService {
public:
    // File names are resource names, and those ignore case.
    struct FileNameLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using TextMap = std::map<std::string, std::string, std::less<>>;
    using Texts = std::map<std::string, TextMap, FileNameLess>;

    static constexpr std::string_view kConfigPath = "LocalizationConfig";
    static constexpr std::string_view kFolder = "Localization/";

    explicit LanguageService(const engine::Resources& resources);

    // The game's one service, over the engine's resources; created on first use.
    static LanguageService& Instance();
    // Drops the service (a new engine, a test); the next Instance() builds a fresh one.
    static void ResetInstance();

    const std::vector<LanguageInfo>& Languages() const { return languages_; }
    const std::vector<std::string>& LanguageNames() const { return languageNames_; }
    const LanguageInfo& Language() const { return language_; }
    // An unknown language is logged but still set, so its texts (if any) load.
    void SetLanguage(const LanguageInfo& info);
    bool HasLanguage(const LanguageInfo& info) const;

    const std::vector<std::string>& Files() const { return files_; }
    const Texts& StringsByFile() const { return stringsByFile_; }
    const TextMap& Strings() const { return strings_; }

    std::string GetStringByKey(std::string_view key, std::string_view fallback) const;
    std::string GetFromFile(std::string_view file, std::string_view key, std::string_view fallback) const;
    // The object's text label shows the key's text (empty when missing), formatted with the
    // arguments when there are any.
    void UpdateText(engine::GameObject& object, std::string_view key,
                    std::initializer_list<engine::FormatArg> args = {}) const;

private:
    void LoadConfig();
    void LoadTexts();
    void AddFile(const std::string& path, const std::string& bytes);

    const engine::Resources& resources_;
    std::vector<LanguageInfo> languages_{LanguageInfo::English};
    std::vector<std::string> languageNames_;
    LanguageInfo language_ = LanguageInfo::English;
    std::vector<std::string> files_;
    Texts stringsByFile_;
    TextMap strings_;
};

}  // namespace Language
