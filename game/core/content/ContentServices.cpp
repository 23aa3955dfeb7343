/*
 * Splits the content runtime's life cycle into steps the caller runs separately: cipher
 * configuration, component registration and teardown. RegisterResets ties the teardown to
 * StaticResets, so a general reset also runs Uninstall.
 */
#include "game/core/content/ContentServices.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LanguageText.h"
#include "game/core/content/LanguageTextUP.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/GameContext.h"
#include "game/core/util/SafetyUtils.h"
#include "game/core/util/StaticResets.h"

void ContentServices::Install() {
    // The settings come from the context's engine, so without a context the cipher is left as it
    // is.
    if (GameContext::IsSet()) quelt::utils::SafetyUtils::Configure(GameContext::engine().settings());
}

void ContentServices::RegisterComponents(engine::ComponentRegistry& registry) {
    registry.add<Language::LanguageText>();
    registry.add<Language::LanguageTextUP>();
}

void ContentServices::Uninstall() {
    Language::LanguageService::ResetInstance();
    quelt::model::LevelManager::Reset();
    MySprite::Reset();
}

void ContentServices::RegisterResets() {
    StaticResets::Add("core/content", [] { Uninstall(); });
}
