/*
 * Runs a coin wheel whose result is settled before the player touches it. Start draws the sector
 * and labels the wheel, Spain turns the wheel to that sector and schedules both the payment and
 * the closing, and callback restores the overlay and opens the sale. The themed class reuses this
 * flow and replaces only the idle and spinning effects, through the virtual zhuanpactive and
 * Spainaction.
 */
#include "game/meta/rewards/LuckDay.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/shop/Spesale.h"

namespace {
constexpr std::string_view kTag = "LuckDay";

int draw(int lo, int hi) {
    return LuckDay::random ? LuckDay::random(lo, hi) : RewardPanel::random(lo, hi);
}

// The sector of each residue of the draw modulo 10; the repeats set each sector's chance.
constexpr int kSectorOfResidue[10] = {0, 1, 1, 2, 3, 4, 4, 4, 5, 5};
}  // namespace

// Only the last digit of the draw matters: 347 leaves 7, which is sector 4 and pays 50 coins.
// Sector 4 owns three of the ten residues, sectors 1 and 5 two each, the rest one. Adding 10
// before the second modulo keeps a negative draw inside the table, so -3 also becomes 7.
LuckDay::Sector LuckDay::SectorFor(int r) {
    const int index = kSectorOfResidue[((r % 10) + 10) % 10];
    return {index, kSectorCoins[size_t(index)]};
}

engine::GameObject* LuckDay::chuangj(Spesale* sale) {
    engine::Log::info(kTag, sale ? "opened from the special sale" : "opened");
    return tanchuang::CreatPanelForName("LuckDay", 0, false);
}

void LuckDay::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("wheeltran", wheeltran)("deng", deng)("titleim", titleim)("spainbtn", spainbtn)("guanbtn", guanbtn)(
        "titleText", titleText)("spinText", spinText)("jinbis", jinbis);
}

void LuckDay::Start() {
    // Set up here rather than in the opener, so the panel works however its template is opened.
    if (auto* overlay = ShareClass::zhepanl.get()) zhepanl = overlay->GetComponent<engine::Image>();
    if (zhepanl) zhepanl->color = engine::Color{0, 0, 0, kOverlayAlpha};
    // The prize is fixed here; Spain only adds jitter to where the wheel stops, so n must not
    // change afterwards.
    n = SectorFor(draw(0, 999)).index;
    // Every sector shows what it pays, so the drawing always agrees with the table.
    for (size_t i = 0; i < jinbis.size() && i < kSectorCoins.size(); ++i) {
        if (!jinbis[i]) continue;
        if (auto* icon = jinbis[i]->GetComponent<engine::Image>()) icon->setSprite("Sprite/icons#coin");
        if (auto* amount = jinbis[i]->find("Amount"))
            if (auto* t = amount->GetComponent<engine::Text>()) t->text = std::to_string(kSectorCoins[i]);
    }
    // A mismatch is only logged. The loop above stops at the shorter of the two lists, and Spain
    // uses the panel itself as the coins' origin when a sector has no object.
    if (jinbis.size() != kSectorCoins.size())
        engine::Log::error(kTag,
                           "the template has " + std::to_string(jinbis.size()) + " sector coins, not 6");
    RewardPanel::bindClick(spainbtn ? &spainbtn->gameObject() : nullptr, *this, [this] { Spain(); });
    RewardPanel::bindClick(guanbtn ? &guanbtn->gameObject() : nullptr, *this, [this] { guanbi(); });
    zhuanpactive();
    initim();
}

void LuckDay::zhuanpactive() {
    tanchuang::appearAction(rectTransform(), 0);
    // The earlier task is stopped first, otherwise two loops would both write the rotation of
    // deng.
    lights_.stop();
    lights_ = StartCoroutine(Lights());
}

// Steps through 60, 120 and so on to 300, then 0, without end, so it has to be stopped through
// lights_. The wait is computed anew on each pass, so a change of sudu takes effect from the next
// step: at 3 it drops from 0.5 to about 0.17 seconds.
engine::Task LuckDay::Lights() {
    co_await engine::WaitSeconds{0.3};
    for (float angle = 60;; angle = std::fmod(angle + 60, 360.f)) {
        if (deng) deng->rectTransform().localRotation = angle;
        co_await engine::WaitSeconds{0.5 / sudu};
    }
}

void LuckDay::initim() {
    // The title and the spin button are drawn as text: the game ships no per-language art for them.
    if (titleText) titleText->text = RewardPanel::text("LuckyWheel", "Lucky Wheel");
    if (spinText) spinText->text = RewardPanel::text("Spin", "Spin");
}

void LuckDay::Spain() {
    // spun_ is never set back, so one panel gives one spin, and guanbi refuses to close from then
    // on.
    if (spun_ || closing()) return;
    spun_ = true;
    if (spainbtn) spainbtn->interactable = false;
    // The prize is on its way from the start of the spin, so the panel cannot be closed under it.
    if (guanbtn) guanbtn->gameObject().SetActive(false);
    PlaySound::Play(SoundEffect::Click);
    // Sector 2 with jitter -10 ends at 1910 degrees, five full turns plus 110. The jitter stays
    // below half of a 60-degree sector, so the wheel cannot stop in a neighbouring one.
    const float angle = EndAngle(n, draw(-25, 24));
    if (wheeltran)
        engine().tweens().play(engine::tweenRotation(wheeltran->rectTransform(), angle, kSpinSeconds)
                                   .SetEase(engine::Ease::InOutQuad)
                                   .SetTarget(&wheeltran->rectTransform(), wheeltran->life()));
    engine::GameObject* from = size_t(n) < jinbis.size() ? jinbis[size_t(n)].get() : nullptr;
    engine::Log::info(
        kTag, "the wheel pays sector " + std::to_string(n) + ": " + std::to_string(prize()) + " coins");
    // The payment delay equals the spin time of 3 seconds, so the two constants should change
    // together.
    RewardPanel::pay(prize(), from ? from : &gameObject(), float(kPayDelay));
    // The handle is a parameter and not a capture: the lambda object is gone after this statement,
    // while the coroutine's own copy lives on in its frame. It also lets the task notice that the
    // panel has been destroyed during the 4.6 seconds.
    StartCoroutine([](engine::Handle<LuckDay> self) -> engine::Task {
        co_await engine::WaitSeconds{kCloseAfter};
        if (self && !self->closing()) self->backAction();
    }(engine::Handle<LuckDay>(this)));
    Spainaction();
}

void LuckDay::Spainaction() {
    lights_.stop();
}

void LuckDay::tyback() {
    // The button is hidden once a spin begins, which makes the back action do nothing too.
    if (guanbtn && guanbtn->gameObject().activeInHierarchy()) guanbi();
}

void LuckDay::guanbi() {
    if (closing() || spun_) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void LuckDay::callback() {
    lights_.stop();
    // The overlay is shared with other panels, so the darker 0.8 set in Start is taken back to 0.4
    // here.
    if (zhepanl) zhepanl->color.a = kOverlayRestAlpha;
    ShareClass::zhepanlset(false);
    Spesale::open(false);
}

void Theme_LuckDay::fields(engine::Fields& f) {
    LuckDay::fields(f);
    f("spinim", spinim)("quan", quan)("guangxiao", guangxiao);
}

void Theme_LuckDay::OnDestroy() {
    // Both tweens loop forever and would not end by themselves.
    glow_.Kill();
    pulse_.Kill();
}

void Theme_LuckDay::zhuanpactive() {
    LuckDay::zhuanpactive();
    auto& tweens = engine().tweens();
    if (spinim)
        glow_ = tweens.play(engine::tweenAlpha(*spinim, 1.f, 0.6)
                                .SetLoops(-1, engine::LoopType::Yoyo)
                                .SetTarget(spinim.get(), spinim->gameObject().life()));
    if (spainbtn)
        pulse_ = tweens.play(engine::tweenScale(spainbtn->rectTransform(), 0.95f, 0.5)
                                 .SetLoops(-1, engine::LoopType::Yoyo)
                                 .SetTarget(&spainbtn->rectTransform(), spainbtn->gameObject().life()));
}

// The base version is deliberately not called: it would stop the lights, which here keep running
// at triple speed until settle sets sudu back to 1.
void Theme_LuckDay::Spainaction() {
    sudu = 3;
    // The loops are paused before the alpha and scale are set, or their next update would
    // overwrite both values.
    glow_.Pause();
    pulse_.Pause();
    if (spinim) spinim->color.a = 0;
    if (spainbtn) spainbtn->rectTransform().localScale = {1, 1};
    auto& tweens = engine().tweens();
    engine::Handle<Theme_LuckDay> self(this);
    if (quan) {
        quan->gameObject().SetActive(true);
        // Six half-second passes fill the 3 seconds of the spin.
        tweens.play(engine::tweenAlpha(*quan, 0.5f, 0.5)
                        .SetLoops(6, engine::LoopType::Yoyo)
                        .SetTarget(quan.get(), quan->gameObject().life())
                        .OnComplete([self] {
                            if (self && self->quan) self->quan->color.a = 1;
                        }));
    }
    auto settle = [self] {
        if (!self) return;
        if (self->quan) self->quan->gameObject().SetActive(false);
        self->sudu = 1;
    };
    if (!guangxiao) {
        settle();
        return;
    }
    auto& rays = guangxiao->rectTransform();
    // The target is relative to the present rotation, so the rays make two full turns without a
    // jump at the start.
    tweens.play(engine::tweenRotation(rays, rays.localRotation - 720, kSpinSeconds)
                    .SetTarget(&rays, guangxiao->life())
                    .OnComplete(settle));
}
