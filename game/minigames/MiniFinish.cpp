/*
 * Shows the result of a finished game and turns its score into coins. Open stores the game in MGC,
 * Start copies the score and picks the button group, and the click handlers pay through Pay and
 * leave through CutTo. Two flags guard these paths: isCollected marks the reward as settled, and
 * leaving_ lets a single scene change through.
 */
#include "game/minigames/MiniFinish.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/minigames/MiniGameCtrl.h"
#include "game/puzzle/finish/scjinbi.h"

namespace {
constexpr std::string_view kTag = "MiniFinish";
constexpr double kBeforeHome = 2.5;

std::string coinLabel(int coins) {
    return "x " + std::to_string(coins);
}
}  // namespace

engine::GameObject* MiniFinish::Open(MiniGameCtrl& game) {
    MGC = &game;
    return SkinnedLoads::Open(PanelOpen::MiniFinish);
}

std::string MiniFinish::TimeLabel(int seconds) {
    // 125 seconds give "02:05". Minutes are not carried into hours, so 3725 seconds give "62:05".
    return engine::format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

void MiniFinish::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("ScoreText", ScoreText)("BestText", BestText)("TimeText", TimeText)("SubheadText", SubheadText)(
        "CoinText", CoinText)("FontText", FontText)("CoinRt", CoinRt)("BtnGo", BtnGo)(
        "CollectBtn", CollectBtn)("RewardBtn", RewardBtn)("NoCoinBtn", NoCoinBtn);
}

void MiniFinish::Start() {
    MiniGameCtrl* game = MGC.get();
    if (!game) engine::Log::error(kTag, "opened without a finished game; it pays nothing");
    // Without a game the score is 0, which leads to the group without coins below.
    score_ = game ? game->score : 0;
    // GameOver stores a new record but leaves the game's bestscore as it was, so the larger value
    // is taken: an old best of 120 and a score of 150 show 150.
    const int best = game ? std::max(game->bestscore, score_) : 0;
    const int time = game ? game->Time : 0;

    const int language = ShareClass::languenow;
    // A negative or too large language index falls back to entry 0, size 55.
    const int size = FontSize[language >= 0 && size_t(language) < FontSize.size() ? size_t(language) : 0];
    for (auto& t : FontText)
        if (t) t->fontSize = size;
    auto& texts = Language::LanguageService::Instance();
    if (SubheadText)
        SubheadText->text = engine::format(texts.GetStringByKey("MiniGame_EndScoreContent", "{0}"), score_);
    // Whole coins only: a score of 150 shows 15, and a score below 10 would show 0.
    if (CoinText) CoinText->text = coinLabel(score_ / 10);
    if (ScoreText) ScoreText->text = std::to_string(score_);
    if (BestText) BestText->text = std::to_string(best);
    if (TimeText) TimeText->text = TimeLabel(time);
    PlaySound::Play(SoundEffect::Finish);

    auto show = [this](size_t group, bool on) {
        if (group < BtnGo.size() && BtnGo[group]) BtnGo[group]->SetActive(on);
    };
    show(Video, false);
    show(NoCoin, false);
    // The Collect group is never switched on here. It keeps the state it was loaded with when
    // there is a score but no video to offer.
    if (score_ == 0) {
        show(Collect, false);
        show(NoCoin, true);
    } else if (GameServices::current().ads->HasRewardAd()) {
        show(Collect, false);
        show(Video, true);
        video_.StartPulse(*this, RewardBtn);
    }
    if (CollectBtn) clicks_.emplace_back(CollectBtn->onClick, [this] { OnCollectBtnClick(); });
    if (RewardBtn) clicks_.emplace_back(RewardBtn->onClick, [this] { OnRewardBtnClick(); });
    if (NoCoinBtn) clicks_.emplace_back(NoCoinBtn->onClick, [this] { OnNoCoinBtnClick(); });
}

// Adds the coins through the wallet object if there is one, and otherwise through the static
// bucAddcoin, so the reward does not depend on a wallet being present. With flight set, CoinRt is
// handed over as well. Zero or less does nothing.
void MiniFinish::Pay(int coins, bool flight) {
    if (coins <= 0) return;
    scjinbi* wallet = scjinbi::single.get();
    if (!wallet) {
        scjinbi::bucAddcoin(coins);
        return;
    }
    if (flight && CoinRt)
        wallet->addcoin(coins, CoinRt.get(), 0, false, false);
    else
        wallet->addcoin(coins);
}

void MiniFinish::OnCollectBtnClick() {
    if (isCollected || leaving_) return;
    // Set before paying, so a second press or the back key during the wait cannot pay again.
    isCollected = true;
    PlaySound::Play(SoundEffect::Click);
    Pay(score_ / 10, true);
    StartCoroutine(CutToAfter(kBeforeHome));
}

void MiniFinish::OnRewardBtnClick() {
    if (isCollected || leaving_) return;
    // isCollected stays false while the video is pending. If no reward comes, the panel can still
    // be left in another way.
    video_.Press([self = engine::Handle<MiniFinish>(this)] {
        if (self) self->OnReward();
    });
}

void MiniFinish::OnReward() {
    // Close may have paid the plain coins since the press, and then the video must not pay on top
    // of them.
    if (isCollected || leaving_) return;
    isCollected = true;
    const int coins = score_ / 5;
    // Runs when the label animation has ended, or at once without a label. The panel may be gone
    // by then, hence the handle. The wait before going home starts only after the payment.
    auto pay = [self = engine::Handle<MiniFinish>(this), coins] {
        if (!self) return;
        self->Pay(coins, true);
        self->StartCoroutine(self->CutToAfter(kBeforeHome));
    };
    if (!CoinText) {
        pay();
        return;
    }
    auto& rect = CoinText->rectTransform();
    auto label = [text = CoinText, coins] {
        if (text) text->text = coinLabel(coins);
    };
    // The label shrinks for 0.35 seconds, changes its number while small and grows back for
    // another 0.35. For a score of 150 it goes from "x 15" to "x 30", and the coins are paid after
    // about 0.7 seconds.
    engine().tweens().play(engine::Tween::Sequence()
                               .Append(engine::tweenScale(rect, 0.2f, 0.35))
                               .AppendCallback(label)
                               .Append(engine::tweenScale(rect, 1.f, 0.35))
                               .AppendCallback(label)
                               .OnComplete(pay));
}

void MiniFinish::OnNoCoinBtnClick() {
    if (leaving_) return;
    PlaySound::Play(SoundEffect::Click);
    isCollected = true;
    CutTo();
}

void MiniFinish::Close() {
    // Once a reward is settled the back key does nothing, and the delayed CutTo already on its way
    // takes the player home.
    if (isCollected || leaving_) return;
    isCollected = true;
    PlaySound::Play(SoundEffect::Click);
    // Paid without the flight, since the scene change starts on the next line.
    Pay(score_ / 10, false);
    CutTo();
}

engine::Task MiniFinish::CutToAfter(double seconds) {
    co_await engine::WaitSeconds{seconds};
    CutTo();
}

void MiniFinish::CutTo() {
    // The delayed and the direct ways both end here, and the flag keeps a later call from loading
    // the scene twice.
    if (leaving_) return;
    leaving_ = true;
    TransitionCtrl::LoadSceneBehindCurtain(SkinnedLoads::SceneName(SceneLoad::Start2Back));
}

void MiniFinish::callback() {
    ShareClass::zhepanlset(false);
}

void MiniFinish::OnDestroy() {
    clicks_.clear();
}
