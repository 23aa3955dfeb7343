/*
 * Redresses the theme board when another look is chosen. Start publishes the instance and
 * subscribes to ThemesQiehuan::changeLook, whose look number goes to changeTheme. That loads the
 * sprite set, builds the sprite names for the look and passes them to show and dressButton.
 */
#include "game/puzzle/board/Theme_change.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/board/themebtn.h"
#include "game/puzzle/map/ThemesQiehuan.h"

void Theme_change::fields(engine::Fields& f) {
    // `type` is not serialised: the look shown is 1 when the board loads, and "type" names the component.
    f("bj", bj)("hintdeng", hintdeng)("hintyin", hintyin)("shufflebtn", shufflebtn)("hintBtn", hintBtn)(
        "epbtn", epbtn)("mulhintbtn", mulhintbtn)("buyKeybtn", buyKeybtn)("multext", multext);
}

void Theme_change::Start() {
    single = this;
    chooser_ = engine::Subscription(ThemesQiehuan::changeLook, [this](int look) { changeTheme(look); });
    // Any other theme keeps the look the scene was loaded with.
    if (ShareClass::Theme == 2) changeTheme(2);
}

void Theme_change::OnDestroy() {
    // The subscription's callback captures this, so it is dropped here. `single` is emptied only
    // if it still points here, as another instance may have taken it over.
    chooser_ = {};
    if (single.get() == this) single.reset();
}

std::string Theme_change::SpriteName(std::string_view name, int look) {
    return "theme-" + std::string(name) + "-0" + std::to_string(look);
}

// For "hint", pressed, in look 2 this gives "theme-hint2-02".
std::string Theme_change::ButtonSpriteName(std::string_view name, bool pressed, int look) {
    return "theme-" + std::string(name) + (pressed ? "2" : "1") + "-0" + std::to_string(look);
}

void Theme_change::changeTheme(int look) {
    // `type` starts at 1, so asking for look 1 on a fresh board does nothing. It is set before the
    // buttons are dressed, because dressButton reads it.
    if (look == type) return;
    type = look;
    sso = quelt::model::SpriteSetAsset::Load(engine().resources(), kSpriteSet);
    show(bj.get(), SpriteName("bj", look));
    show(hintdeng.get(), SpriteName("deng", look));
    show(hintyin.get(), SpriteName("dengyin", look));
    dressButton(shufflebtn.get(), "shuff");
    dressButton(hintBtn.get(), "hint");
    dressButton(epbtn.get(), "Bonus");
    dressButton(mulhintbtn.get(), "mulhint");
    dressButton(buyKeybtn.get(), "buykey");
    if (multext)
        multext->color = look == 1 ? engine::Color::rgba8(187, 116, 0) : engine::Color::rgba8(79, 163, 0);
}

engine::SpritePtr Theme_change::sprite(const std::string& name) const {
    if (!sso) return nullptr;
    auto& map = sso->nameSpriteDir();
    auto it = map.find(name);
    if (it != map.end()) return it->second;
    engine::Log::warning("Board", "the theme sprites have no '" + name + "'");
    return nullptr;
}

void Theme_change::show(engine::Image* image, const std::string& name) const {
    if (!image) return;
    // A name the set lacks is logged by sprite(), and the image keeps what it shows.
    if (auto s = sprite(name)) image->setSprite(s);
}

void Theme_change::dressButton(engine::Button* button, std::string_view name) const {
    if (!button) return;
    auto* image = button->gameObject().GetComponent<engine::Image>();
    const int look = type;
    show(image, ButtonSpriteName(name, false, look));
    // Pressed shows the second sprite; highlighted and disabled keep the normal one.
    if (auto* pressedLook = button->gameObject().GetComponent<themebtn>()) {
        // themebtn takes paths instead of sprites, normal first and then pressed, such as
        // "Sprite/theme#theme-hint1-02".
        const std::string path = "Sprite/" + std::string(kSpriteSet) + "#";
        pressedLook->im = image;
        pressedLook->sp = {path + ButtonSpriteName(name, false, look),
                           path + ButtonSpriteName(name, true, look)};
    }
}
