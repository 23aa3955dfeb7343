#pragma once
// Sprites by name for the current scene, the current language and the wheel letters. The
// language set is "Sprite/<language index>", the key letters "Sprite/key", scene sets carry the
// names the screens give them. A name added twice keeps the later sprite. Main thread only.
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

class MySprite {
public:
    using SpriteMap = std::map<std::string, engine::SpritePtr, std::less<>>;

    static inline SpriteMap ScenSpritedir;
    static inline SpriteMap LangueSpritedir;
    static inline SpriteMap KeySpritedir;

    // The set of ShareClass's current language.
    static void initLangue();
    // Adds "Sprite/<name>" to the key letters when name is "key", else to the scene sprites.
    static void initScenSprite(std::string_view name);
    static void ClearScenSprite() { ScenSpritedir.clear(); }

    // Null (logged) when the packaged set lacks the name.
    static engine::SpritePtr GetLanguesprite(std::string_view name);
    static engine::SpritePtr GetScenSprite(std::string_view name);
    // A letter the set lacks is drawn with the font, once, and kept.
    static engine::SpritePtr GetKeySprite(std::string_view letter);

    // Empties all three maps (a new engine, a test).
    static void Reset();

private:
    static void Add(SpriteMap& map, std::string_view setName);
    static void DecodeKeysAfterHandOver();
    static engine::SpritePtr Find(const SpriteMap& map, std::string_view name, std::string_view what);
};
