#include "game/core/content/ContentServices.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LanguageText.h"
#include "game/core/content/LanguageTextUP.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MySprite.h"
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

void ContentServices::RegisterComponents(engine::ComponentRegistry& registry) {
    registry.add<Language::LanguageText>();
    registry.add<Language::LanguageTextUP>();
}

void ContentServices::Uninstall() {
    Hooks::Install(static_cast<ContentHooks*>(nullptr));
    Language::LanguageService::ResetInstance();
    quelt::model::LevelManager::Reset();
    MySprite::Reset();
}

void ContentServices::SetTextLanguage(std::string_view languageName) {
    Language::LanguageService::Instance().SetLanguage(Language::LanguageInfo{std::string(languageName)});
}

void ContentServices::ReloadLanguageSprites() {
    MySprite::initLangue();
}

void ContentServices::ClearSceneSprites() {
    MySprite::ClearScenSprite();
}

int ContentServices::GetLatestLevel(int language) const {
    return quelt::model::LevelManager::GetLatestLevel(language);
}
