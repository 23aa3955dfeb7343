#pragma once
// The one-time invitation to the daily challenge, opened by the board's level-start chain once
// the challenge is unlocked: Go leads to the calendar at once, the close button and the back
// key close it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/ui/tanchuang.h"

class DailyOpen : public tanchuang {
    ORVANTA_COMPONENT(DailyOpen)
public:
    engine::Handle<engine::Button> goButton, closeButton;

    void fields(engine::Fields& f) override {
        tanchuang::fields(f);
        f("goButton", goButton)("closeButton", closeButton);
    }
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override { clicks_.clear(); }

    // Opens the panel and marks the invitation as seen; null when it could not open.
    static engine::GameObject* Open();
    void Gobtn();
    void guanbtn();
    void tyback() override { guanbtn(); }
    void callback() override;

private:
    std::vector<engine::Subscription> clicks_;
    bool going_ = false;
};
