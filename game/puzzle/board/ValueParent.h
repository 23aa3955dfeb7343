#pragma once
// A grid cell: its state (0 empty, 1 letter at half strength, 2 letter of a found word, 3 letter
// on its way), its letter, the words through it and the star of the special word. The skins
// Valuebtn (classic) and Vthemes (theme) draw the states.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/serial/Fields.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

class ValueParent : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::GameObject> xingpanl;  // the star panel
    engine::Handle<engine::Image> xingying;       // the star glow
    int Vtype = 0;
    std::string value;
    engine::Handle<engine::ParticleSystem> liziobj;
    float fade = 1;
    float vsize = 100;
    bool istheme = false;
    engine::Handle<engine::CanvasGroup> cang;
    engine::Handle<engine::Image> kuang;
    std::vector<int> belongWord;
    bool isSpecialItem = false;
    bool starAlreadyReward = false;
    // What a tap on the cell does (the board sets it).
    std::function<void(ValueParent&)> onTap;

    void fields(engine::Fields& f) override;
    void OnEnable() override;
    void OnPointerClick(engine::PointerEventData&) override;

    virtual void Init();
    virtual void kuanforyd(bool /*on*/) {}
    virtual void setValue(const std::string& /*letter*/, int /*state*/) {}
    // A star cell that has not paid pays one coin the first time it gets a letter.
    void setValueAndRewardSpecialCoin(const std::string& letter, int state);
    virtual void KeyRightAnimPlay() {}

    void setSize(float size);
    void setPosition(float x, float y);
    void AddBelongWord(int n);
    int RandomGetBelongWord() const;
    void setxing();
    bool IsSpecialItem() const { return isSpecialItem; }
    void lizi();
    void StopXingAnim();

private:
    engine::Task glow();
    engine::TaskHandle glow_;
};

class Valuebtn : public ValueParent {
    ORVANTA_COMPONENT(Valuebtn)
public:
    engine::Handle<engine::Image> im;
    std::vector<std::string> sp;  // normal, found
    engine::Handle<engine::Text> text;

    void fields(engine::Fields& f) override;
    void kuanforyd(bool on) override;
    void setValue(const std::string& letter, int state) override;

private:
    std::optional<engine::Color> letterColour_;  // the template's, so the letter reads on its cell
};

class Vthemes : public ValueParent {
    ORVANTA_COMPONENT(Vthemes)
public:
    engine::Handle<engine::Image> valueim;

    Vthemes() {
        vsize = 190;
        fade = 0.5f;
    }
    void fields(engine::Fields& f) override;
    void kuanforyd(bool on) override;
    void setValue(const std::string& letter, int state) override;
    void KeyRightAnimPlay() override;
};
