/*
 * Runs a mole's cycle of sinking, changing its word, rising and being struck. Init starts the
 * cycle and tween callbacks carry it on; a tap counts only after the rise has ended, and is then
 * reported to MoleAttackControl, which deals again through Init. Two flags gate the taps: risen_
 * belongs to one mole, while the static isSelected is shared, so striking one mole shuts out the
 * others until a newly dealt one has risen.
 */
#include "game/minigames/MoleCtrl.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/core/util/WordText.h"
#include "game/minigames/MoleAttackControl.h"

void MoleCtrl::fields(engine::Fields& f) {
    f("WordText", WordText)("MoleImg", MoleImg)("Result", Result)("MoleRt", MoleRt)("MoleMaskRt", MoleMaskRt)(
        "Hammer", Hammer)("AddScoreText", AddScoreText)("Btn", Btn)("MAC", MAC)("AttackEffect", AttackEffect);
}

std::string MoleCtrl::SpriteOf(MoleState state) {
    switch (state) {
        case MoleState::Laugh:
            return "Sprite/MiniGame#MoleLaugh";
        case MoleState::Cry:
            return "Sprite/MiniGame#MoleCry";
        default:
            return "Sprite/MiniGame#Mole";
    }
}

// The home places are read before PlayFloat, which puts the mask at maskHome_ and sets it moving.
void MoleCtrl::Awake() {
    if (MoleMaskRt) maskHome_ = MoleMaskRt->rectTransform().anchoredPosition;
    if (AddScoreText) scoreHome_ = AddScoreText->rectTransform().anchoredPosition;
    if (Btn) click_ = engine::Subscription(Btn->onClick, [this] { OnMoleBtnClick(); });
    PlayFloat();
}

// Restarts the bob from its home place: half a second to kBobTo, half a second back, without end.
// The old tween, which a strike may have paused, is killed first, or two would drive the same
// rect.
void MoleCtrl::PlayFloat() {
    bob_.Kill();
    if (!MoleMaskRt) return;
    auto& rect = MoleMaskRt->rectTransform();
    rect.anchoredPosition = maskHome_;
    bob_ = engine().tweens().play(
        engine::tweenAnchorPosY(rect, kBobTo, 0.5).SetLoops(-1, engine::LoopType::Yoyo));
}

void MoleCtrl::SetState(MoleState state) {
    if (MoleImg) MoleImg->setSprite(SpriteOf(state));
}

// isWrong changes at once, but Word and the text only when the mole is down, 0.3 seconds later.
// risen_ drops first, so no tap is judged in between. Without MoleRt it stays false and the mole
// ignores taps.
void MoleCtrl::Init(std::string word, bool wrong) {
    auto& tweens = engine().tweens();
    risen_ = false;
    if (Result && Result->gameObject().activeSelf()) {
        tweens.play(engine::tweenScale(Result->rectTransform(), 0.f, 0.3).OnComplete([result = Result] {
            if (result) result->gameObject().SetActive(false);
        }));
    }
    isWrong = wrong;
    if (!MoleRt) return;
    auto& rect = MoleRt->rectTransform();
    // Stops a move left from an earlier deal, which would fight the new one over the same rect.
    tweens.killAll(&rect);
    auto self = engine::Handle<MoleCtrl>(this);
    tweens.play(engine::tweenAnchorPosY(rect, kSunk, 0.3).OnComplete([self, word = std::move(word)] {
        if (!self) return;
        self->Word = word;
        if (self->WordText) self->WordText->text = quelt::utils::WordText::ToUpperUtf8(word);
        self->SetState(MoleState::Normal);
        self->PlayFloat();
        self->engine().tweens().play(engine::tweenAnchorPosY(self->MoleRt->rectTransform(), kRisen, 0.5)
                                         .SetEase(engine::Ease::OutBack)
                                         .SetDelay(0.2)
                                         .OnComplete([self] {
                                             if (!self) return;
                                             self->risen_ = true;
                                             // Reopens taps for all moles, 0.3 + 0.2 + 0.5 = 1
                                             // second after Init; moles dealt together share this
                                             // timing.
                                             isSelected = false;
                                         }));
    }));
}

// Keeps the word and isWrong; the mole stays down until the next Init raises it.
void MoleCtrl::Hide() {
    risen_ = false;
    if (Result) Result->gameObject().SetActive(false);
    if (MoleRt) engine().tweens().play(engine::tweenAnchorPosY(MoleRt->rectTransform(), kSunk, 0.3));
}

void MoleCtrl::OnMoleBtnClick() {
    if (isSelected || !risen_ || !MAC) return;
    isSelected = true;
    HammerAnim();
    PauseFloat();
    for (auto& effect : AttackEffect)
        if (effect) {
            effect->gameObject().SetActive(true);
            effect->Stop(true);
            effect->Play();
        }
    if (Result) {
        Result->gameObject().SetActive(true);
        // Init may still be shrinking the mark, or has left it at scale 0, so that tween is
        // stopped and the full scale put back.
        engine().tweens().killAll(&Result->rectTransform());
        Result->rectTransform().localScale = {1, 1};
        Result->setSprite(isWrong ? "Sprite/MiniGame#Right" : "Sprite/MiniGame#Wrong");
    }
    if (isWrong) {
        SetState(MoleState::Cry);
        if (AddScoreText) MAC->FloatScore(*AddScoreText, scoreHome_, 200, 1.5);
        MAC->Correct();
    } else {
        SetState(MoleState::Laugh);
        MAC->Mistake();
    }
}

void MoleCtrl::HammerAnim() {
    if (!Hammer) return;
    auto& rect = Hammer->rectTransform();
    auto& tweens = engine().tweens();
    // Also ends the tutorial's endless swing, which turns the same rect. The strike then takes 0.2
    // + 0.3 + 0.5 = 1 second, as long as the control waits after a hit.
    tweens.killAll(&rect);
    Hammer->SetActive(true);
    rect.localRotation = -45;
    tweens.play(engine::Tween::Sequence()
                    .Append(engine::tweenRotation(rect, 0, 0.2).SetEase(engine::Ease::OutBounce))
                    .AppendInterval(0.3)
                    .Append(engine::tweenRotation(rect, -45, 0.5).SetEase(engine::Ease::Linear))
                    .AppendCallback([hammer = Hammer] {
                        if (hammer) hammer->SetActive(false);
                    }));
}

// The swing loops without end; the killAll in HammerAnim stops it when the mole is struck.
void MoleCtrl::HammerAnimForGuide() {
    if (!Hammer) return;
    auto& rect = Hammer->rectTransform();
    Hammer->SetActive(true);
    rect.localRotation = -45;
    engine().tweens().play(engine::tweenRotation(rect, 0, 1).SetLoops(-1));
}

void MoleCtrl::OnDestroy() {
    // Drops the subscription, whose callback holds a plain `this`.
    click_ = {};
}
