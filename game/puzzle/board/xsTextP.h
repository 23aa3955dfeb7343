#pragma once
// The word preview above the wheel: spells the swipe path, then either splits into letters that
// fly into the grid cells, flies to the bonus-word button, or shakes and hides. The skins xsText
// (classic: one text) and xtthems (theme: one letter image per letter) spell the word.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Text.h"

class xsTextP : public engine::Component {
public:
    engine::Handle<engine::GameObject> letterTemplate;
    engine::Handle<engine::GameObject> xingpfab;
    std::string xingspr;
    engine::Handle<engine::GameObject> rect;  // hidden when nothing is spelled
    std::string str;                          // the swiped word; empty when cleared
    engine::Handle<engine::GameObject> Ewposition;
    std::vector<engine::Handle<engine::GameObject>> now;
    std::vector<engine::Handle<engine::GameObject>> beiy;
    std::vector<engine::Handle<engine::GameObject>> xingby;
    engine::Vec2 lp;
    bool istheme = false;

    void fields(engine::Fields& f) override;
    void Start() override;

    virtual void moveRedy() {}
    // The letters fly to these world positions, one per letter.
    void zhenque(const std::vector<engine::Vec2>& positions, float cellSize);
    virtual void gengxingtext() {}
    virtual void Texttest(const std::string& /*word*/) {}

    void Eword();
    void cuowu();
    // Hidden at once, letters cleared.
    void hideAndClear();
    engine::GameObject* get();

    // Letters flying or shaking.
    int flightsRunning() const { return flights_; }

protected:
    static std::string pathWord();
    void setLetter(engine::GameObject& letter, const std::string& text) const;
    void release(engine::GameObject* letter);

private:
    engine::Task fly(engine::Handle<engine::GameObject> letter, int index, engine::Vec2 world, float scale);
    engine::Task sparkle(int index);
    int flights_ = 0;
};

class xsText : public xsTextP {
    ORVANTA_COMPONENT(xsText)
public:
    engine::Handle<engine::Text> text;

    void fields(engine::Fields& f) override;
    void gengxingtext() override;
    void Texttest(const std::string& word) override;
    void moveRedy() override;

private:
    void spell(const std::string& word);
};

class xtthems : public xsTextP {
    ORVANTA_COMPONENT(xtthems)
public:
    void gengxingtext() override;
    void Texttest(const std::string& word) override;
    void moveRedy() override;

private:
    void spell(const std::string& word);
};
