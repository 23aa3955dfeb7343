#pragma once
// One word button of the collected-word list; the list moves and relabels it as it scrolls. The
// last word of a level's batch wears the marker look.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WordBtn : public engine::Component {
    ORVANTA_COMPONENT(WordBtn)
public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> image;
    // Sprite paths: 0 marker normal, 1 marker pressed, 2 plain normal, 3 plain pressed.
    std::vector<std::string> red;
    bool isRed = false;

    // The pressed-state sprites of the marker and of the plain look.
    static inline std::string ssRed, ssGreen;

    void fields(engine::Fields& f) override { f("text", text)("button", button)("image", image)("red", red); }
    void Start() override;
    void Update() override;

    static void InitSpriteState(const std::vector<std::string>& sprites);
    void TurnRed();
    void TurnGreen();
    void OnWordBtnClick();

    const std::string& word() const { return word_; }
    void setWord(const std::string& word);

private:
    void showSprite(size_t role);
    std::string word_;
    bool shownPressed_ = false;
};
