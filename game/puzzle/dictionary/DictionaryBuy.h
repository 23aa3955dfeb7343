#pragma once
// The offer of a word's meaning ("DictionaryBuy"): the word with its hidden letters masked, the
// price (growing with the hidden letters) or a free definition won on the lucky wheel when every
// letter is shown. Buying unlocks the meaning for good and closes into the meaning popup; too few
// coins close into the coin shop.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class DictionaryBuy : public tanchuang {
    ORVANTA_COMPONENT(DictionaryBuy)
public:
    // One per skin: the price label and the free-definition label.
    std::vector<engine::Handle<engine::Text>> coin, luck;
    engine::Handle<engine::Text> titleMsg;
    engine::Handle<engine::Button> buyBtn, closeBtn;
    bool type = false;  // the word has hidden letters
    int backtype = 0;   // after closing: 0 nothing, 1 the meaning popup, 2 the coin shop
    int cost = 0;

    static inline std::string word;
    // The hidden letter positions of the last offer.
    static inline std::vector<int> finishnum;

    void fields(engine::Fields& f) override;
    void Start() override;

    // `hidden` are the word's letter positions still empty on the grid (none shown: an empty
    // list). Without a list the look-up is the definition tutorial's, and free.
    static void Open(const std::string& word, const std::optional<std::vector<int>>& hidden);
    static std::string GetTitleMsg(const std::string& word, const std::vector<int>& hidden);

    void buy();
    void guan(int n);
    void tyback() override { guan(0); }
    void callback() override;

private:
    // Free definitions in store when the offer opened.
    int freeDefinitions_ = 0;
};
