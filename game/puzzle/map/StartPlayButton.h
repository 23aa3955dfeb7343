#pragma once
// The Play button's picture on the theme home: the language's own "shouye-play{0}-0", and no
// shine once every level of the language is completed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"

namespace quelt::ui {

class StartPlayButton : public engine::Component {
    ORVANTA_COMPONENT(StartPlayButton)
public:
    engine::Handle<engine::Image> playImage;
    engine::Handle<engine::GameObject> scan;  // the shine; may be absent

    void fields(engine::Fields& f) override { f("playImage", playImage)("scan", scan); }
    void Awake() override;
    void Start() override;
    void OnLanguageChanged();

private:
    engine::Subscription changed_;
};

}  // namespace quelt::ui
