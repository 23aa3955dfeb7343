#pragma once
// A key of the letter wheel. Pressing a key starts the swipe path, entering others while pressed
// extends it, and entering the second-to-last key again steps back one key. The skins keyBtn
// (classic) and Kthemes (theme and daily boards) draw the selection.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/EventHandlers.h"
#include "engine/serial/Fields.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

class GUIBezierPath;
class lines;

class KeyParent : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerEnterHandler {
public:
    bool tz = false;  // tilt at random after each move
    bool hasvalue = false;
    bool isKeyLoadAnimation = true;
    engine::Vec2 lastV;
    engine::Handle<engine::Text> NumInGameT;
    int numinG = 0;
    engine::Handle<engine::Image> yinimage;
    bool huacflag = false;  // a key of the first-swipe guide, usable under the overlay

    static inline int keynum = 0;
    static inline bool press = false;
    static inline std::vector<engine::Handle<KeyParent>> keys;  // the swipe path
    static inline bool buykey = false;

    void fields(engine::Fields& f) override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerEnter(engine::PointerEventData&) override;

    virtual void settvalue(const std::string& letter) { letter_ = letter; }
    virtual std::string tvalue() const { return letter_; }
    virtual void keySetForbuy(bool /*usedUp*/) {}
    virtual void gaibianzt(int /*type*/) {}
    virtual void clear() {}

    // The key was pressed or entered during a press.
    void panduan();
    void tiaoz();
    // Moves the key to a wheel slot: placed at once the first time, else a fly-in or a shuffle flight.
    void rectposition(engine::Vec2 slot);
    void yingactive(bool on);
    // The letter's remaining count; while the booster is on, 0 hides the badge and tints the key.
    void NuminG(int v);
    int NuminG() const { return numinG; }
    // Shows (on) or hides the count badge, popping it when animated.
    void keyNumSet(bool on, bool animate);

    // Statics back to their start (a new engine, a test).
    static void ResetStatics();
    // Deselects every key of the path in order and empties it.
    static void ClearPath();

private:
    engine::Task KeyActor(engine::Vec2 target);
    engine::Task startActor(engine::Vec2 target);
    engine::Task flight(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to);

    std::string letter_;
    engine::TaskHandle flight_;
};

class keyBtn : public KeyParent {
    ORVANTA_COMPONENT(keyBtn)
public:
    std::vector<std::string> sp;     // key: normal, selected
    std::vector<std::string> buysp;  // count badge: normal, selected
    engine::Handle<engine::Image> keyimage;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> buyim;
    engine::Color c0 = engine::Color::rgba8(100, 100, 100);
    engine::Color c1 = engine::Color::rgba8(7, 58, 101);

    static inline engine::Handle<lines> line;  // the classic swipe line, set when it starts

    void fields(engine::Fields& f) override;
    void settvalue(const std::string& letter) override;
    void keySetForbuy(bool usedUp) override;
    void gaibianzt(int type) override;
    void clear() override;

private:
    engine::Task glow();
    engine::TaskHandle glow_;
    // The key's own colours (the template's), restored when a pooled key is used again.
    struct Look {
        engine::Color image, text;
    };
    std::optional<Look> look_;
};

class Theme_LeafAnim;

class Kthemes : public KeyParent {
    ORVANTA_COMPONENT(Kthemes)
public:
    std::string v;
    engine::Handle<engine::Image> btn;
    engine::Handle<engine::GameObject> box2d;  // the touch area
    std::vector<engine::Handle<engine::ParticleSystem>> lizibof;  // the sparks as the key goes
    engine::Handle<Theme_LeafAnim> leafAnim;  // grows while the key is on the swipe path

    static inline engine::Handle<GUIBezierPath> guixian;  // the theme swipe line

    void fields(engine::Fields& f) override;
    void playLizi();
    void OnEnable() override;
    void settvalue(const std::string& letter) override;
    std::string tvalue() const override { return v; }
    void keySetForbuy(bool usedUp) override;
    void gaibianzt(int type) override;
    void clear() override { ClearPath(); }
};
