#pragma once
// The meaning popup ("DictionaryPanl"): the word (hidden letters masked) over one block per part
// of speech of its meaning.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class DictionaryPanl : public tanchuang {
    ORVANTA_COMPONENT(DictionaryPanl)
public:
    engine::Handle<engine::Text> word;
    engine::Handle<engine::GameObject> content;
    // A part-of-speech block (`wordtype`), copied for each part.
    engine::Handle<engine::GameObject> wordtran;
    engine::Handle<engine::ScrollRect> scr;
    engine::Handle<engine::Button> closeBtn;

    static inline std::string str;
    static inline std::vector<int> alist;

    // Seconds the scroll view waits for the pop-in before it takes drags.
    static constexpr double kScrollDelay = 0.3;

    void fields(engine::Fields& f) override {
        tanchuang::fields(f);
        f("word", word)("content", content)("wordtran", wordtran)("scr", scr)("closeBtn", closeBtn);
    }
    void Start() override;

    static void Open(const std::string& word, const std::vector<int>& hidden);

    void guan();
    void tyback() override { guan(); }
    void callback() override;

private:
    engine::Task enableScroll();
};
