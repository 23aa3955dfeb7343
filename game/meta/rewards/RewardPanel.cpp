/*
 * Gives the reward panels one way to bind buttons, fetch localized text, draw random numbers and
 * move coins. Payments and charges both end in scjinbi, whose single instance may be absent or
 * hidden, so the coin functions look at it before they act. The random draws share one generator,
 * which seedRandom can restart.
 */
#include "game/meta/rewards/RewardPanel.h"

#include <random>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/PrefKeys.h"
#include "game/puzzle/finish/scjinbi.h"

namespace RewardPanel {
namespace {
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

void bindClick(engine::GameObject* object, engine::Component& owner, std::function<void()> action) {
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The button is part of the panel and goes with it, so the subscription needs no removal.
    engine::Handle<engine::Component> self(&owner);
    // The handle is captured instead of the owner itself, so a click after the owner has gone does
    // nothing.
    button->onClick.add([self, action = std::move(action)] {
        if (self) action();
    });
}

std::string text(std::string_view key, std::string_view english) {
    return Language::LanguageService::Instance().GetStringByKey(key, english);
}

void pay(int coins, engine::GameObject* from, float delay) {
    if (coins <= 0) return;
    scjinbi* wallet = scjinbi::single.get();
    if (!wallet || !wallet->gameObject().activeInHierarchy())
        scjinbi::bucAddcoin(coins);
    else if (from)
        wallet->addcoin(coins, from, delay, false, false);
    else
        wallet->addcoin(coins);
}

int balance() {
    if (scjinbi* wallet = scjinbi::single.get()) return wallet->coin();
    return PrefKeys::Totalcoin.GetInt();
}

// A price of 0 or less passes without a charge. Otherwise success is judged by reading the balance
// again: from 100 coins a price of 30 is paid only if 70 remain.
bool spend(int coins) {
    const int before = balance();
    if (coins <= 0) return true;
    if (before < coins) return false;
    scjinbi::bucAddcoin(-coins);
    return balance() == before - coins;
}

int random(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(generator());
}

void seedRandom(unsigned seed) {
    generator().seed(seed);
}

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace RewardPanel
