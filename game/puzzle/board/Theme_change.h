#pragma once
// The look of the theme board, switched while the board runs: background, hint lamp and its
// glow, and the sprites of five buttons, all from the sprite set "Sprite/theme". Look 1 is what
// the scene shows when it loads.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/content/SpriteSetAsset.h"

class Theme_change : public engine::Component {
    ORVANTA_COMPONENT(Theme_change)
public:
    static constexpr std::string_view kSpriteSet = "theme";

    int type = 1;
    std::optional<quelt::model::SpriteSetAsset> sso;
    engine::Handle<engine::Image> bj;
    engine::Handle<engine::Image> hintdeng;
    engine::Handle<engine::Image> hintyin;
    engine::Handle<engine::Button> shufflebtn, hintBtn, epbtn, mulhintbtn, buyKeybtn;
    engine::Handle<engine::Text> multext;

    static inline engine::Handle<Theme_change> single;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    void changeTheme(int look);

    // The sprite names of a look: "theme-{name}-0{look}", and a button's "theme-{name}{1|2}-0{look}".
    static std::string SpriteName(std::string_view name, int look);
    static std::string ButtonSpriteName(std::string_view name, bool pressed, int look);

private:
    engine::SpritePtr sprite(const std::string& name) const;
    engine::Subscription chooser_;  // the look picked in the chooser on the board
    void show(engine::Image* image, const std::string& name) const;
    void dressButton(engine::Button* button, std::string_view name) const;
};
