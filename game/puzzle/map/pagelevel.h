#pragma once
// A classic pack card: the pack's title, picture, letter count and progress. The current pack is
// highlighted and shows its progress with a shine sweeping across; earlier packs carry a tick.
// Only the current and earlier packs open, into the level list "Guan".
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteReference.h"
#include "engine/ui/Text.h"

class pagelevel : public engine::Component {
    ORVANTA_COMPONENT(pagelevel)
public:
    int page = 0;  // the pack
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Image> imtitle;
    engine::Handle<engine::Text> guige;
    engine::Handle<engine::Image> kuang;
    engine::SpriteReference k;
    engine::Handle<engine::Image> finishim;
    engine::SpriteReference gou;
    engine::Handle<engine::Text> Tf;
    engine::Handle<engine::GameObject> saog;

    static constexpr engine::Color kCurrentGuige = engine::Color::rgba8(0, 212, 255);

    void fields(engine::Fields& f) override;

    void init(int pack);
    void selectPage();

private:
    engine::Task shine();
    engine::Subscription click_;
};
