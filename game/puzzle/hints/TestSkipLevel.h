#pragma once
// The paid skip of the current theme-board level ("TestSkiplevel"): its price is the skip
// strategy's coin price for the level; a shortfall opens the shop over it.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class TestSkipLevel : public tanchuang {
    ORVANTA_COMPONENT(TestSkipLevel)
public:
    std::vector<engine::Handle<engine::Text>> textCoin;  // one per skin
    engine::Handle<engine::Button> buyButton, closeButton;
    bool IsSkipPlay = false;

    void fields(engine::Fields& f) override;
    void Start() override;
    static bool Open();
    void OnSkipLevelClick();
    void Close();
    void tyback() override { Close(); }
    void callback() override;
};
