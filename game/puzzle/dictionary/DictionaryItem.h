#pragma once
// One page of the level's dictionary: its word, and the meaning once unlocked, else the purchase
// text and button.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class DictionaryItem : public engine::Component {
    ORVANTA_COMPONENT(DictionaryItem)
public:
    engine::Handle<engine::Text> word;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> wordtran;
    engine::Handle<engine::ScrollRect> scr;
    engine::Handle<engine::GameObject> scrollBar;  // may be none
    engine::Handle<engine::GameObject> purchaseText;
    // One per skin.
    std::vector<engine::Handle<engine::GameObject>> purchaseBtn;
    std::string finishword;
    // The page's place in the pager, set by the pager.
    int index = 0;

    static constexpr int kPrice = 20;

    void fields(engine::Fields& f) override {
        f("word", word)("content", content)("wordtran", wordtran)("scr", scr)("scrollBar", scrollBar)(
            "purchaseText", purchaseText)("purchaseBtn", purchaseBtn);
    }
    void OnEnable() override;
    void Start() override;

    void Purchase();
    bool unlocked() const { return unlocked_; }

private:
    void hidePurchase();
    engine::Task showMeaning(double delay);
    bool unlocked_ = false;
};
