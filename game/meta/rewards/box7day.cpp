/*
 * Shows the cells of the cycle and pays today's coins once, plain or doubled. Start reads the day
 * and sets up the buttons; both ways to collect meet in sign, unless the box has gone before its
 * video pays, when the video's callback pays by itself. The shared flag collected_ keeps these
 * paths from paying twice, so each tests it and sets it before payDay. payDay also moves the
 * stored day on, while num stays on the day being shown.
 */
#include "game/meta/rewards/box7day.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/RewardRules.h"

namespace {
constexpr std::string_view kTag = "box7day";

std::string upper(std::string s) {
    // toupper is undefined for most negative values, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// "Day 3", with the number where the language puts it.
std::string dayLabel(int day) {
    const std::string word = RewardPanel::text("Day", "Day {0}");
    // A translation such as "Day {0}" decides the number's place; one without the mark gets it at
    // the end, so a plain "Day" becomes "Day 3".
    if (word.find("{0}") != std::string::npos) return engine::format(word, day);
    return word + " " + std::to_string(day);
}

// Today's coins go to the balance once, and the cycle moves on with them.
void payDay(int coins, engine::GameObject* from) {
    RewardPanel::pay(coins, from, 0.3f);
    // Wraps after the seventh day: a stored 6 becomes 0.
    PrefKeys::serialday4_7.SetInt((PrefKeys::serialday4_7.GetInt() + 1) % 7);
}
}  // namespace

void box7day::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("days", days)("coinstext", coinstext)("signtext", signtext)("videoText", videoText)("Daytext", Daytext)(
        "signbtn", signbtn)("videoButton", videoButton)("guanbtn", guanbtn)("giftboxIm", giftboxIm);
}

bool box7day::group2() const {
    return GameServices::current().strategies->MoreXUserType() == 2;
}

void box7day::Start() {
    // Brings any stored number into 0..6, even a negative one, since it indexes kDayCoins; -1
    // gives 6.
    num = ((PrefKeys::serialday4_7.GetInt() % 7) + 7) % 7;
    const int coins = RewardRules::kDayCoins[size_t(num)];
    if (signtext) signtext->text = upper(RewardPanel::text("Open", "Open"));
    // In group 2 the plain collect pays half, so "x2" would be wrong there: for 50 coins the label
    // says "+100", against 25 for the plain collect.
    if (videoText) videoText->text = group2() ? "+" + std::to_string(coins * 2) : "x2";
    if (coinstext) coinstext->text.clear();
    for (int i = 0; i < int(days.size()); ++i) showDay(i);

    // Asked once, at opening: a video that turns up later does not bring the button back.
    const bool video = GameServices::current().ads->HasRewardAd();
    if (videoButton) {
        videoButton->gameObject().SetActive(video);
        // Alone, the collect button takes the middle.
        if (!video && signbtn) signbtn->rectTransform().anchoredPosition.x = 0;
        if (video)
            videoPulse_ = engine().tweens().play(
                engine::Tween::Sequence()
                    .Append(engine::tweenScale(videoButton->rectTransform(), 0.9775f, 0.5))
                    .Append(engine::tweenScale(videoButton->rectTransform(), 0.85f, 0.5))
                    .SetLoops(-1));
    }
    if (giftboxIm)
        boxPulse_ =
            engine().tweens().play(engine::Tween::Sequence()
                                       .Append(engine::tweenScale(giftboxIm->rectTransform(), 1.05f, 0.3))
                                       .Append(engine::tweenScale(giftboxIm->rectTransform(), 0.95f, 0.3))
                                       .Append(engine::tweenScale(giftboxIm->rectTransform(), 1.f, 0.3))
                                       .SetLoops(-1));
    RewardPanel::bindClick(signbtn ? &signbtn->gameObject() : nullptr, *this, [this] {
        PlaySound::Play(SoundEffect::Click);
        sign();
    });
    RewardPanel::bindClick(videoButton ? &videoButton->gameObject() : nullptr, *this,
                           [this] { OnVideoButtonClick(); });
    RewardPanel::bindClick(guanbtn ? &guanbtn->gameObject() : nullptr, *this, [this] { guan(); });
}

void box7day::showDay(int i) {
    engine::GameObject* cell = days[size_t(i)].get();
    if (!cell) return;
    // Today's cell counts as past once collected, which is why sign calls showDay again after the
    // payment.
    const bool past = i < num || (i == num && collected());
    if (auto* label = cell->find("day") ? cell->find("day")->GetComponent<engine::Text>() : nullptr)
        label->text = dayLabel(i + 1);
    if (auto* coin = cell->find("coin")) {
        coin->SetActive(!past);
        if (auto* t = coin->GetComponent<engine::Text>())
            t->text = std::to_string(RewardRules::LoginBoxPayout(i, false, group2()));
    }
    if (auto* tick = cell->find("gou")) tick->SetActive(past);
    if (auto* glow = cell->find("guang")) glow->SetActive(i == num && !past);
    if (auto* group = cell->GetComponent<engine::CanvasGroup>()) group->alpha = past ? 0.5f : 1.f;
    const float size = i == num ? 1.12f : 1.f;
    cell->rectTransform().localScale = {size, size};
}

void box7day::sign() {
    // A second call stops here, whether from a tap or from a video that pays after the plain
    // collect.
    if (*collected_) return;
    *collected_ = true;
    grace_.stop();
    videoPulse_.Kill();
    if (signbtn) signbtn->interactable = false;
    if (videoButton) {
        videoButton->interactable = false;
        engine().tweens().play(engine::tweenScale(videoButton->rectTransform(), 0.85f, 0.4));
    }
    const int coins = RewardRules::LoginBoxPayout(num, doubleByRewardVideo, group2());
    engine::Log::info(kTag, "day " + std::to_string(num + 1) + " pays " + std::to_string(coins) + " coins");
    payDay(coins, giftboxIm.get());
    showDay(num);
    if (coinstext) {
        coinstext->text = engine::format("+ {0}", coins);
        auto& rect = coinstext->rectTransform();
        rect.anchoredPosition = {rect.anchoredPosition.x, 80};
        engine().tweens().play(engine::tweenAnchorPosY(rect, 240, 1.0));
    }
    StartCoroutine([](engine::Handle<box7day> self) -> engine::Task {
        co_await engine::WaitSeconds{kAfterSign};
        if (!self) co_return;
        if (self->signtext) self->signtext->text = upper(RewardPanel::text("Tomorrow", "Tomorrow"));
        RewardPanel::show(self->guanbtn ? engine::Handle<engine::GameObject>(&self->guanbtn->gameObject())
                                        : engine::Handle<engine::GameObject>(),
                          true);
    }(engine::Handle<box7day>(this)));
}

void box7day::OnVideoButtonClick() {
    // The video button is not enabled again after a click, so a box asks for at most one video;
    // VideoGrace gives back only the collect button.
    if (*collected_ || closing() || (videoButton && !videoButton->interactable)) return;
    PlaySound::Play(SoundEffect::Click);
    if (signbtn) signbtn->interactable = false;
    videoPulse_.Kill();
    if (videoButton) {
        videoButton->interactable = false;
        engine().tweens().play(engine::tweenScale(videoButton->rectTransform(), 0.85f, 0.4));
    }
    // Worked out now, because the callback may run when the box and its num are gone.
    const int coins = RewardRules::LoginBoxPayout(num, true, group2());
    GameServices::current().ads->TryShowRewardAd(
        [self = engine::Handle<box7day>(this), state = collected_, coins] {
            // While the box is open, sign does the paying and updates the view. Afterwards only
            // the copied flag and coins are left, which is enough to pay without touching the
            // panel.
            if (self && !self->closing()) {
                self->doubleByRewardVideo = true;
                self->sign();
                return;
            }
            // The box was closed while the video played: today's doubled coins are still due.
            if (*state) return;
            *state = true;
            engine::Log::info(kTag, "the login box's video paid after the box closed");
            payDay(coins, nullptr);
        });
    // Kept so that sign can stop the wait when the reward comes first.
    grace_ = StartCoroutine(VideoGrace());
}

engine::Task box7day::VideoGrace() {
    co_await engine::WaitSeconds{kVideoGrace};
    if (*collected_) co_return;
    // The video earned nothing: today's coins can still be collected the plain way.
    if (signbtn) signbtn->interactable = true;
}

void box7day::guan() {
    // Closing without collecting leaves serialday4_7 alone, so the same day comes up next time,
    // unless a video still playing pays it.
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    boxPulse_.Kill();
    backAction();
}

void box7day::callback() {
    // The pulse loops without end, so it has to be killed; sign or the video click may have done
    // so already.
    videoPulse_.Kill();
    ShareClass::zhepanlset(false);
}
