#pragma once
// The swipe game's first-time tutorial: the rows rush up, then row 0 spells the language's guide
// word above the dimming while a finger slides along it, until a word is found on it.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"

class WordLine;

class SwipeGuide : public engine::Component {
    ORVANTA_COMPONENT(SwipeGuide)
public:
    static constexpr float kRushScale = 5;
    static constexpr double kRushSeconds = 1;

    engine::Handle<engine::Image> Finger, Line, BG;
    engine::Handle<WordLine> GuideWord;
    int guideLen = 0;
    engine::Handle<engine::GameObject> WrorOriParent;
    int oriSibling = 0;

    void fields(engine::Fields& f) override { f("Finger", Finger)("Line", Line)("BG", BG); }

    // The guide word of a language index; empty for languages without one.
    static std::string_view GuideStr(int language);
    void Guide(WordLine& row);
    void FingerAnim();
    void Over();
    void OnDestroy() override;

private:
    engine::Task Rush();
};
