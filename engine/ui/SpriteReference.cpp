/*
 * Holds either a path still to be loaded or the sprite loaded from it, and swaps one for the other
 * on first use.
 */
#include "engine/ui/SpriteReference.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Fields.h"

namespace engine {

void SpriteReference::field(Fields& f, const char* name) {
    std::string path = sprite_ ? sprite_->name : pending_;
    f(name, path);
    // Reading back the same path keeps the sprite already loaded.
    if (f.reading() && path != (sprite_ ? sprite_->name : pending_)) {
        sprite_.reset();
        pending_ = path;
    }
}

const SpritePtr& SpriteReference::get(Resources& resources) const {
    if (!pending_.empty()) {
        std::string path = std::move(pending_);
        pending_.clear();
        sprite_ = resources.loadSprite(path);
    }
    return sprite_;
}

}  // namespace engine
