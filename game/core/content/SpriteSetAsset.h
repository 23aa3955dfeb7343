#pragma once
// A packaged set of sprites ("Sprite/<name>": one image and its frame list) and its name map.
// In a key-letter set the frames are named "name_for_key_<n>" and the map keys them by the n-th
// letter of the key map instead.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/ui/Sprite.h"

namespace quelt::model {

class SpriteSetAsset {
public:
    static constexpr std::string_view KEY_FILE_PREFIX = "name_for_key_";
    // Every wheel letter of every level language; a letter's position is its key-letter number.
    static const std::string_view KEY_MAP;
    // KEY_MAP upper-cased and split on its blanks.
    static const std::vector<std::string>& KeyLetters();

    struct Entry {
        std::string name;
        engine::SpritePtr sprite;
    };

    explicit SpriteSetAsset(std::vector<Entry> list) : list_(std::move(list)) {}
    // "Sprite/" + name; nullopt (logged) when the set is missing or unreadable.
    static std::optional<SpriteSetAsset> Load(engine::Resources& resources, std::string_view name);

    const std::vector<Entry>& list() const { return list_; }
    // Rebuilds the name map.
    void Init();
    const std::map<std::string, engine::SpritePtr, std::less<>>& nameSpriteDir() const {
        return nameSpriteDir_;
    }

private:
    std::vector<Entry> list_;
    std::map<std::string, engine::SpritePtr, std::less<>> nameSpriteDir_;
};

}  // namespace quelt::model
