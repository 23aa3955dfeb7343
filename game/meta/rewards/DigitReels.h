#pragma once
// The three digit reels of the coin spin and the slot machine: each reel is a shown tile and a
// tile above it; a step slides both down one tile, and the reel slows over its last steps until
// the prize's digit stands in the window. The reels stop 2.75, 3.25 and 3.75 s after the start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace DigitReels {

// Tiles 0..2 are the shown tiles of reels 0..2, 3..5 the tiles above them; `texts` their digits.
struct Tiles {
    std::vector<engine::Handle<engine::GameObject>> btn;
    std::vector<engine::Handle<engine::Text>> text;
};

// Shows `prize` standing still.
void show(const Tiles& tiles, int prize);
// Starts the three reels rolling to `prize`, as tasks of `owner`; the digits come from the reward
// panels' generator. False (logged) when the template lacks a tile.
bool roll(engine::Component& owner, const Tiles& tiles, int prize);

}  // namespace DigitReels
