#pragma once
// The daily challenge's help: one puzzle a day, a star for each solved day, the month's chests.
// Opened from the daily board's menu; its close button and the back key close it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/ui/tanchuang.h"

class dailyHp : public tanchuang {
    ORVANTA_COMPONENT(dailyHp)
public:
    engine::Handle<engine::Button> closeButton;

    void fields(engine::Fields& f) override {
        tanchuang::fields(f);
        f("closeButton", closeButton);
    }
    void Start() override;
    void OnDestroy() override { clicks_.clear(); }

    // Opens the help; null when it could not open.
    static engine::GameObject* Open();
    void guanbtn();
    void tyback() override { guanbtn(); }
    void callback() override;

private:
    std::vector<engine::Subscription> clicks_;
};
