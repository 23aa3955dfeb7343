#pragma once
// A theme pack cell: title, letter count and the level progress of the current pack. Earlier
// packs carry the language's finished stamp; later packs are drawn locked and do not open.
// The current and earlier packs open the theme level list "Guan2".
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteReference.h"
#include "engine/ui/Text.h"

class theme_pL : public engine::Component {
    ORVANTA_COMPONENT(theme_pL)
public:
    int page = 0;  // the pack
    engine::Handle<engine::Text> title, guige, guanka;
    engine::Handle<engine::Image> ztai;
    engine::SpriteReference ztspr;
    engine::Handle<engine::Image> finish;
    engine::Handle<engine::Image> guank;
    engine::SpriteReference gkspr;
    engine::Handle<engine::Image> sheng;
    engine::SpriteReference shengspr;
    engine::Handle<engine::Button> gbtn;

    // The finished stamp of the language, while a theme pack list exists.
    static inline engine::SpritePtr finspr;

    static constexpr engine::Color kLockedTitle = engine::Color::rgba8(166, 122, 57);
    static constexpr engine::Color kLockedGuige = engine::Color::rgba8(217, 217, 217);

    void fields(engine::Fields& f) override;
    void init(int pack);
    void selectPage();

private:
    engine::Subscription click_;
};
