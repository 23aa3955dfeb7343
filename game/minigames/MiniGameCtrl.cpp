/*
 * Carries the part of a mini game that does not depend on its rules. A derived game calls
 * StartFrame first, then starts the clock and the turns, and reports successes through the
 * AddScore family. A turn that runs out goes through LoseHeart to OnHeartLost or GameOver, and
 * ReStart brings a finished game back. isPause stops the clock and holds new turn bars, while
 * over_ blocks further losses and overlay events until ReStart.
 */
#include "game/minigames/MiniGameCtrl.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/task/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/BackKey.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/minigames/MiniContinue.h"
#include "game/minigames/MiniFinish.h"

namespace {
constexpr std::string_view kTag = "MiniGame";
}

void MiniGameCtrl::fields(engine::Fields& f) {
    f("ScoreText", ScoreText)("BestScoreText", BestScoreText)("TimeBar", TimeBar)("HeartArr", HeartArr)(
        "Guide", Guide)("AddScoreText", AddScoreText)("PauseBtn", PauseBtn)("ErrorText", ErrorText);
}

void MiniGameCtrl::Awake() {
    isMiniGameReward = true;
    if (auto* canvas = engine().Find("Canvas"))
        if (auto* overlay = canvas->find("zhepanl")) ShareClass::zhepanl = overlay;
    if (!ShareClass::zhepanl)
        engine::Log::warning(kTag, "the scene has no Canvas/zhepanl overlay; popups cannot open");
}

bool MiniGameCtrl::StartFrame(bool wordsReady, const std::string& whyNot) {
    if (TransitionCtrl::instance) TransitionCtrl::instance->Separat();
    bestscore = GameContext::prefs().GetInt(BestScoreKey(), 0);
    score = 0;
    ShowScore();
    // The resting place is read before any gain has moved the text. Later floats all end here.
    if (AddScoreText) addScoreHome_ = AddScoreText->rectTransform().anchoredPosition;
    if (PauseBtn) clicks_.emplace_back(PauseBtn->onClick, [this] { OnSettingBtnClick(); });
    overlay_ = engine::Subscription(ShareClass::zhepanlEvent, [this](bool shown) { OnOverlay(shown); });
    // The score is already 0 at this point, so the result panel opened by ShowError has no coins
    // to offer.
    if (!wordsReady) {
        ShowError(whyNot);
        return false;
    }
    return true;
}

void MiniGameCtrl::ShowError(const std::string& why) {
    // A game without its words cannot deal a turn: say so and end it, paying nothing.
    engine::Log::error(kTag, "the game cannot start: " + why);
    isPause = true;
    // With over_ set, OnOverlay ignores the overlay and cannot lift the pause set above.
    over_ = true;
    if (ErrorText) {
        ErrorText->text = "This game cannot start: its words are missing or damaged.";
        ErrorText->gameObject().SetActive(true);
    }
    MiniFinish::Open(*this);
}

std::string MiniGameCtrl::ScoreLabel(int value) const {
    return "SCORE:" + std::to_string(value);
}

std::string MiniGameCtrl::BestLabel(int value) const {
    return "BestScore:" + std::to_string(value);
}

std::string MiniGameCtrl::UiScoreLabel(int value) {
    return engine::format(
        "{0}:{1}", Language::LanguageService::Instance().GetStringByKey("MiniGame_Score", "Score"), value);
}

std::string MiniGameCtrl::UiBestLabel(int value) {
    return engine::format(
        "{0}:{1}", Language::LanguageService::Instance().GetStringByKey("MiniGame_BestScore", "Best"), value);
}

void MiniGameCtrl::ShowScore() {
    if (ScoreText) ScoreText->text = ScoreLabel(score);
    if (BestScoreText) BestScoreText->text = BestLabel(bestscore);
}

void MiniGameCtrl::TimeStart() {
    // A second call must not start a second clock, or Time would count twice as fast.
    if (!clock_.running()) clock_ = StartCoroutine(Clock());
}

// Looks at isPause only at each one-second tick. A pause that begins and ends between two ticks
// costs nothing, while a short one that covers a tick drops that whole second. The loop has no end
// of its own, so it also carries on after a continue.
engine::Task MiniGameCtrl::Clock() {
    while (true) {
        co_await engine::WaitSeconds{1};
        if (!isPause) ++Time;
    }
}

void MiniGameCtrl::TimeTurn() {
    // The old bar is stopped first, so a finished turn cannot still cost a heart during the new
    // one.
    bar_.Kill();
    // Without a TimeBar no tween is made, and turns have no time limit.
    if (!TimeBar) return;
    TimeBar->fillAmount = 1;
    bar_ = engine().tweens().play(
        engine::tweenFillAmount(*TimeBar, 0, TurnSeconds()).SetEase(engine::Ease::Linear).OnComplete([this] {
            LoseHeart();
        }));
    // A turn dealt during a pause gets its full bar, but it stays still until ResumeTurnTimer.
    if (isPause) bar_.Pause();
}

bool MiniGameCtrl::TurnTimerRunning() const {
    return bar_.IsPlaying();
}

void MiniGameCtrl::PauseTurnTimer() {
    bar_.Pause();
}

void MiniGameCtrl::ResumeTurnTimer() {
    bar_.Play();
}

// HeartIndex counts the hearts lost. With three hearts the first two calls return true and the
// third returns false. With an empty HeartArr the first loss already ends the game.
bool MiniGameCtrl::HideNextHeart() {
    if (HeartIndex < int(HeartArr.size()) && HeartArr[size_t(HeartIndex)])
        HeartArr[size_t(HeartIndex)]->SetActive(false);
    ++HeartIndex;
    return HeartIndex < int(HeartArr.size());
}

void MiniGameCtrl::KillTurnTimer() {
    bar_.Kill();
}

void MiniGameCtrl::LoseHeart() {
    if (over_) return;
    if (HideNextHeart()) {
        OnHeartLost();
        return;
    }
    GameOver();
}

void MiniGameCtrl::GameOver() {
    if (over_) return;
    // Set before the panels open, so their overlay events cannot restart the bar or clear isPause.
    over_ = true;
    bar_.Kill();
    isPause = true;
    // Must come before the comparison, so that points settled here still count towards the best
    // score.
    BeforeGameOver();
    if (score > bestscore) GameContext::prefs().SetInt(BestScoreKey(), score);
    // RewardNum counts the continues used. At 0, 1 and 2 another can be offered; at 3 the result
    // panel opens even if a video is ready.
    if (GameServices::current().ads->HasRewardAd() && RewardNum < kMaxContinues)
        MiniContinue::Open(*this);
    else
        MiniFinish::Open(*this);
}

// Score and Time are kept, so play goes on from where it ended.
void MiniGameCtrl::ReStart() {
    over_ = false;
    HeartIndex = 0;
    ++RewardNum;
    for (auto& heart : HeartArr)
        if (heart) heart->SetActive(true);
    // Cleared before TimeTurn, which would otherwise pause the new bar at once.
    isPause = false;
    TimeTurn();
}

void MiniGameCtrl::AddPoints() {
    score += addScore;
    ShowScore();
}

void MiniGameCtrl::AddScore(float startHeight, double seconds) {
    AddPoints();
    if (AddScoreText) FloatScore(*AddScoreText, addScoreHome_, startHeight, seconds);
}

void MiniGameCtrl::AddPooledScore(float startHeight, double seconds) {
    AddPoints();
    if (!AddScoreText) return;
    engine::Text* text = nullptr;
    // Handles in the pool may have lost their text, so entries are dropped until a live one turns
    // up. An empty pool leads to a new copy of AddScoreText.
    while (!text && !AddScorePoor.empty()) {
        text = AddScorePoor.back().get();
        AddScorePoor.pop_back();
    }
    if (!text) {
        auto* copy = engine().Instantiate(AddScoreText->gameObject(), AddScoreText->gameObject().parent());
        text = copy ? copy->GetComponent<engine::Text>() : nullptr;
    }
    if (!text) return;
    FloatScore(*text, addScoreHome_, startHeight, seconds);
    // The text returns to the pool after the same time its float takes. Both handles are checked,
    // because the game or the text may be gone by then.
    engine().tweens().play(engine::Tween::Sequence().AppendInterval(seconds).AppendCallback(
        [self = engine::Handle<MiniGameCtrl>(this), back = engine::Handle<engine::Text>(text)] {
            if (!self || !back) return;
            back->gameObject().SetActive(false);
            self->AddScorePoor.push_back(back);
        }));
}

void MiniGameCtrl::FloatScore(engine::Text& text, engine::Vec2 home, float startHeight, double seconds) {
    auto& rect = text.rectTransform();
    auto& tweens = engine().tweens();
    // The fade runs on the text and the move on its rect, so both are cleared. A leftover tween
    // would pull against the new one when gains follow closely.
    tweens.killAll(&rect);
    tweens.killAll(&text);
    text.gameObject().SetActive(true);
    text.color = addColor;
    rect.anchoredPosition = {home.x, home.y + startHeight};
    tweens.play(engine::tweenAlpha(text, 0, seconds));
    tweens.play(engine::tweenAnchorPosY(rect, home.y, seconds));
}

void MiniGameCtrl::OnOverlay(bool shown) {
    if (over_) return;
    if (shown) {
        PauseTurnTimer();
        isPause = true;
    } else {
        ResumeTurnTimer();
        isPause = false;
    }
}

void MiniGameCtrl::OnSettingBtnClick() {
    if (isGuide && !PausesDuringGuide()) return;
    GameServices::current().panels->OpenPause(SkinnedLoads::PanelName(PanelOpen::MiniGamePause));
}

void MiniGameCtrl::Update() {
    auto& input = engine().input();
    if (!input.backKeyDown() || input.touchCount() > 0 || !TakesBackKey()) return;
    if (!BackKey::Allowed(BackKeyGuards{})) return;
    BackKey::Route([this] { OnSettingBtnClick(); });
}

void MiniGameCtrl::OnDestroy() {
    // The callback holds a bare this on an event of ShareClass that is not tied to this object, so
    // it must be dropped before the object goes.
    overlay_ = {};
    clicks_.clear();
    isMiniGameReward = false;
}
