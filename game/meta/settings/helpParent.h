#pragma once
// The how-to-play panel "Help": three pages flipped by a swipe or the arrows, a dot per page,
// and on the first page a hand that swipes the four letters of "HelpWord" over four keys while
// the word builds up, looping until the panel closes.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class helpParent : public tanchuang {
    ORVANTA_COMPONENT(helpParent)
public:
    static constexpr int kPages = 3;
    static constexpr float kPageWidth = 800;

    engine::Handle<engine::GameObject> rect;          // the strip of pages
    std::vector<engine::Handle<engine::Image>> dian;  // page dots
    std::vector<std::string> im;                      // dot sprites: 0 inactive, 1 active
    std::vector<engine::Handle<engine::Button>> btn;  // arrows: 0 next, 1 previous
    engine::Handle<engine::Button> skipBtn;
    engine::Handle<engine::GameObject> shou;                       // the hand
    std::vector<engine::Handle<engine::Image>> keys;               // the four keys of the demonstration
    std::vector<engine::Handle<engine::Text>> keyLetters, labels;  // letters on keys; the word so far
    std::vector<engine::Handle<engine::Image>> glows;              // one per key
    std::vector<engine::Handle<engine::GameObject>> segments;      // key 0-1, 1-2, 2-3
    engine::Handle<engine::GameObject> guide;                      // from the last key to the hand
    int type = 0;                                                  // the page shown
    bool f = false;                                                // the last release belonged to an arrow

    static engine::GameObject* Helpbtn();
    // The page after a change by n from `page` (clamped), and whether the strip moves.
    static int PageAfter(int page, int n, bool* moves = nullptr);

    void fields(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void tyback() override { skip(); }
    void callback() override;

    void Buttonadd(int n);
    void skip();

private:
    void changePage(int n);
    void showArrows(bool next, bool previous);
    void resetDemonstration();
    void lightKey(size_t key);
    // Stretches the guide line from its start to the hand.
    void stretchGuide();
    engine::Task demonstrate();

    engine::Vec2 guideStart_{};

    std::vector<engine::Subscription> clicks_;
    float sposx_ = 0;
};
