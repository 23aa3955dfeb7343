#include "game/core/content/ContentServices.h"

#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/GameContext.h"
#include "game/core/util/SafetyUtils.h"

namespace {
ContentServices& Services() {
    static ContentServices services;
    return services;
}
}  // namespace

void ContentServices::Install() {
    if (GameContext::IsSet()) quelt::utils::SafetyUtils::Configure(GameContext::engine().settings());
    Hooks::Install(&Services());
}

void ContentServices::Uninstall() {
    Hooks::Install(static_cast<ContentHooks*>(nullptr));
    Language::LanguageService::ResetInstance();
    quelt::model::LevelManager::Reset();
}

void ContentServices::SetTextLanguage(std::string_view languageName) {
    Language::LanguageService::Instance().SetLanguage(Language::LanguageInfo{std::string(languageName)});
}

void ContentServices::ReloadLanguageSprites() {}

void ContentServices::ClearSceneSprites() {}

int ContentServices::GetLatestLevel(int language) const {
    return quelt::model::LevelManager::GetLatestLevel(language);
}
