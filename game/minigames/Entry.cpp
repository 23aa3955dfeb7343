/*
 * Deals a word card and turns pointer events into the two ends of a link. A press makes the card
 * LigatureControl's first entry, and dragging onto a card of the other column makes that one the
 * second. Takes gates all three pointer handlers, so completed, locked or wordless cards do not
 * react.
 */
#include "game/minigames/Entry.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/minigames/LigatureControl.h"

void Entry::Init(const std::string& word, int index, bool hide) {
    Index = index;
    isComplete = false;
    auto& rect = rectTransform();
    auto& tweens = engine().tweens();
    // Stops a deal still running, whose callback could otherwise put the older word on the card.
    tweens.killAll(&rect);
    tweens.play(engine::tweenScale(rect, 0.f, kDealSeconds)
                    .OnComplete([self = engine::Handle<Entry>(this), word, hide] {
                        // The card may be destroyed during the shrink, so the callback holds a
                        // handle and checks it. The word changes at scale 0, where the swap is not
                        // seen.
                        if (!self) return;
                        self->gameObject().SetActive(!hide);
                        if (self->wordText) self->wordText->text = word;
                        if (self->Tick) self->Tick->SetActive(false);
                        self->Highlight(false);
                        if (!hide)
                            self->engine().tweens().play(
                                engine::tweenScale(self->rectTransform(), 1.f, kDealSeconds));
                    }));
}

void Entry::Compete() {
    isComplete = true;
    if (!isLeft && Tick) Tick->SetActive(true);
}

void Entry::Reset() {
    Highlight(false);
}

void Entry::Highlight(bool on) {
    if (Light) Light->SetActive(on);
}

engine::Vec2 Entry::GetHolePos() const {
    return (Hole ? Hole->rectTransform() : rectTransform()).position();
}

bool Entry::Takes() const {
    return Index >= 0 && !isComplete && !LigatureControl::CloseIO && !Lock;
}

void Entry::OnPointerDown(engine::PointerEventData&) {
    if (!Takes()) return;
    PlaySound::Play(SoundEffect::Select);
    Highlight(true);
    LigatureControl::SetFirstEntry(this);
}

void Entry::OnPointerEnter(engine::PointerEventData& data) {
    auto* first = LigatureControl::FirstEntry();
    // Only the columns are compared, so a link may start from either side.
    if (!data.pressed || !Takes() || !first || first->isLeft == isLeft) return;
    PlaySound::Play(SoundEffect::Select);
    LigatureControl::SecondEntry = this;
    Highlight(true);
}

void Entry::OnPointerExit(engine::PointerEventData& data) {
    if (!data.pressed || !Takes() || LigatureControl::FirstEntry() == this) return;
    // Dropped only if it is still this card, so another card already entered keeps its place as
    // the link's end.
    if (LigatureControl::SecondEntry.get() == this) LigatureControl::SecondEntry.reset();
    Highlight(false);
}
