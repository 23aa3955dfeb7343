#pragma once
// The collected-word list ("Vocabulary"): every grid word of the levels passed in the current
// language, three to a row, oldest at the top, opened at the newest. Only a few rows more than
// the view shows have buttons; scrolling moves them a row at a time to the end that comes into
// view and relabels them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/puzzle/dictionary/WordBtn.h"

class VocabularyCtrl : public engine::Component {
    ORVANTA_COMPONENT(VocabularyCtrl)
public:
    engine::Handle<engine::GameObject> zhepanl;
    engine::Handle<engine::GameObject> viewport, content;
    engine::Handle<engine::GameObject> wordBtn;  // the button template
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Button> backBtn, playBtn;
    // 0 marker normal, 1 marker pressed, 2 plain normal, 3 plain pressed.
    std::vector<std::string> BtnSprite;

    std::vector<engine::Handle<WordBtn>> btnList;
    static constexpr int FixedCount = 3;
    // Rows of buttons beyond those the view shows.
    static constexpr int kSpareRows = 5;
    int wordCount = 0;
    bool isSetPos = true;
    engine::Vec2 start, cellSize, spacing;
    float left = 0, right = 0, top = 0, bottom = 0;
    float lasty = 0, celly = 0, cellx = 0;
    int btnIndex_tail = 0, btnIndex_head = 0;
    int viewIndex_tail = 0, viewIndex_head = 0;
    int wordIndex_tail = 0, wordIndex_head = 0;

    static inline std::vector<std::string> wordList;
    static inline std::vector<int> lastWordIndexList;
    static inline int loadedLevelIndex = 0;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Adds the grid words of the levels passed since the last visit.
    static void Collect(int newestLevel);
    static void ListClear();
    // The centre of grid cell k inside the content.
    engine::Vec2 cellPosition(int k) const;

    void OnValueChanged();
    void OnBackBtnClick();
    void OnPlayBtnClick();

private:
    void setUp();
    void show(WordBtn& button, int k);
    void stepTowardsEnd();
    void stepTowardsStart();
    void leave(bool toBoard);
    engine::Task scrollToEndAgain(engine::Vec2 position);
    engine::Task loadAfterCurtain(std::string scene);
    static inline int collectedLanguage_ = 0;
    bool leaving_ = false;
    engine::Subscription scrolled_;
};
