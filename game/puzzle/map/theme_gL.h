#pragma once
// A theme level cell: "LEVEL n" with the newest level marked and passed levels stamped. Passed
// levels and the newest one open the theme board "Game2"; later levels, and levels past the
// end of the level list, are grey and do not open.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/map/ListLayout.h"

class theme_gL : public engine::Component {
    ORVANTA_COMPONENT(theme_gL)
public:
    int guannum = 0;  // the level
    engine::Handle<engine::Text> levelT;
    engine::Handle<engine::Image> fzhuangtai;
    std::vector<std::string> fsprite;  // the status sprites: current, passed
    engine::Handle<engine::GameObject> dangqIm;
    engine::Handle<engine::Image> PassedIm;
    engine::Handle<engine::GameObject> xian;
    LevelState state = LevelState::Locked;

    // The passed stamp of the language, while a theme level list exists.
    static inline engine::SpritePtr passspr;

    static constexpr engine::Color kLockedText = engine::Color::rgba8(128, 128, 128);

    void fields(engine::Fields& f) override;
    void init(int num);
    void ToGame();

private:
    void status(size_t sprite);
    engine::Subscription click_;
};
