#pragma once
// One letter tile of the letter swap. Two taps select two tiles, which then trade places; the
// selection lives in statics, which the game clears when its scene starts and ends.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class LetterSwapControl;

class LetterSwapBtn : public engine::Component {
    ORVANTA_COMPONENT(LetterSwapBtn)
public:
    std::string Letter;  // one letter, UTF-8
    int Index = 0;       // the tile's place in the shown letters
    engine::Handle<engine::Image> KeyImg;
    engine::Handle<engine::GameObject> Light;
    engine::Handle<engine::Button> KeyBtn;

    static inline bool isSwaping = false;
    static inline engine::Handle<LetterSwapBtn> FirstLetter, SecondLetter;
    static inline engine::Handle<LetterSwapControl> LSC;

    void fields(engine::Fields& f) override { f("KeyImg", KeyImg)("Light", Light)("KeyBtn", KeyBtn); }
    void Awake() override;

    void Init(std::string letter, int index, float size, LetterSwapControl& controller);
    void Lock();
    void Unlock();
    void Reset();
    void OnBtnClick();
    // The two selected tiles exchange their places in the shown letters.
    static void SwapTheSelectLetter();
    static void ClearSelection();

private:
    engine::Subscription click_;
};
