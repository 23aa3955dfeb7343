/*
 * Records today's star, plays the reward animation and leads back to the calendar, paying extra
 * coins if a rewarded video is watched. Start shows the month as it was before the star and then
 * saves the star, so the animation can count from old to new. userType picks one button layout out
 * of parallel lists and also steers how the buttons appear. The coroutines and click handlers
 * share a few flags: isAdBtnClick and paid_ hold the video to one use, leaving_ the exit, and
 * blockEsc the back key.
 */
#include "game/daily/DailyFinishPanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/config/chelue.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/daily/DailyChests.h"
#include "game/daily/DailySave.h"
#include "game/daily/DailyStars.h"
#include "game/puzzle/board/Epanl.h"
#include "game/puzzle/finish/ArcMove.h"
#include "game/puzzle/finish/scjinbi.h"

namespace {
constexpr const char* kTag = "DailyFinish";
// Anchored y positions of the reward block: it slides to kBlockIn to be seen and to kBlockOut
// before it is switched off.
constexpr float kBlockIn = 840;
constexpr float kBlockOut = 1120;
constexpr double kGrowSeconds = 1;
constexpr double kPulseStep = 0.5;
constexpr float kPulseScale = 1.16f;
constexpr double kStyle2Wait = 1.8;
constexpr double kStyle5Seconds = 6;

// Loads the calendar if nothing has done so yet. back() needs at least one year with one month in
// it, and the reference points into the calendar, so it lasts no longer than that entry.
MonthBean& lastMonth() {
    if (!DailySave::calendarNow) DailySave::init();
    return DailySave::calendarNow->Years.back().Months.back();
}
}  // namespace

void DailyFinishPanel::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("nextandRewardbtnGroup", nextandRewardbtnGroup)("btnGroupObjs", btnGroupObjs)(
        "nextBtnObjs", nextBtnObjs)("videoButtons", videoButtons)("videoCoinTexts", videoCoinTexts)(
        "progressLine", progressLine)("dicBtnObj", dicBtnObj)("titleImage", titleImage)(
        "bonusNumtext", bonusNumtext)("bonusCoinTrans", bonusCoinTrans)("starTrans", starTrans)("xing", xing)(
        "xingtran", xingtran)("CollectStarNumText", CollectStarNumText)("title", title)("jindu", jindu)(
        "jidspr", jidspr)("jiduguang", jiduguang)("rewordobj", rewordobj)("jinb", jinb)("jibiyun", jibiyun);
}

// Style 0 is the fallback when no video is ready, outside the test, and for type 6. Types out of
// range are clamped first, so the result can serve as an index below kStyles.
int DailyFinishPanel::StyleFor(int type, bool videoReady, bool inTest) {
    type = std::clamp(type, 0, kStyles - 1);
    return videoReady && inTest && type != 6 ? type : 0;
}

// The counts on both sides of the change tell whether this star crossed a chest target. xing is
// set to 1 rather than incremented, so solving the day again leaves it at 1, and Holds keeps a
// chest from being listed twice.
std::optional<int> DailyFinishPanel::RecordStar() {
    MonthBean& month = lastMonth();
    const int before = DailySave::StarCount(month);
    DailySave::GetDayNow().xing = 1;
    const int after = DailySave::StarCount(month);
    auto chest = daily::ChestEarned(before, after);
    if (chest && !daily::Holds(month.Getxing, *chest)) month.Getxing.push_back(*chest);
    DailySave::Save();
    return chest;
}

void DailyFinishPanel::Start() {
    instance = this;
    if (ShareClass::zhepanl)
        if (auto* shade = ShareClass::zhepanl->GetComponent<engine::Image>())
            shade->color = {0, 0, 0, 100 / 255.f};
    userType = std::clamp(GameServices::current().strategies->VideoStyleUserType(), 0, kStyles - 1);
    if (titleImage)
        if (auto sprite =
                MySprite::GetLanguesprite("game-finishtitle0-" + std::to_string(ShareClass::languenow)))
            titleImage->setSprite(sprite);
    // month_ points into the loaded calendar and is read again by chestGlow, so the calendar must
    // not be replaced while this panel is open.
    month_ = &lastMonth();
    // The order matters: InitReward takes the counts without today's star, then RecordStar adds it
    // and any chest it earns. Swapped, the star count and the bar would start at the new value and
    // then grow once more.
    InitReward(*month_);
    RecordStar();
    bindButtons();
    sucaction();
}

// Keeps in numx, mackS and nowc what the animation needs later: the old star count, the bar's
// growth for one star, and the index of the next chest, or -1 when no target is left.
void DailyFinishPanel::InitReward(const MonthBean& month) {
    numx = DailySave::StarCount(month);
    const int days = DailySave::DaysInMonth(DailySave::now.x, DailySave::now.y);
    if (CollectStarNumText) CollectStarNumText->text = std::to_string(numx);
    if (jindu) jindu->rectTransform().sizeDelta.x = daily::BarWidth(numx, days);
    mackS = daily::BarSlope(numx, days);
    nowc = daily::ShowChests(jinb, month.Getxing, numx);
    if (title) title->text = daily::MonthBonusTitle(daily::MonthName());
}

void DailyFinishPanel::bindButtons() {
    for (size_t i = 0; i < nextBtnObjs.size(); ++i)
        if (nextBtnObjs[i])
            if (auto* b = nextBtnObjs[i]->GetComponent<engine::Button>())
                clicks_.emplace_back(b->onClick, [this] { OnNextBtnClick(); });
    for (size_t i = 0; i < videoButtons.size(); ++i)
        if (videoButtons[i])
            if (auto* b = videoButtons[i]->GetComponent<engine::Button>()) {
                // The coin text is optional: without one the handle is null, and reward() falls
                // back to bucAddcoin, which needs no start object.
                engine::Handle<engine::GameObject> coin = i < videoCoinTexts.size() && videoCoinTexts[i]
                                                              ? &videoCoinTexts[i]->gameObject()
                                                              : nullptr;
                clicks_.emplace_back(b->onClick, [this, coin] { OnVideoButtonClick(coin.get()); });
            }
    if (dicBtnObj)
        if (auto* b = dicBtnObj->GetComponent<engine::Button>())
            clicks_.emplace_back(b->onClick, [this] { ShowFinishDictinary(); });
}

void DailyFinishPanel::sucaction() {
    auto& services = GameServices::current();
    services.ads->ResetPauseType();
    // isShowPushSys remembers that the promotion took the banner's place, so that OnNextBtnClick
    // can undo both.
    if (PrefKeys::hsales.GetInt() == 0 && services.promotion->PushItems() > 0) {
        services.ads->SetBannerViewState(false);
        isShowPushSys = true;
    }
    if (bonusNumtext) bonusNumtext->text = "+" + std::to_string(Etextps::total);
    // Must come before the coroutine, which relies on the final userType and on the button group
    // being at alpha 0.
    SetBtnState();
    StartCoroutine(rewardSequence());
}

void DailyFinishPanel::SetBtnState() {
    auto& services = GameServices::current();
    const bool videoReady = services.ads->HasRewardAd();
    // From here on userType is the style really shown. It has to be settled before the lists below
    // are indexed with it.
    userType = StyleFor(userType, videoReady, services.strategies->InVideoStyleTest());
    for (size_t i = 0; i < btnGroupObjs.size(); ++i)
        if (btnGroupObjs[i]) btnGroupObjs[i]->SetActive(int(i) == userType);
    if (size_t(userType) < videoCoinTexts.size() && videoCoinTexts[size_t(userType)])
        videoCoinTexts[size_t(userType)]->text = "+" + std::to_string(chelue::freecoin);
    if (auto* video = styled(videoButtons)) video->SetActive(videoReady);
    if (nextandRewardbtnGroup) {
        // The group is hidden by alpha alone; buttonsShown() turns next and video clicks away
        // until the fade in showButtons is over.
        nextandRewardbtnGroup->alpha = 0;
        nextandRewardbtnGroup->interactable = true;
    }
}

// The lists are filled from serialized fields and may be shorter than kStyles, so a style without
// an entry gives null.
engine::GameObject* DailyFinishPanel::styled(
    const std::vector<engine::Handle<engine::GameObject>>& list) const {
    return size_t(userType) < list.size() ? list[size_t(userType)].get() : nullptr;
}

// The exact comparison with 1 means that taps during the fade-in do nothing.
bool DailyFinishPanel::buttonsShown() const {
    return nextandRewardbtnGroup && nextandRewardbtnGroup->alpha == 1 && !leaving_;
}

// Timeline from the start: the block slides in at 0.3 s, the star is launched at 0.6, rings and
// buttons follow at 1.6, coins and bar at 2.6, and the block leaves at 4.6. The buttons are usable
// before the count has changed, so the player may leave while the rest is still running.
engine::Task DailyFinishPanel::rewardSequence() {
    co_await engine::WaitSeconds{0.3};
    if (rewordobj) {
        rewordobj->SetActive(true);
        engine().tweens().play(
            engine::tweenAnchorPos(rewordobj->rectTransform(),
                                   {rewordobj->rectTransform().anchoredPosition.x, kBlockIn}, 0.3)
                .SetTarget(this, life()));
    }
    co_await engine::WaitSeconds{0.3};
    if (xing && starTrans && CollectStarNumText) {
        engine::GameObject* star = engine().Instantiate(*xing, &gameObject());
        star->SetActive(true);
        star->rectTransform().setPosition(starTrans->rectTransform().position());
        if (auto* arc = star->GetComponent<ArcMove>())
            arc->end = CollectStarNumText->rectTransform().position();
    }
    // Counted now but written to the text about two seconds later, together with the bar.
    ++numx;
    co_await engine::WaitSeconds{1};
    if (xingtran && CollectStarNumText)
        for (int i = 0; i < 3; ++i) {
            // The three copies are staggered by i: the third starts growing at 0.4 s and fading at
            // 0.6 s, which gives a ripple.
            engine::GameObject* ring = engine().Instantiate(*xingtran, &CollectStarNumText->gameObject());
            ring->SetActive(true);
            ring->rectTransform().anchoredPosition = {0, 0};
            auto& rect = ring->rectTransform();
            if (auto* image = ring->GetComponent<engine::Image>())
                engine().tweens().play(
                    engine::tweenAlpha(*image, 0, 0.5).SetDelay(i * 0.3).SetTarget(this, life()));
            engine().tweens().play(
                engine::tweenScale(rect, 1.5f, 0.5).SetDelay(i * 0.2).SetTarget(this, life()));
        }
    GameServices::current().ads->CheckInterstitialAdRequest();
    StartCoroutine(showButtons());
    co_await engine::WaitSeconds{1};
    // The call on scjinbi::single needs both that object and a start object; if either is missing,
    // bucAddcoin takes the same amount.
    if (Epanl::Ewnum > 0) {
        if (scjinbi::single && bonusCoinTrans)
            scjinbi::single->addcoin(Epanl::Ewnum, bonusCoinTrans.get(), 0, false, false);
        else
            scjinbi::bucAddcoin(Epanl::Ewnum);
    }
    // nowc still names the chest that was next before this star, so a target of 7 that has just
    // been met reads "7/7".
    if (nowc >= 0 && size_t(nowc) < jinb.size()) daily::ShowProgress(jinb[size_t(nowc)].get(), nowc, numx);
    if (CollectStarNumText) CollectStarNumText->text = std::to_string(numx);
    if (jindu) {
        if (!jidspr.empty()) jindu->setSprite(jidspr);
        if (jiduguang) jiduguang->SetActive(true);
        auto& bar = jindu->rectTransform();
        // mackS is what one star adds to the width; the cap stops the bar at kBarFull.
        const float to = std::min(bar.sizeDelta.x + mackS, daily::kBarFull);
        engine().tweens().play(engine::tweenSize(bar, {to, bar.sizeDelta.y}, kGrowSeconds)
                                   .SetTarget(this, life())
                                   .OnComplete([this] {
                                       if (jiduguang) jiduguang->SetActive(false);
                                       StartCoroutine(chestGlow());
                                   }));
    }
    co_await engine::WaitSeconds{2};
    if (rewordobj) {
        engine().tweens().play(
            engine::tweenAnchorPos(rewordobj->rectTransform(),
                                   {rewordobj->rectTransform().anchoredPosition.x, kBlockOut}, 0.3)
                .SetTarget(this, life())
                .OnComplete([block = rewordobj] {
                    // The block's handle is captured instead of this and tested here, because the
                    // block may be gone when the slide ends.
                    if (block) block->SetActive(false);
                }));
    }
    co_await engine::WaitSeconds{0.3};
}

// Runs after RecordStar, so Getxing already holds a chest earned just now. With no chest waiting
// it ends at once; otherwise the loop has no end of its own.
engine::Task DailyFinishPanel::chestGlow() {
    if (!month_ || month_->Getxing.empty() || !jibiyun) co_return;
    while (true) {
        for (int chest : month_->Getxing) {
            // A negative index turns into a huge size_t, so this one test skips it along with
            // those past the end.
            if (size_t(chest) >= jinb.size() || !jinb[size_t(chest)]) continue;
            engine::GameObject* glow = engine().Instantiate(*jibiyun, jinb[size_t(chest)].get());
            glow->SetActive(true);
            glow->SetAsFirstSibling();
            glow->rectTransform().anchoredPosition = {0, 0};
            auto* image = glow->GetComponent<engine::Image>();
            if (!image) continue;
            image->color.a = 0;
            // The tween is tied to the glow's own life, and this handle tells on completion
            // whether the glow still exists.
            engine::Handle<engine::GameObject> made = glow;
            engine().tweens().play(engine::Tween::Sequence()
                                       .Append(engine::tweenAlpha(*image, 1, 0.3))
                                       .Append(engine::tweenAlpha(*image, 0, 1.7))
                                       .Join(engine::tweenScale(glow->rectTransform(), 1.5f, 2))
                                       .SetTarget(glow, glow->life())
                                       .OnComplete([this, made] {
                                           if (made) engine().Destroy(made.get());
                                       }));
        }
        // The two fades of a glow last 2 s together while a new wave starts after 0.7 s, so the
        // waves overlap.
        co_await engine::WaitSeconds{0.7};
    }
}

// Brings the buttons in the way userType asks for. It is a coroutine of its own so that its waits,
// such as the 1.8 s of style 2, don't hold up the coins and the bar in rewardSequence.
engine::Task DailyFinishPanel::showButtons() {
    co_await engine::NextFrame{};
    if (!nextandRewardbtnGroup) co_return;
    auto show = [this] {
        engine().tweens().play(engine::tweenAlpha(*nextandRewardbtnGroup, 1, 0.3).SetTarget(this, life()));
    };
    auto pulse = [this] {
        if (auto* video = styled(videoButtons)) {
            auto& rect = video->rectTransform();
            // The pulse loops without end, so its handle is kept for OnVideoButtonClick to stop
            // it.
            Btnseq = engine().tweens().play(engine::Tween::Sequence()
                                                .Append(engine::tweenScale(rect, kPulseScale, kPulseStep))
                                                .Append(engine::tweenScale(rect, 1.f, kPulseStep))
                                                .SetLoops(-1)
                                                .SetTarget(this, life()));
        }
    };
    switch (userType) {
        case 1:
        case 4:
            show();
            blockEsc = false;
            pulse();
            break;
        // Puts the video forward: the next button stays invisible and untouchable for 1.8 s, then
        // fades in over 0.2 s. blockEsc is cleared when that fade ends, or right after the wait if
        // there is no group to fade, so this path doesn't release the back key ahead of the
        // button.
        case 2: {
            engine::GameObject* next = styled(nextBtnObjs);
            auto* group = next ? next->GetComponent<engine::CanvasGroup>() : nullptr;
            if (group) {
                group->alpha = 0;
                group->interactable = group->blocksRaycasts = false;
            }
            show();
            pulse();
            co_await engine::WaitSeconds{kStyle2Wait};
            if (group) {
                engine::Handle<engine::CanvasGroup> g = group;
                engine().tweens().play(
                    engine::tweenAlpha(*group, 1, 0.2).SetTarget(this, life()).OnComplete([this, g] {
                        if (g) g->interactable = g->blocksRaycasts = true;
                        blockEsc = false;
                    }));
            } else {
                blockEsc = false;
            }
            break;
        }
        case 3: {
            // The stored flag alternates the order between visits: 0 puts the next button first
            // and stores 1, then 1 puts it last and stores 0.
            const bool last = PrefKeys::TestVideoStyle_dailyType3.GetInt() == 1;
            if (engine::GameObject* next = styled(nextBtnObjs)) {
                if (last)
                    next->SetAsLastSibling();
                else
                    next->SetAsFirstSibling();
            }
            PrefKeys::TestVideoStyle_dailyType3.SetInt(last ? 0 : 1);
            show();
            blockEsc = false;
            break;
        }
        case 5:
            show();
            blockEsc = false;
            if (progressLine) {
                progressLine->fillAmount = 1;
                engine().tweens().play(engine::tweenFillAmount(*progressLine, 0, kStyle5Seconds)
                                           .SetTarget(progressLine.get(), life()));
            }
            // Uses the same 6 s as the draining line, so the video button goes when the line has
            // run out.
            StartCoroutine(hideVideoAfter(kStyle5Seconds));
            break;
        default:
            show();
            blockEsc = false;
            break;
    }
}

engine::Task DailyFinishPanel::hideVideoAfter(double seconds) {
    co_await engine::WaitSeconds{seconds};
    // After a click the button stays, since the video it started may still be running.
    if (isAdBtnClick) co_return;
    if (auto* video = styled(videoButtons)) video->SetActive(false);
}

void DailyFinishPanel::OnVideoButtonClick(engine::GameObject* coinImage) {
    if (!buttonsShown() || isAdBtnClick) return;
    // Raised before the ad is requested, so a second click can't ask for another one and
    // hideVideoAfter leaves the button alone.
    isAdBtnClick = true;
    if (auto* video = styled(videoButtons)) {
        if (auto* b = video->GetComponent<engine::Button>()) b->interactable = false;
        // The endless pulse has to stop before the tween back to scale 1, or both would drive the
        // same transform.
        Btnseq.Kill(true);
        engine().tweens().play(engine::tweenScale(video->rectTransform(), 1.f, 0.4).SetTarget(this, life()));
    }
    // The draining tween was given progressLine as its target, which is how it is found here.
    if (progressLine) engine().tweens().killAll(progressLine.get(), true);
    // The ad may end after this scene has gone, so the callback holds handles and tests the panel
    // instead of capturing this.
    engine::Handle<DailyFinishPanel> self = this;
    engine::Handle<engine::GameObject> coin = coinImage;
    GameServices::current().ads->TryShowRewardAd([self, coin] {
        if (self) self->reward(coin.get());
    });
}

void DailyFinishPanel::reward(engine::GameObject* coinImage) {
    // One video, one payment, however its end is reported.
    if (paid_ || leaving_) return;
    paid_ = true;
    // In style 2 the video may be paid while the next button is still hidden or fading, so it is
    // shown at once and the back key released.
    if (userType == 2)
        if (engine::GameObject* next = styled(nextBtnObjs))
            if (auto* group = next->GetComponent<engine::CanvasGroup>()) {
                group->alpha = 1;
                group->interactable = group->blocksRaycasts = true;
                blockEsc = false;
            }
    // Keeps the buttons from being pressed while the coins fly; nextAfter turns them on again.
    if (nextandRewardbtnGroup) nextandRewardbtnGroup->interactable = false;
    const int coins = chelue::freecoin;
    if (scjinbi::single && coinImage)
        scjinbi::single->addcoin(coins, coinImage, 0, false, false);
    else
        scjinbi::bucAddcoin(coins);
    StartCoroutine(nextAfter(scjinbi::GetFlyCoinUsingTime(coins)));
}

// Waits out the coin flight and then leaves as if the next button had been clicked. If the player
// has already left with the back key, leaving_ makes that call do nothing.
engine::Task DailyFinishPanel::nextAfter(double seconds) {
    co_await engine::WaitSeconds{seconds};
    if (nextandRewardbtnGroup) nextandRewardbtnGroup->interactable = true;
    OnNextBtnClick();
}

// The common exit for the next button, the back key and a paid video. buttonsShown() also tests
// leaving_, so the scene change is started once.
void DailyFinishPanel::OnNextBtnClick() {
    if (!buttonsShown()) return;
    leaving_ = true;
    PlaySound::Play(SoundEffect::Click);
    if (dicBtnObj) dicBtnObj->SetActive(false);
    auto& services = GameServices::current();
    if (isShowPushSys) {
        services.promotion->PullItems();
        // hsales is read again because it may have changed since the panel opened; the banner
        // returns only while it is still 0.
        if (PrefKeys::hsales.GetInt() == 0) services.ads->SetBannerViewState(true);
        isShowPushSys = false;
    }
    if (nextandRewardbtnGroup) nextandRewardbtnGroup->interactable = false;
    TransitionCtrl::LoadSceneBehindCurtain(SkinnedLoads::SceneName(SceneLoad::DailySence));
}

void DailyFinishPanel::ShowFinishDictinary() {
    // leaving_ is tested but not set, so the panel can still be left in the usual way after the
    // dictionary has been opened.
    if (leaving_) return;
    PlaySound::Play(SoundEffect::Click);
    if (scjinbi::single) scjinbi::single->AddCoinSkipAnim(0);
    GameServices::current().dictionary->OpenLevelDictionary();
}

// The back key acts like the next button, with blockEsc as an extra gate that a click on the
// button doesn't have.
void DailyFinishPanel::tyback() {
    if (buttonsShown() && !blockEsc) OnNextBtnClick();
}

void DailyFinishPanel::callback() {
    ShareClass::zhepanlset(false);
}

void DailyFinishPanel::OnDestroy() {
    clicks_.clear();
    // Another panel may have put itself into instance by now, and clearing it without this test
    // would lose that one.
    if (instance.get() == this) instance.reset();
}
