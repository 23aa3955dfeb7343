/*
 * Drives one level on this board from set-up to the call of success. Start hooks the skip button
 * and then runs the base start, which enters initGame; that builds the cells and keys and launches
 * two coroutines, one for the opening key animation and one for the skip timer. When the last word
 * has been filled in, the base calls BeforSuccess, and the shrink coroutine it starts ends in
 * success(false). A bought skip uses the same ending: it reveals word after word through testbtn
 * while isSkip stays true.
 */
#include "game/puzzle/board/Game2Control.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/content/LevelManager.h"
#include "game/core/devtools/testEvent.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/puzzle/board/GUIBezierPath.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/ValueParent.h"

using quelt::model::LevelManager;

namespace {
constexpr const char* kTag = "Board";
// The skip button shows after this long on a level (less the time already spent on it).
constexpr double kSkipLevelSeconds = 300;
constexpr float kShrunk = 0.01f;
constexpr double kShrinkSeconds = 0.1;
constexpr double kAfterShrink = 0.6;
constexpr double kRevealGap = 0.5;
}  // namespace

void Game2Control::fields(engine::Fields& f) {
    GameScene::fields(f);
    f("zheimobj", zheimobj)("keybuyTextobj", keybuyTextobj)("buykeySpr", buykeySpr)(
        "frequencyBtnText", frequencyBtnText)("skipBtnTrans", skipBtnTrans);
}

void Game2Control::Start() {
    if (frequencyBtnText)
        frequencyBtnText->text = std::to_string(GameServices::current().strategies->BoosterPrice());
    if (skipBtnTrans)
        if (auto* button = skipBtnTrans->GetComponent<engine::Button>())
            skipClick_ = button->onClick.add([this] { OnSkipLevelBtnClick(); });
    TimeConvertTool::UpdateLoginTime();
    // The base start calls initGame at once, so the skip button and the price label are handled
    // before the level is built.
    GameScene::Start();
    if (PrefKeys::IsNewUser.GetInt() == 2) {
        GameServices::current().analytics->LogEvent("PageGame");
        PrefKeys::IsNewUser.SetInt(0);
    }
}

void Game2Control::OnDestroy() {
    if (skipBtnTrans)
        if (auto* button = skipBtnTrans->GetComponent<engine::Button>()) button->onClick.remove(skipClick_);
    // Through the path's own handles: the keys may be gone already.
    KeyParent::ClearPath();
    GameScene::OnDestroy();
}

// Both the first start and the rebuild in sucClear come through here, so the catch covers either.
// An unusable level does not throw: usableLevel has then already sent the player home and
// setUpLevel simply returns.
void Game2Control::initGame() {
    try {
        setUpLevel();
    } catch (const std::exception& e) {
        // A half-built board cannot be played: the player goes home instead.
        engine::Log::error(kTag,
                           std::string("level set-up failed: ") + e.what() + "; back to the home screen");
        testEvent::Gaevent(e.what());
        GoHome();
    }
}

void Game2Control::setUpLevel() {
    // The order matters from here on: initguanword loads level_ and the cells that keyReady and
    // GameReady read, and initkeySyNum must follow GameReady, because the letter counts leave out
    // the found words restored there.
    if (!initguanword()) return;
    keyReady(kRadius);
    startKeyAnimation();
    InitSkipLevel();
    GameReady();
    initkeySyNum();
    auto& guides = *GameServices::current().guides;
    guides.HintTokenSize(Vsize, false);
    if (LevelManager::GetLatestLevel() <= 0 && !engine().prefs().HasKey("huaciyd")) guides.FirstSwipeGuide();
}

void Game2Control::startKeyAnimation() {
    // A rebuild can come while the last animation still waits; left running, it would shuffle the
    // new keys a second time and test the new board too early.
    keyAnimation_.stop();
    keyAnimation_ = StartCoroutine(PlayKeyAnimation());
}

engine::Task Game2Control::PlayKeyAnimation() {
    if (LevelManager::GetLatestLevel() <= 0) {
        // The very first level keeps its keys in their first slots.
        for (KeyParent* key : keylist) key->rectTransform().localScale = {1, 1};
        co_await engine::WaitSeconds{0.3};
        co_return;
    }
    // The waits add up to 0.3 + 0.05 + 0.5 = 0.85 seconds before the check for a fully revealed
    // board, long after GameReady has restored the saved letters.
    co_await engine::WaitSeconds{0.3};
    co_await engine::WaitSeconds{0.05};
    KeyLoadAnimation();
    co_await engine::WaitSeconds{0.5};
    CheckAllValueBtnState();
}

void Game2Control::CheckAllValueBtnState() {
    // A level that is already ending must not end twice, and an empty board would pass the loop
    // below as if complete.
    if (sucflag || valuearr.empty()) return;
    for (const auto& word : valuearr)
        for (const ValueParent* cell : word)
            if (cell->Vtype == 0) return;
    if (Kthemes::guixian) Kthemes::guixian->SetLineParticleSystem(false);
    // As after a last word: no more swipes, and the level counts as passed before the keys go.
    solved();
    BeforSuccess();
}

void Game2Control::BeforSuccess() {
    StartCoroutine(shrinkKeys());
}

engine::Task Game2Control::shrinkKeys() {
    // Handles are copied because the coroutine sleeps between keys: keylist may be emptied
    // meanwhile, and a key that is gone is skipped. Seven keys take 7 × 0.1 + 0.6 = 1.3 seconds
    // until success.
    std::vector<engine::Handle<KeyParent>> keys(keylist.begin(), keylist.end());
    for (auto& key : keys) {
        if (!key) continue;
        engine().tweens().play(engine::tweenScale(key->rectTransform(), kShrunk, kShrinkSeconds));
        co_await engine::WaitSeconds{kShrinkSeconds};
        if (auto* theme = dynamic_cast<Kthemes*>(key.get())) theme->playLizi();
    }
    co_await engine::WaitSeconds{kAfterShrink};
    success(false);
}

void Game2Control::buykeySet(bool disabled) {
    GameScene::buykeySet(disabled);
    // guan counts from zero, so index 16 is the level whose title shows 17.
    const bool unlocked = ShareClass::guan >= kBoosterLevel;
    if (zheimobj) {
        zheimobj->SetActive(disabled);
        if (unlocked && !buykeySpr.empty())
            if (auto* cover = zheimobj->GetComponent<engine::Image>()) cover->setSprite(buykeySpr);
    }
    if (keybuyTextobj) keybuyTextobj->SetActive(unlocked);
}

void Game2Control::InitSkipLevel() {
    isSkip = false;
    if (skipBtnTrans) skipBtnTrans->SetActive(false);
    auto& strategies = *GameServices::current().strategies;
    strategies.StartSkipLevel();
    // With 120 seconds already spent the button waits another 180; with 400 spent the result is
    // -100, which ShowSkipBtn raises to zero.
    double after = kSkipLevelSeconds - strategies.SpendTime();
    // Without this stop, the timer of the previous level could show the button too soon on the new
    // one.
    skipBtnRoutine.stop();
    skipBtnRoutine = StartCoroutine(ShowSkipBtn(after));
}

engine::Task Game2Control::ShowSkipBtn(double after) {
    co_await engine::WaitSeconds{std::max(after, 0.0)};
    if (skipBtnTrans) skipBtnTrans->SetActive(true);
    GameServices::current().strategies->SkipLevelLog("show");
}

void Game2Control::OnSkipLevelBtnClick() {
    PlaySound::Play(SoundEffect::Click);
    auto& services = GameServices::current();
    services.strategies->SkipLevelLog("tap");
    services.guides->OpenSkipLevelOffer();
}

void Game2Control::OnSkipLevelPlay() {
    // While this is set, the back key opens no pause panel and fill shows no praise.
    isSkip = true;
    GameServices::current().strategies->SkipLevelLog("buy");
    if (zhepanl) zhepanl->color = {0, 0, 0, 0};
    StartCoroutine(revealAll());
}

engine::Task Game2Control::revealAll() {
    // The count is taken once, up front. Crossings may complete further words on the way, so a
    // late testbtn call can find no open word and then does nothing.
    const int n = NotFinish();
    for (int i = 0; i < n; ++i) {
        testbtn();
        co_await engine::WaitSeconds{kRevealGap};
    }
    co_await engine::WaitSeconds{kRevealGap};
    // A star word's fill waits longer before its praise; it must still find the flag set.
    co_await engine::WaitUntil{[this] { return fillsRunning() == 0; }};
    isSkip = false;
}
