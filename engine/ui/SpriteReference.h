#pragma once
// A sprite a template names by path ("UI/Coin" or "UI/Atlas#coin"). Fields are read before the
// component is attached, so the path is kept and loaded on first use.
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {

class Fields;
class Resources;

class SpriteReference {
public:
    // Reads or writes the path under `name`; a live sprite is written by its name.
    void field(Fields& f, const char* name);
    const SpritePtr& get(Resources& resources) const;
    void set(SpritePtr sprite) {
        pending_.clear();
        sprite_ = std::move(sprite);
    }

private:
    mutable std::string pending_;
    mutable SpritePtr sprite_;
};

}  // namespace engine
