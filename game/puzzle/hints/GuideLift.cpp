/*
 * Lends objects to a guide and returns them, using lifted_ as a stack of their old places, and
 * holds the text and hand helpers the guides share.
 */
#include "game/puzzle/hints/GuideLift.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/LanguageService.h"

void GuideLift::lift(engine::GameObject* object, engine::GameObject& guide, bool first) {
    if (!object) return;
    // Recorded before the move, which changes both parent and index.
    lifted_.push_back({engine::Handle<engine::GameObject>(object),
                       engine::Handle<engine::GameObject>(object->parent()), object->siblingIndex()});
    object->setParent(&guide, true);
    if (first)
        object->SetAsFirstSibling();
    else
        object->SetAsLastSibling();
}

void GuideLift::restore() {
    // With A, B, C under one parent, lifting A and then B records index 0 twice. Returning B first
    // and then A gives A, B, C; the other order would give B, A, C.
    for (auto it = lifted_.rbegin(); it != lifted_.rend(); ++it) {
        if (!it->object || !it->parent) continue;
        it->object->setParent(it->parent.get(), true);
        it->object->setSiblingIndex(it->sibling);
    }
    lifted_.clear();
}

engine::TweenHandle GuideLift::handPulse(engine::GameObject& hand) {
    auto& rect = hand.rectTransform();
    // Starts at the size where the sequence ends, so the loop repeats without a jump.
    rect.localScale = {1.05f, 1.05f};
    return hand.engine().tweens().play(engine::Tween::Sequence()
                                           .Append(engine::tweenScale(rect, 0.95f, 0.5))
                                           .Append(engine::tweenScale(rect, 1.05f, 0.5))
                                           .SetLoops(-1)
                                           .SetTarget(&rect, hand.life()));
}

void GuideLift::showText(engine::GameObject& panel, std::string_view path, std::string_view key) {
    if (engine::GameObject* label = panel.find(path))
        Language::LanguageService::Instance().UpdateText(*label, key);
}
