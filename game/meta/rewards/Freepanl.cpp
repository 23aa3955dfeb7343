/*
 * Chooses between the rating offer and the video offer, then runs the chosen panel. isRate goes to
 * the rating variant or falls through to Isshowjili, and both reach chuangj, which stores the
 * variant in type for Start to read. AboutJili leaves the remaining seconds in jilitime, from
 * which the panel's Countdown starts. Paying for a rating is done here, while a video is only
 * requested.
 */
#include "game/meta/rewards/Freepanl.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/text/Format.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/chelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/RewardRules.h"

namespace {
constexpr std::string_view kTag = "Freepanl";

// Minutes and seconds with two digits each: 90 gives 01:30.
std::string clock(int seconds) {
    return engine::format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}
}  // namespace

bool Freepanl::AboutJili() {
    std::optional<std::string> stored;
    if (PrefKeys::Freetime.Exists()) stored = PrefKeys::Freetime.GetString();
    const DateTime now = DateTime::Now();
    const auto answer =
        RewardRules::AboutJili(GameServices::current().ads->HasRewardAd(), stored, now, chelue::freetime);
    // Written on every call, even when no video is offered, so a reader must call AboutJili first
    // to get a fresh value.
    jilitime = answer.secondsLeft;
    if (answer.resetFreetime) {
        // Stores the moment the cool-down ends, not when it began: at 10:00 with a freetime of 15
        // it becomes 10:15.
        const auto next = DateTime::FromTimePoint(now.ToTimePoint() + std::chrono::minutes(chelue::freetime));
        PrefKeys::Freetime.SetString(TimeConvertTool::ToTimeString(next));
    }
    return answer.offered;
}

void Freepanl::isRate() {
    const bool rateA = NewCelue::single && NewCelue::single->RateA;
    // Below level 75, after a rating for coins, or with RateA set, the rating offer is skipped for
    // the video one.
    if (quelt::model::LevelManager::GetLatestLevel() < kRateFromLevel || PrefKeys::rted.Exists() || rateA)
        return Isshowjili();
    // Stored counts from none to 4 still allow the offer, 5 ends it; that makes five showings at
    // most.
    if (PrefKeys::scted.Exists() && PrefKeys::scted.GetInt() >= kRateShowings) return Isshowjili();
    PrefKeys::scted.SetInt(PrefKeys::scted.GetInt() + 1);
    chuangj(Rate);
}

void Freepanl::Isshowjili() {
    auto& ads = *GameServices::current().ads;
    // Asks for a video to be loaded when none is ready, so that a later call may find one even if
    // this one offers nothing.
    if (!ads.HasRewardAd()) ads.Cache();
    if (AboutJili()) chuangj(Video);
}

engine::GameObject* Freepanl::chuangj(int i) {
    // Set before the open because Start reads it to choose text, buttons and countdown.
    type = i;
    engine::GameObject* panel = SkinnedLoads::Open(PanelOpen::FreePanl);
    if (!panel) engine::Log::error(kTag, "the free-coins panel did not open");
    return panel;
}

void Freepanl::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("title", title)("content", content)("Freet", Freet)("btn", btn)("ratebtn", ratebtn)("jiliobj", jiliobj)(
        "backButton", backButton);
}

void Freepanl::Start() {
    if (title) title->text = RewardPanel::text("Free Coins", "Free Coins");
    const std::string message = type == Video
                                    ? RewardPanel::text("FreeContent3", "Watch a video and get {0} coins!")
                                    : RewardPanel::text("FreeContent0", "Rate us and get {0} coins!");
    // Shows one entry by variant: index 0 for Rate, index 2 for Video. Index 1 stays hidden in
    // both.
    for (size_t i = 0; i < btn.size(); ++i)
        RewardPanel::show(btn[i], (type == Rate && i == 0) || (type == Video && i == 2));
    if (type == Video) {
        // The coin amount is filled in first; Countdown gets the finished sentence and restores it
        // when the time is up.
        const std::string shown = engine::format(message, chelue::freecoin);
        if (content) content->text = shown;
        StartCoroutine(Countdown(shown));
    } else if (content) {
        content->text = engine::format(message, kRateCoins);
    }
    if (auto* label = ratebtn ? ratebtn->gameObject().find("Label") : nullptr)
        if (auto* t = label->GetComponent<engine::Text>()) t->text = "+" + std::to_string(kRateCoins);
    if (Freet) Freet->text = RewardPanel::text("Get It", "Get It");
    RewardPanel::bindClick(ratebtn ? &ratebtn->gameObject() : nullptr, *this, [this] { ratebtnClick(); });
    RewardPanel::bindClick(jiliobj ? &jiliobj->gameObject() : nullptr, *this, [this] { jilibtn(); });
    RewardPanel::bindClick(backButton ? &backButton->gameObject() : nullptr, *this, [this] { backbtn(); });
}

// Counts down its own copy of jilitime, so a later AboutJili does not disturb it. The watch button
// stays locked until the copy reaches 0; with nothing left the loop is skipped and the button is
// ready at once.
engine::Task Freepanl::Countdown(std::string shown) {
    int left = jilitime;
    // Only the clock's placeholder is still open in this pattern, as the amount in shown is
    // already filled in.
    const std::string running = shown + " " + RewardPanel::text("jilitishi", "Next video in {0}");
    if (jiliobj) jiliobj->interactable = left <= 0;
    while (left > 0) {
        if (Freet) Freet->text = clock(left);
        if (content) content->text = engine::format(running, clock(left));
        --left;
        co_await engine::WaitSeconds{1};
    }
    if (content) content->text = shown;
    if (Freet) Freet->text = RewardPanel::text("Get It", "Get It");
    if (jiliobj) jiliobj->interactable = true;
}

void Freepanl::ratebtnClick() {
    if (acted_ || closing()) return;
    // Shared with jilibtn, so one panel gives either one rating reward or one video request,
    // however fast the taps come.
    acted_ = true;
    PlaySound::Play(SoundEffect::Click);
    // From here on isRate finds rted and goes to the video offer instead.
    PrefKeys::rted.SetInt(1);
    ShareClass::rate();
    RewardPanel::pay(kRateCoins, nullptr, 0);
    backAction();
}

void Freepanl::jilibtn() {
    if (acted_ || closing()) return;
    acted_ = true;
    PlaySound::Play(SoundEffect::Click);
    ShareClass::zhepanlset(false);
    // The watched video's coins come through the claim panel the ad facade opens.
    GameServices::current().ads->TryShowRewardAd({});
    backAction();
}

void Freepanl::backbtn() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void Freepanl::callback() {
    // With more than one dialog counted, another still needs the overlay state, so it is left
    // alone.
    if (tanchuang::GetCurrentDialogCount() <= 1) ShareClass::zhepanlset(false);
}
