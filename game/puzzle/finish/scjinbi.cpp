/*
 * Changes the coin balance, stores it and plays the coins that fly to the counter. The arithmetic
 * goes through Changed(), which refuses overspending and caps overflow. An animated grant stores
 * the full new balance first, then starts one flight() per coin and a settle() that shows the
 * final value. The flags hasBeginAnim and isSkipAnim link such a grant with AddCoinSkipAnim(),
 * which may be called before or during it.
 */
#include "game/puzzle/finish/scjinbi.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/core/Log.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/finish/ArcMove.h"

namespace {

constexpr std::string_view kTag = "Wallet";

void saveStore() {
    if (GameContext::IsSet()) GameContext::prefs().Save();
}

// The grant methods dereference the result of Changed() unchecked. That holds because a change
// that isn't negative is never refused, so negative amounts must be stopped here first.
bool refuseNegativeGrant(int num) {
    if (num >= 0) return false;
    engine::Log::warning(kTag, "refusing a grant of " + std::to_string(num) + " coins");
    return true;
}

}  // namespace

void scjinbi::Awake() {
    single = this;
    subinparent = gameObject().siblingIndex();
    // -1 means no balance has been loaded; a value set before Awake() is kept.
    if (jb == -1) jinbinum(PrefKeys::Totalcoin.GetInt());
    show(jb);
    if (auto* button = gameObject().GetComponent<engine::Button>())
        click_ = engine::Subscription(button->onClick, [this] { scbtn(); });
}

void scjinbi::OnEnable() {
    single = this;
    show(jb);
}

void scjinbi::OnDestroy() {
    // A newer wallet may hold the slot by now, so it is cleared only if this one still has it.
    if (single.get() == this) single = nullptr;
}

void scjinbi::jinbinum(int value) {
    jb = value;
    GameServices::current().saveSync->SynchronizeData("update");
}

void scjinbi::show(int value) {
    if (jinbitext) jinbitext->text = std::to_string(value);
}

// Works in long long so that neither the sum nor the negated n in the log can overflow; a negative
// balance counts as 0. From 50, a change of 30 gives 80, while -80 would give -30 and is refused.
std::optional<int> scjinbi::Changed(int balance, int n) {
    const long long next = static_cast<long long>(std::max(balance, 0)) + n;
    if (next < 0) {
        engine::Log::warning(kTag, "refusing to pay " + std::to_string(-static_cast<long long>(n)) +
                                       " coins from a balance of " + std::to_string(balance));
        return std::nullopt;
    }
    if (next > std::numeric_limits<int>::max()) {
        engine::Log::warning(kTag, "the balance is full; " + std::to_string(n) + " coins were not added");
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(next);
}

void scjinbi::store(int balance, int granted) {
    PrefKeys::Totalcoin.SetInt(balance);
    // coins_given adds up grants alone: addcoin(int) passes no granted amount, so spends and
    // instant changes leave it as it is.
    if (granted != 0)
        PrefKeys::coins_given.SetInt(Changed(PrefKeys::coins_given.GetInt(), granted).value_or(0));
    saveStore();
    jinbinum(balance);
}

void scjinbi::bucAddcoin(int n) {
    if (single) {
        single->addcoin(n);
        return;
    }
    auto balance = Changed(PrefKeys::Totalcoin.GetInt(), n);
    if (!balance) return;
    PrefKeys::Totalcoin.SetInt(*balance);
    saveStore();
}

void scjinbi::addcoin(int n) {
    if (n == 0) {
        jinbinum(PrefKeys::Totalcoin.GetInt());
        show(jb);
        return;
    }
    auto balance = Changed(jb, n);
    if (!balance) return;
    store(*balance);
    show(jb);
    // Compared after store() has updated jb, so the new balance counts.
    if (NewCelue::single && jb < NewCelue::single->ToSpecialCoin())
        GameServices::current().shop->LowBalance(jb);
    if (n >= 1) PlaySound::Play(SoundEffect::Coin);
}

void scjinbi::addcoin(int num, engine::GameObject* from, float delay, bool _Issub, bool unrealAnimation) {
    const engine::Vec2 at = from ? from->rectTransform().position() : rectTransform().position();
    addcoin(num, at, delay, _Issub, unrealAnimation);
}

// At most ten coins fly, and they share the grant evenly. 25 coins from a balance of 100 give a
// step of 2.5 and the values 102, 105, 107, 110, 112, 115, 117, 120, 122, 125. The last coin takes
// the exact total, so fractions cut off on the way don't matter.
std::vector<std::optional<int>> scjinbi::FlightValues(int oldBalance, int num, bool unrealAnimation) {
    std::vector<std::optional<int>> values;
    const int count = std::clamp(num, 0, kMaxFlyingCoins);
    const double step = num >= kMaxFlyingCoins ? num / double(kMaxFlyingCoins) : 1.0;
    double shown = oldBalance;
    for (int i = 0; i < count; ++i) {
        shown += step;
        values.emplace_back(i == count - 1 ? oldBalance + num : int(shown));
    }
    // Pads a small grant to four coins; the added ones fly but leave the count alone.
    if (unrealAnimation && count <= 3)
        while (values.size() < 4) values.emplace_back(std::nullopt);
    return values;
}

void scjinbi::addcoin(int num, engine::Vec2 fromWorldPosition, float delay, bool _Issub,
                      bool unrealAnimation) {
    if (refuseNegativeGrant(num)) return;
    // A skip was asked for before this grant began. hasBeginAnim has to be true before the call,
    // or AddCoinSkipAnim() would just open another waiting window and the coins would go unpaid.
    if (isSkipAnim) {
        hasBeginAnim = true;
        isSkipAnim = false;
        AddCoinSkipAnim(num);
        return;
    }
    hasBeginAnim = true;
    Issub = _Issub;
    tuxian();
    const int old = jb;
    const int balance = *Changed(old, num);
    double at = delay;
    // Uses the real gain, not num: three coins below the largest int, a grant of 10 flies and
    // records 3.
    for (auto value : FlightValues(old, balance - old, unrealAnimation)) {
        at += kCoinGap;
        StartCoroutine(flight(fromWorldPosition, at, value));
    }
    // Stored before any coin lands, so a quit mid-flight loses nothing.
    store(balance, balance - old);
    // With no delay, three coins leave at 0.1, 0.2 and 0.3 s and land by 0.8 s; settle() acts at
    // 0.9 s.
    StartCoroutine(settle(at + kFlightSeconds + kCoinGap));
}

void scjinbi::addcoinWithoutAnim(int num) {
    if (refuseNegativeGrant(num)) return;
    const int balance = *Changed(jb, num);
    store(balance, balance - jb);
    show(jb);
}

// Before a grant has begun this just arms the skip for 5 seconds and ignores `coin`; the grant
// that comes pays its own amount. During one it cuts the animation short and pays `coin` on top.
void scjinbi::AddCoinSkipAnim(int coin) {
    if (!hasBeginAnim) {
        isSkipAnim = true;
        StartCoroutine(skipWindow());
        return;
    }
    // Stopping the flights loses no coins, as the balance was stored before they left; show(jb)
    // catches the counter up.
    StopAllCoroutines();
    fuwei();
    show(jb);
    if (coin != 0) addcoinWithoutAnim(coin);
}

void scjinbi::tuxian() {
    gameObject().SetAsLastSibling();
    if (canv && ShareClass::zhepanl && ShareClass::zhepanl->activeInHierarchy()) canv->interactable = false;
}

void scjinbi::fuwei() {
    gameObject().setSiblingIndex(subinparent);
    if (canv) canv->interactable = true;
    hasBeginAnim = false;
    isSkipAnim = false;
}

void scjinbi::scbtn() {
    GameServices::current().shop->OpenShop();
}

int scjinbi::GetFlyCoinCount(int rewardCoin) {
    return std::min(rewardCoin, kMaxFlyingCoins);
}

// 3 coins give 0.7 s; 10 or more give 1.4 s.
float scjinbi::GetFlyCoinUsingTime(int rewardCoin) {
    return float(std::min(rewardCoin, kMaxFlyingCoins) * kCoinGap + 0.4);
}

engine::Task scjinbi::flight(engine::Vec2 from, double delay, std::optional<int> value) {
    co_await engine::WaitSeconds{delay};
    // Without the coin template nothing is seen flying, but the count, sound and glow still follow
    // on time.
    if (jibiArc) {
        engine::GameObject* coin = engine().Instantiate(*jibiArc, &gameObject());
        coin->SetActive(true);
        coin->rectTransform().localScale = {1, 1};
        coin->rectTransform().setPosition(from);
        if (auto* arc = coin->GetComponent<ArcMove>(); arc && jibitran)
            arc->end = jibitran->rectTransform().position();
    }
    co_await engine::WaitSeconds{kFlightSeconds};
    if (value) show(*value);
    PlaySound::Play(SoundEffect::Coin);
    glow();
    co_await engine::WaitSeconds{kCoinGap};
}

engine::Task scjinbi::settle(double after) {
    co_await engine::WaitSeconds{after};
    show(jb);
    // With Issub set the wallet stays in front, and hasBeginAnim stays true, until fuwei() is
    // called from elsewhere.
    if (!Issub) fuwei();
}

engine::Task scjinbi::skipWindow() {
    co_await engine::WaitSeconds{kSkipWindowSeconds};
    isSkipAnim = false;
}

// Reuses glows that have finished: empty handles are dropped from the front of the list until a
// live image turns up, and a new one is made if none does. An image returns to the list when its
// scale tween completes.
void scjinbi::glow() {
    engine::Image* image = nullptr;
    while (!jibiyunarr.empty() && !image) {
        image = jibiyunarr.front().get();
        jibiyunarr.erase(jibiyunarr.begin());
    }
    if (image) {
        image->color = engine::Color::white();
        image->rectTransform().localScale = {1, 1};
    } else {
        if (!jinbiyun) return;
        engine::GameObject* made = engine().Instantiate(*jinbiyun, &gameObject());
        made->SetActive(true);
        image = made->GetComponent<engine::Image>();
        if (!image) return;
        if (jibitran) made->rectTransform().setLocalPosition(jibitran->rectTransform().localPosition());
        made->rectTransform().localScale = {1, 1};
    }
    engine::Handle<engine::Image> handle(image);
    auto& tw = engine().tweens();
    tw.play(engine::tweenAlpha(*image, 0, 0.5));
    tw.play(engine::tweenScale(image->rectTransform(), 1.5f, 0.5).OnComplete([this, handle] {
        if (handle) jibiyunarr.push_back(handle);
    }));
}
