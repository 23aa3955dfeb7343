#pragma once
// The short notice over the board ("Wrong Word Length!", "Bonus Word!", "Duplicate Bonus  Word!"):
// shown at once, faded out after a second, cut short when the next swipe starts.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class tishi : public engine::Component {
    ORVANTA_COMPONENT(tishi)
public:
    // The text keys by notice type; the last one has two blanks before "Word".
    static constexpr std::array<std::string_view, 3> str{"Wrong Word Length!", "Bonus Word!", "Duplicate Bonus  Word!"};

    engine::Handle<engine::Text> tex;
    engine::Handle<engine::CanvasGroup> Cangroup;

    static inline engine::Handle<tishi> single;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void setText(int type);
    // Ends a fully shown notice's fade at its end state; other tweens are left alone.
    void oncomplete();

private:
    void hide();
    engine::TweenHandle fade_;
};
