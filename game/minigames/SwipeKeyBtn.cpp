/*
 * Handles the press, the look and the disappearance of a letter key, while its row decides what
 * counts. A press that passes the checks goes to LineationDispose, which grows the leaf only if
 * the row's PitchOne accepts the key; Undo mirrors this. When the row judges the swipe, it calls
 * ChangeState(false) or Vanish, and Init makes the key usable again.
 */
#include "game/minigames/SwipeKeyBtn.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/minigames/SwipeControl.h"
#include "game/minigames/WordLine.h"

void SwipeKeyBtn::Init(const std::string& letter, int index) {
    Key = letter;
    isUsed = false;
    Index = index;
    auto& tweens = engine().tweens();
    // A reused key may still be shrinking or flashing; tweens left running would overwrite the
    // scale and colour set here.
    tweens.killAll(&face());
    face().localScale = {1, 1};
    if (image) {
        tweens.killAll(image.get());
        image->color = engine::Color::white();
    }
    if (letterText) letterText->text = letter;
    for (auto& p : Particles)
        if (p) {
            p->Stop(true);
            p->gameObject().SetActive(false);
        }
    gameObject().SetActive(true);
    if (Leaf) {
        tweens.killAll(&Leaf->rectTransform());
        Leaf->SetActive(false);
    }
}

int SwipeKeyBtn::Row() const {
    return wordLine ? wordLine->index : -1;
}

void SwipeKeyBtn::OnPointerDown(engine::PointerEventData&) {
    auto* game = SwipeControl::Instance.get();
    if (!game || !wordLine || isUsed) return;
    if (GameServices::current().ads->IsLoadingShow() || game->isPause || wordLine->isLock) return;
    // With StartPos at y -1330, a row must rise 30 units before its keys respond.
    if (wordLine->rectTransform().anchoredPosition.y < SwipeControl::kLowestPress) return;
    wordLine->Press = true;
    LineationDispose();
    game->SetLineParent(*this);
}

void SwipeKeyBtn::LineationDispose() {
    if (!wordLine || !wordLine->PitchOne(*this)) return;
    PlaySound::Play(SoundEffect::Select);
    ChangeState(true);
}

void SwipeKeyBtn::Undo() {
    if (!wordLine || !wordLine->Undo(*this)) return;
    Wither();
}

void SwipeKeyBtn::Wither() {
    if (!Leaf) return;
    auto& tweens = engine().tweens();
    tweens.killAll(&Leaf->rectTransform());
    // ChangeState(true) kills this tween, so a key retaken within the 0.15 seconds keeps its new
    // leaf.
    tweens.play(engine::tweenScale(Leaf->rectTransform(), 0.f, 0.15).OnComplete([leaf = Leaf] {
        if (leaf) leaf->SetActive(false);
    }));
}

void SwipeKeyBtn::ChangeState(bool taken) {
    auto& tweens = engine().tweens();
    if (taken) {
        if (!Leaf) return;
        tweens.killAll(&Leaf->rectTransform());
        Leaf->SetActive(true);
        Leaf->rectTransform().localScale = {0, 0};
        tweens.play(engine::tweenScale(Leaf->rectTransform(), 1.f, 0.2).SetEase(engine::Ease::OutBack));
        return;
    }
    Wither();
    if (!image) return;
    tweens.killAll(image.get());
    image->color = engine::Color::white();
    // Four yoyo legs go to red and back twice in 0.6 seconds; the even count leaves the key white.
    tweens.play(engine::tweenColor(*image, kWrongColor, 0.15).SetLoops(4, engine::LoopType::Yoyo));
}

void SwipeKeyBtn::Vanish() {
    // Set before the shrinking starts, so the key refuses presses at once.
    isUsed = true;
    if (Leaf) Leaf->SetActive(false);
    engine().tweens().play(
        engine::tweenScale(face(), 0.f, 0.1).OnComplete([self = engine::Handle<SwipeKeyBtn>(this)] {
            if (!self) return;
            for (auto& p : self->Particles)
                if (p) {
                    p->gameObject().SetActive(true);
                    p->Play();
                }
        }));
}
