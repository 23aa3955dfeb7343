#pragma once
// The level's dictionary ("LevelDictionary"), opened from the level-complete panel over it: one
// page per grid word of the board, turned by the arrows or by a sideways swipe. A page shows the
// meaning once bought (20 coins) or unlocked before.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class LevelDictionary : public tanchuang {
    ORVANTA_COMPONENT(LevelDictionary)
public:
    engine::Handle<engine::GameObject> DicPanel;    // the frame
    engine::Handle<engine::GameObject> DicContent;  // the strip of pages
    engine::Handle<engine::GameObject> dicItem;     // a page (`DictionaryItem`), copied per word
    engine::Handle<engine::Text> indexPage;
    // One per skin.
    std::vector<engine::Handle<engine::GameObject>> leftbtns, rightbtns;
    engine::Handle<engine::Button> closeBtn;
    int wordlistlength = 0;
    float sposx = 0, sposy = 0, jposx = 0, jposy = 0;
    int type = 0;  // the page shown, from 0

    static inline engine::Handle<LevelDictionary> Instance;
    // Ignore the next release: it ends a press on a button of the pager, not a swipe.
    static inline bool f = false;

    static constexpr float kPageWidth = 800;
    static constexpr double kTurnSeconds = 0.3;

    void fields(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Open();

    // The words of the pages, in page order.
    const std::vector<std::string>& words() const { return words_; }
    void Buttonadd(int n);
    // Turns by n pages; past either end the page stays where it is.
    void changePage(int n);
    void guan();
    void tyback() override { guan(); }
    void callback() override;

private:
    void showArrows();
    engine::GameObject* arrow(const std::vector<engine::Handle<engine::GameObject>>& arrows) const;
    std::vector<std::string> words_;
};
