#include "game/core/content/MySprite.h"

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "game/core/content/KeyLetterArt.h"
#include "game/core/content/SpriteSetAsset.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"

namespace {
constexpr std::string_view kTag = "MySprite";
constexpr std::string_view kKeySet = "key";

engine::Subscription& keyDecodeOnHandOver() {
    static engine::Subscription subscription;
    return subscription;
}
}  // namespace

void MySprite::Add(SpriteMap& map, std::string_view setName) {
    if (!GameContext::IsSet()) return;
    auto set = quelt::model::SpriteSetAsset::Load(GameContext::engine().resources(), setName);
    if (!set) return;
    for (const auto& [name, sprite] : set->nameSpriteDir()) map[name] = sprite;
}

void MySprite::initLangue() {
    LangueSpritedir.clear();
    Add(LangueSpritedir, std::to_string(ShareClass::languageNow()));
}

void MySprite::initScenSprite(std::string_view name) {
    Add(name == kKeySet ? KeySpritedir : ScenSpritedir, name);
    if (name == kKeySet) DecodeKeysAfterHandOver();
}

// The key letters are first drawn on a board, never by the scene that loads them. Once the next
// scene is up, a worker cuts every letter from the sheet and keeps it as a small PNG of its own:
// a board (and each new level's letters) then decodes only its few letters, quickly, and the
// sheet itself is not kept decoded.
void MySprite::DecodeKeysAfterHandOver() {
    if (!GameContext::IsSet() || KeySpritedir.empty()) return;
    engine::Engine& engine = GameContext::engine();
    std::vector<engine::LazyBitmap> letters;
    for (const auto& [letter, sprite] : KeySpritedir) letters.push_back(sprite->bitmap);
    keyDecodeOnHandOver() = engine::Subscription(
        engine.scenes().sceneLoaded, [&engine, letters = std::move(letters)](const std::string&) mutable {
            engine.resources().encodeInBackground(std::move(letters));
            keyDecodeOnHandOver().reset();
        });
}

engine::SpritePtr MySprite::Find(const SpriteMap& map, std::string_view name, std::string_view what) {
    if (auto it = map.find(name); it != map.end()) return it->second;
    engine::Log::error(kTag, "no " + std::string(what) + " sprite '" + std::string(name) + "'");
    return nullptr;
}

engine::SpritePtr MySprite::GetLanguesprite(std::string_view name) {
    return Find(LangueSpritedir, name, "language");
}

engine::SpritePtr MySprite::GetScenSprite(std::string_view name) {
    return Find(ScenSpritedir, name, "scene");
}

engine::SpritePtr MySprite::GetKeySprite(std::string_view letter) {
    if (auto it = KeySpritedir.find(letter); it != KeySpritedir.end()) return it->second;
    if (!GameContext::IsSet()) return nullptr;
    engine::Log::debug(kTag, "letter '" + std::string(letter) + "' drawn with the font");
    auto bitmap = std::make_shared<const engine::Bitmap>(
        quelt::model::KeyLetterArt::Draw(GameContext::engine().fonts(), letter));
    auto sprite = engine::Sprite::whole("key:" + std::string(letter), bitmap);
    KeySpritedir.emplace(std::string(letter), sprite);
    return sprite;
}

void MySprite::Reset() {
    keyDecodeOnHandOver().reset();
    ScenSpritedir.clear();
    LangueSpritedir.clear();
    KeySpritedir.clear();
}
