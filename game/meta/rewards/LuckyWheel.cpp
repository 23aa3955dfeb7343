/*
 * Sells spins of a prize wheel and can be played repeatedly without reopening. Spain takes the
 * price, draws the prize and turns the wheel; stopped grants the prize and shrinks the wheel away.
 * Each shrink ends in callback, where backtype decides what follows: show the prize, return to the
 * wheel, or close the whole panel. spinning_ stays set from payment until the prize panel has
 * gone, which blocks a second spin and closing in between.
 */
#include "game/meta/rewards/LuckyWheel.h"

#include <random>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/RewardRules.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/scjinbi.h"

namespace {
constexpr std::string_view kTag = "LuckyWheel";

// The generator is static, so it is seeded once and later calls continue the same sequence.
int randomIn(int lo, int hi) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(lo, hi)(generator);
}

// The picture of each prize among `jlspr`.
constexpr int kPictureOf[] = {0, 1, 1, 2, 3};
}  // namespace

const std::vector<std::string> LuckyWheel::jilistr = {"a definition item for words you have found !",
                                                      "30 Coins !", "100 Coins !", "1 hint !",
                                                      "1 Letter-Hint !"};

engine::GameObject* LuckyWheel::Open() {
    return SkinnedLoads::Open(PanelOpen::LuckyWheel);
}

void LuckyWheel::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("zpan", zpan)("wheeltran", wheeltran)("deng", deng)("jlpanl", jlpanl)("spainbtn", spainbtn)(
        "zpGuan", zpGuan)("jiangliOk", jiangliOk)("costText", costText)("jltext", jltext)("jlim", jlim)(
        "jlspr", jlspr);
}

// A price of 0 without a configuration is only for display, since Spain refuses to draw in that
// case.
int LuckyWheel::cost() const {
    if (!NewCelue::single) return 0;
    return NewCelue::single->luckwheelCost();
}

void LuckyWheel::Start() {
    RewardPanel::show(jlpanl, false);
    zhuanpactive();
    if (scjinbi::single) scjinbi::single->tuxian();
    if (costText) costText->text = std::to_string(cost());
    // The spin caption sits left of the price; the prize panel's button only says OK.
    if (auto* label = spainbtn ? spainbtn->gameObject().find("Label") : nullptr) {
        label->rectTransform().anchoredPosition.x = -90;
        if (auto* t = label->GetComponent<engine::Text>()) t->text = RewardPanel::text("Spin", "Spin");
    }
    if (auto* label = jiangliOk ? jiangliOk->gameObject().find("Label") : nullptr)
        if (auto* t = label->GetComponent<engine::Text>()) t->text = "OK";
    RewardPanel::bindClick(spainbtn ? &spainbtn->gameObject() : nullptr, *this, [this] { Spain(); });
    RewardPanel::bindClick(zpGuan ? &zpGuan->gameObject() : nullptr, *this, [this] { guan(); });
    RewardPanel::bindClick(jiangliOk ? &jiangliOk->gameObject() : nullptr, *this, [this] { guan(); });
}

// Serves both the first opening and the return after each prize, so it must undo everything a spin
// changes: the hidden wheel, the stopped lights, the disabled button and the turned wheel.
void LuckyWheel::zhuanpactive() {
    if (zpan) {
        zpan->SetActive(true);
        tanchuang::appearAction(zpan->rectTransform(), 0);
    }
    lights_.stop();
    lights_ = StartCoroutine(Lights());
    if (spainbtn) spainbtn->interactable = true;
    if (zpGuan) zpGuan->gameObject().SetActive(true);
    if (wheeltran) wheeltran->rectTransform().localRotation = float(RewardRules::kWheelRestAngle);
}

engine::Task LuckyWheel::Lights() {
    co_await engine::WaitSeconds{0.3};
    for (float angle = 60;; angle = std::fmod(angle + 60, 360.f)) {
        if (deng) deng->rectTransform().localRotation = angle;
        co_await engine::WaitSeconds{0.5};
    }
}

void LuckyWheel::Spain() {
    if (spinning_ || closing() || backtype != ClosedByPlayer) return;
    PlaySound::Play(SoundEffect::Click);
    const int price = cost();
    // Nothing has been changed yet at this point, so the player can come back from the shop and
    // press again.
    if (RewardPanel::balance() < price) {
        GameServices::current().shop->OpenShop();
        return;
    }
    // Checked before the price is taken, so a missing configuration never costs coins.
    if (!NewCelue::single) {
        engine::Log::error(kTag, "no configuration: the wheel cannot draw a prize");
        return;
    }
    // A refused payment leaves before spinning_ is set, so the wheel stays usable.
    if (!RewardPanel::spend(price)) {
        engine::Log::error(kTag, "the wallet refused the spin's price; no spin");
        return;
    }
    spinning_ = true;
    lights_.stop();
    if (spainbtn) spainbtn->interactable = false;
    if (zpGuan) zpGuan->gameObject().SetActive(false);

    prize = NewCelue::single->LuckSelect();
    // The prize later indexes the message and picture tables, which have five entries each, so
    // anything outside 0 to 4 is replaced before use.
    if (prize < 0 || prize >= int(jilistr.size())) {
        engine::Log::error(kTag, "the strategy drew prize " + std::to_string(prize) + "; 30 coins instead");
        prize = int(RewardRules::WheelPrize::Coins30);
    }
    const float angle = RewardRules::WheelStopAngle(prize, randomIn(0, 1) == 1, randomIn(-25, 24));
    engine::Handle<LuckyWheel> self(this);
    // Without a wheel to turn, the paid prize is still granted, straight away.
    if (!wheeltran) {
        stopped();
        return;
    }
    engine().tweens().play(engine::tweenRotation(wheeltran->rectTransform(), angle, kSpinSeconds)
                               .SetEase(engine::Ease::InOutQuad)
                               .OnComplete([self] {
                                   if (self) self->stopped();
                               }));
}

// backtype has to be set before closePart, because with no part to shrink callback runs at once
// and reads it.
void LuckyWheel::stopped() {
    grant();
    backtype = AfterSpin;
    closePart(zpan.get(), kBeforePrize);
}

void LuckyWheel::grant() {
    engine::Log::info(kTag, "the wheel stopped on prize " + std::to_string(prize));
    // Hints and definitions are added to stored counters, and the two hint kinds also refresh the
    // label showing them. Coins go to the wallet instead, starting from the wheel with no delay.
    switch (RewardRules::WheelPrize(prize)) {
        case RewardRules::WheelPrize::Definition:
            PrefKeys::luckdefine4_4.SetInt(PrefKeys::luckdefine4_4.GetInt() + 1);
            break;
        case RewardRules::WheelPrize::Hint:
            PrefKeys::luckhint4_4.SetInt(PrefKeys::luckhint4_4.GetInt() + 1);
            GameServices::current().guides->RefreshHintLabel();
            break;
        case RewardRules::WheelPrize::LetterHint:
            PrefKeys::luckletterhint4_4.SetInt(PrefKeys::luckletterhint4_4.GetInt() + 1);
            GameServices::current().guides->RefreshHintLabel();
            break;
        case RewardRules::WheelPrize::Coins30:
        case RewardRules::WheelPrize::Coins100:
            RewardPanel::pay(RewardRules::WheelPrizeCoins(prize), wheeltran.get(), 0);
            break;
    }
}

// Waits for the delay, shrinks the part to nothing in 0.3 seconds and then calls callback. The
// handle makes the completion harmless if the panel has been destroyed meanwhile.
void LuckyWheel::closePart(engine::GameObject* part, double delay) {
    engine::Handle<LuckyWheel> self(this);
    auto after = [self] {
        if (self) self->callback();
    };
    if (!part) {
        after();
        return;
    }
    engine().tweens().play(
        engine::tweenScale(part->rectTransform(), 0.f, kPartSeconds).SetDelay(delay).OnComplete(after));
}

void LuckyWheel::initjlpan() {
    // Both coin prizes, 1 and 2, share picture 1, so five prizes need only four pictures. A
    // template with fewer pictures keeps the image it has.
    const size_t picture = size_t(kPictureOf[prize]);
    if (jlim && picture < jlspr.size()) jlim->setSprite(jlspr[picture]);
    if (jltext) jltext->text = engine::format("You have got {0}", jilistr[size_t(prize)]);
    if (jiangliOk) jiangliOk->gameObject().SetActive(true);
    // Rearmed for each prize, otherwise the OK button would work only for the first spin.
    okPressed_ = false;
    if (jlpanl) {
        jlpanl->SetActive(true);
        tanchuang::appearAction(jlpanl->rectTransform(), 0);
    }
}

// A spin passes through here twice, AfterSpin to PrizeShown and then back to ClosedByPlayer, and
// both of those return early. Only the default case takes the panel down.
void LuckyWheel::callback() {
    switch (backtype) {
        case AfterSpin:
            if (zpan) zpan->SetActive(false);
            initjlpan();
            backtype = PrizeShown;
            return;
        case PrizeShown:
            if (jlpanl) jlpanl->SetActive(false);
            spinning_ = false;
            backtype = ClosedByPlayer;
            zhuanpactive();
            return;
        default:
            break;
    }
    lights_.stop();
    if (scjinbi::single) scjinbi::single->fuwei();
    // The cast gives null when no panel is found or it is of another type, and the effect is then
    // skipped.
    if (auto* finish =
            dynamic_cast<finishparent*>(tanchuang::getfotName(ThemeManager::GetThemeString("finishpanl"))))
        if (finish->successlizi1) finish->successlizi1->SetActive(true);
    gameObject().SetActive(false);
}

void LuckyWheel::tyback() {
    // Back works only on the idle wheel; during a spin and on the prize panel it is ignored.
    if (zpGuan && zpGuan->gameObject().activeInHierarchy() && backtype == ClosedByPlayer) guan();
}

void LuckyWheel::guan() {
    if (closing()) return;
    // spinning_ is still true while the prize is shown, so this state must be told apart before
    // that flag is tested, or OK would do nothing.
    if (backtype != PrizeShown) {
        if (spinning_) return;
        PlaySound::Play(SoundEffect::Click);
        backAction();
        return;
    }
    // The prize panel's OK: the prize is the player's already; this only closes the panel, once.
    if (okPressed_) return;
    okPressed_ = true;
    PlaySound::Play(SoundEffect::Click);
    const bool coins = RewardRules::WheelPrizeCoins(prize) > 0;
    // For coins the OK button disappears and the panel stays 1.5 seconds before shrinking, about
    // 1.8 in all; other prizes shrink at once.
    if (coins && jiangliOk) jiangliOk->gameObject().SetActive(false);
    closePart(jlpanl.get(), coins ? kAfterCoinPrize : 0);
}
