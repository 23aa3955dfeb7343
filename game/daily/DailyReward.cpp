/*
 * Shows the month's star bar with its chests and pays out the earned ones. Init fills the view
 * from the current month's record, and collectSelection then opens the bubble at the first earned
 * chest; taps move the bubble, and getCoin pays, saves and schedules the next selection. The
 * record's Getxing list holds the chests still to be collected and steers the bubble, the
 * breathing and the glows. selsetnum is the chest last selected, or -1 for none, while
 * coinColPanelIndex is the chest the bubble was last placed at.
 */
#include "game/daily/DailyReward.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/LanguageService.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/daily/DailyChests.h"
#include "game/daily/DailyRewardGuidepanel.h"
#include "game/daily/DailySave.h"
#include "game/daily/DailyStars.h"
#include "game/puzzle/finish/scjinbi.h"

namespace {
constexpr double kGrowSeconds = 0.4;
constexpr double kGrowDelay = 0.05;
constexpr double kBreathStep = 0.3;
constexpr double kBubbleGrow = 0.3;
constexpr double kSquashStep = 0.1;
constexpr double kTickSeconds = 0.3;
constexpr double kNextSelection = 1.5;
constexpr double kGlowIn = 0.3;
constexpr double kGlowOut = 1.7;
// Only the pause between two swells; a whole cycle lasts 0.3 + 1.7 + 0.7 = 2.7 seconds.
constexpr double kGlowPeriod = 0.7;

std::string text(std::string_view key, std::string_view fallback) {
    return Language::LanguageService::Instance().GetStringByKey(key, fallback);
}
}  // namespace

void DailyReward::fields(engine::Fields& f) {
    f("title", title)("sectitle", sectitle)("starNumText", starNumText)("coinNumText", coinNumText)(
        "jindu", jindu)("coinBtnsTransform", coinBtnsTransform)("coinCollectPanel", coinCollectPanel)(
        "collectBtn", collectBtn)("coinCollectPanelSprites", coinCollectPanelSprites)("Tclolr", Tclolr)(
        "jinduSpr", jinduSpr)("coinYun", coinYun)("DailyRewardGuide", DailyRewardGuide);
}

void DailyReward::Start() {
    // Init calls Start itself, so it can run more than once; without the flag each button would be
    // subscribed again and one tap would act twice.
    if (bound_) return;
    bound_ = true;
    for (size_t i = 0; i < coinBtnsTransform.size(); ++i)
        if (coinBtnsTransform[i])
            if (auto* button = coinBtnsTransform[i]->GetComponent<engine::Button>())
                clicks_.emplace_back(button->onClick, [this, i] { coinbtn(int(i)); });
    if (collectBtn) clicks_.emplace_back(collectBtn->onClick, [this] { getCoin(); });
}

void DailyReward::OnDestroy() {
    clicks_.clear();
    stopBreathing();
}

void DailyReward::Init(const std::string& monthName, float ratio) {
    Start();
    auto& rect = rectTransform();
    // Only the width grows: with a ratio of 0.9 the scale goes from {0, 0.9} to 0.9 on both axes.
    rect.localScale = {0, ratio};
    engine().tweens().play(engine::tweenScale(rect, ratio, kGrowSeconds)
                               .SetEase(engine::Ease::OutBack)
                               .SetDelay(kGrowDelay)
                               .SetTarget(this, life()));
    monthBean = DailySave::_CurrentMonth;
    // Without a month record the panel still grows in, but its texts, bar and chests are left as
    // they were.
    if (!monthBean) return;
    const int stars = DailySave::StarCount(*monthBean);
    const int days = DailySave::DaysInMonth(DailySave::Current.x, DailySave::Current.y);
    if (starNumText) starNumText->text = std::to_string(stars);
    if (jindu) {
        jindu->rectTransform().sizeDelta.x = daily::BarWidth(stars, days);
        if (jinduSpr.size() > 1) jindu->setSprite(jinduSpr[1]);
    }
    if (title) title->text = daily::MonthBonusTitle(monthName);
    if (sectitle)
        sectitle->text =
            engine::format(text("Daily_CollectStars", "Collect stars to win the bonus of {0}."), monthName);
    daily::ShowChests(coinBtnsTransform, monthBean->Getxing, stars);
    // Only a collected chest loses its button. One that isn't earned yet stays tappable, because
    // coinbtn can show what it will pay.
    for (size_t i = 0; i < coinBtnsTransform.size(); ++i)
        if (auto* button =
                coinBtnsTransform[i] ? coinBtnsTransform[i]->GetComponent<engine::Button>() : nullptr)
            button->interactable =
                daily::StateOf(monthBean->Getxing, stars, int(i)) != daily::Chest::Collected;
    // Also forgets the bubble's chest, so the selection below places it and writes its coins
    // afresh.
    hideBubble();
    // A selection still waiting from an earlier Init or payout must not open the bubble a second
    // time.
    selection_.stop();
    selection_ = StartCoroutine(collectSelection(0));
    restartGlow();
    if (!monthBean->Getxing.empty()) startBreathing();
}

engine::Task DailyReward::collectSelection(double delay) {
    co_await engine::WaitSeconds{delay};
    // Looked at after the wait, so the choice rests on the list as it is then and not as it was
    // when the selection was scheduled.
    if (monthBean && !monthBean->Getxing.empty()) {
        selsetnum = monthBean->Getxing.front();
        openBubble(selsetnum);
    } else {
        selsetnum = -1;
        stopBreathing();
    }
}

void DailyReward::coinbtn(int n) {
    if (!monthBean) return;
    // While an earned chest is selected, only earned chests react. With Getxing {0, 1} and chest 0
    // selected, a tap on 1 moves the bubble and a tap on 2 does nothing; with nothing selected,
    // any chest shows its coins.
    if (selsetnum != -1 && !daily::Holds(monthBean->Getxing, n)) return;
    PlaySound::Play(SoundEffect::Click);
    openBubble(n);
}

void DailyReward::openBubble(int n) {
    btnflag = true;
    // The sign is tested before the cast, and this range check is what lets the chest number index
    // the button list further down.
    if (!coinCollectPanel || n < 0 || size_t(n) >= coinBtnsTransform.size() || !monthBean) return;
    auto& bubble = coinCollectPanel->rectTransform();
    // Must be worked out before coinColPanelIndex is overwritten below; afterwards the comparison
    // would always hold.
    const bool wasOpen = coinCollectPanel->activeSelf() && coinColPanelIndex == n;
    if (coinColPanelIndex != n) {
        if (coinBtnsTransform[size_t(n)])
            bubble.anchoredPosition.x = coinBtnsTransform[size_t(n)]->rectTransform().anchoredPosition.x;
        if (coinNumText) coinNumText->text = std::to_string(daily::kChestCoins[size_t(n)]);
        coinColPanelIndex = n;
    }
    // An earned chest gets the second sprite, white text and the collect button; another chest
    // gets the first sprite, the Tclolr text colour and no button.
    const bool collectable = daily::Holds(monthBean->Getxing, n);
    if (auto* look = coinCollectPanel->GetComponent<engine::Image>();
        look && coinCollectPanelSprites.size() > 1)
        look->setSprite(coinCollectPanelSprites[collectable ? 1 : 0]);
    if (coinNumText) coinNumText->color = collectable ? engine::Color{1, 1, 1, 1} : Tclolr;
    if (collectBtn) collectBtn->gameObject().SetActive(collectable);
    coinCollectPanel->SetActive(true);
    // The breathing loop has this panel as its target, not the bubble, so the killAll below
    // wouldn't reach it and both would drive the same scale.
    if (collectable) stopBreathing();
    // Ends an opening or squash that is still running, so that the new one has the scale to
    // itself.
    engine().tweens().killAll(&bubble);
    // A repeated tap on the same chest only squashes the bubble, to 1.05, 0.95 and back to 1 in
    // 0.3 seconds, instead of growing it from nothing again.
    if (wasOpen) {
        bubble.localScale = {1, 1};
        engine().tweens().play(engine::Tween::Sequence()
                                   .Append(engine::tweenScaleY(bubble, 1.05f, kSquashStep))
                                   .Append(engine::tweenScaleY(bubble, 0.95f, kSquashStep))
                                   .Append(engine::tweenScaleY(bubble, 1.f, kSquashStep))
                                   .SetTarget(&bubble, life())
                                   .OnComplete([this] { startBreathing(); }));
        return;
    }
    bubble.localScale = {0, 0};
    engine().tweens().play(engine::tweenScale(bubble, 1.f, kBubbleGrow)
                               .SetEase(engine::Ease::OutBack)
                               .SetTarget(&bubble, life())
                               .OnComplete([this, collectable] {
                                   // Waits for full size, since growing and breathing both change
                                   // the vertical scale; the guide likewise appears only beside a
                                   // fully opened bubble.
                                   startBreathing();
                                   if (collectable && DailyRewardGuide)
                                       DailyRewardGuide->IsShowDailyRewardGuide();
                               }));
}

void DailyReward::hideBubble() {
    if (coinCollectPanel) coinCollectPanel->SetActive(false);
    // With no chest remembered, the next openBubble sets position and coins again and grows the
    // bubble from zero.
    coinColPanelIndex = -1;
}

void DailyReward::Update() {
    // A release anywhere else closes a bubble that only showed a chest's coins.
    if (engine().input().GetMouseButtonUp(0) && selsetnum == -1 && !btnflag && coinCollectPanel &&
        coinCollectPanel->activeSelf())
        hideBubble();
}

void DailyReward::getCoin() {
    btnflag = true;
    if (!monthBean) return;
    // Nothing can be paid here, so a bubble that belongs to a chest just repeats its animation.
    if (selsetnum == -1 || !daily::Holds(monthBean->Getxing, coinColPanelIndex)) {
        if (coinColPanelIndex >= 0) openBubble(coinColPanelIndex);
        return;
    }
    const int chest = coinColPanelIndex;
    if (DailyRewardGuide) DailyRewardGuide->RestoreRewardPosition();
    PlaySound::Play(SoundEffect::Click);
    // openBubble accepts only numbers inside coinBtnsTransform, so the index can be used directly.
    engine::GameObject* from = coinBtnsTransform[size_t(chest)].get();
    const int coins = daily::kChestCoins[size_t(chest)];
    // With no scjinbi instance the same amount goes through its static function instead.
    if (scjinbi::single)
        scjinbi::single->addcoin(coins, from, 0, false, false);
    else
        scjinbi::bucAddcoin(coins);
    // The chest is turned into its collected look by hand, because ShowChests runs only in Init:
    // the tick fills from 0 in 0.3 seconds, the label goes and the button stops reacting.
    if (from) {
        if (auto* tick = from->find("gou"))
            if (auto* fill = tick->GetComponent<engine::Image>()) {
                fill->fillAmount = 0;
                engine().tweens().play(
                    engine::tweenFillAmount(*fill, 1.f, kTickSeconds).SetTarget(this, life()));
            }
        if (auto* label = from->find("Text")) label->SetActive(false);
        if (auto* button = from->GetComponent<engine::Button>()) button->interactable = false;
    }
    // A reference, so the erase changes the month's own record. Save must follow it, or the chest
    // would still be stored as waiting to be collected.
    auto& earned = monthBean->Getxing;
    earned.erase(std::remove(earned.begin(), earned.end(), chest), earned.end());
    DailySave::Save();
    hideBubble();
    // Nothing more to collect until the next selection says otherwise.
    selsetnum = -1;
    selection_.stop();
    // With Getxing {0, 2}, collecting chest 0 leaves {2}, and 1.5 seconds later the bubble opens
    // at chest 2. With nothing left, that selection only ends the breathing.
    selection_ = StartCoroutine(collectSelection(kNextSelection));
}

void DailyReward::startBreathing() {
    if (!coinCollectPanel || !monthBean || monthBean->Getxing.empty()) return;
    // Stops the running loop first, so that there is never more than one and breathing_ always
    // refers to it.
    stopBreathing();
    auto& bubble = coinCollectPanel->rectTransform();
    breathing_ = engine().tweens().play(engine::Tween::Sequence()
                                            .Append(engine::tweenScaleY(bubble, 1.02f, kBreathStep))
                                            .Append(engine::tweenScaleY(bubble, 0.98f, kBreathStep))
                                            .Append(engine::tweenScaleY(bubble, 1.f, kBreathStep))
                                            .SetLoops(-1)
                                            .SetTarget(this, life()));
}

void DailyReward::stopBreathing() {
    if (!breathing_.IsActive()) return;
    breathing_.Kill();
    // Kill leaves the scale wherever the loop had it, for instance at 1.01, so the height is put
    // back to 1.
    if (coinCollectPanel) coinCollectPanel->rectTransform().localScale.y = 1;
}

void DailyReward::restartGlow() {
    // All glows go dark first, so that a chest collected since the last call doesn't keep its
    // glow.
    for (auto& glow : glows_)
        if (glow) glow->gameObject().SetActive(false);
    if (!coinYun || !monthBean) return;
    // Resizing keeps the glows already made, which are then switched on again instead of being
    // instantiated anew.
    glows_.resize(coinBtnsTransform.size());
    for (int chest : monthBean->Getxing) {
        // The cast turns a negative number into a huge one, so this single comparison rejects both
        // ends.
        if (size_t(chest) >= coinBtnsTransform.size() || !coinBtnsTransform[size_t(chest)]) continue;
        auto& glow = glows_[size_t(chest)];
        if (!glow) {
            engine::GameObject* made = engine().Instantiate(*coinYun, coinBtnsTransform[size_t(chest)].get());
            made->SetAsFirstSibling();
            made->rectTransform().anchoredPosition = {0, 0};
            glow = made->GetComponent<engine::Image>();
        }
        if (!glow) continue;
        glow->gameObject().SetActive(true);
        auto& rect = glow->rectTransform();
        // The loop begins invisible and at normal size, whatever an earlier run left behind.
        glow->color.a = 0;
        rect.localScale = {1, 1};
        // A glow that swells and fades, again and again while the chest waits.
        engine().tweens().play(engine::Tween::Sequence()
                                   .Append(engine::tweenAlpha(*glow, 1.f, kGlowIn))
                                   .Append(engine::tweenAlpha(*glow, 0.f, kGlowOut))
                                   .Join(engine::tweenScale(rect, 1.5f, kGlowOut))
                                   .AppendInterval(kGlowPeriod)
                                   .SetLoops(-1)
                                   .SetTarget(glow.get(), life()));
    }
}
