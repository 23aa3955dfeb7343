#pragma once
// What the reward panels share: a click bound for the panel's life, a localized text with an
// English fall-back, and coins paid through the wallet on screen (flying from an object) or
// straight to the balance where no counter is shown.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace RewardPanel {

// Binds `action` to the button on `object`; it runs only while `owner` lives.
void bindClick(engine::GameObject* object, engine::Component& owner, std::function<void()> action);
std::string text(std::string_view key, std::string_view english);
// `coins` to the balance, flying from `from` after `delay` seconds when a counter is on screen.
void pay(int coins, engine::GameObject* from, float delay);
// The balance the wallet on screen shows, or the stored one where none is.
int balance();
// Takes `coins` from the balance; false (nothing taken) when the wallet refuses.
bool spend(int coins);
// A random integer in [lo, hi] from the reward panels' own generator (reels, coin hops, draws).
int random(int lo, int hi);
// Restarts that generator from `seed`, so a test sees the same draws every run.
void seedRandom(unsigned seed);
// Shows or hides a part of a panel that may be missing from its template.
void show(const engine::Handle<engine::GameObject>& object, bool shown);

}  // namespace RewardPanel
