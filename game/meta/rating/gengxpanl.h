#pragma once
// The update reminder "gengxPanl" of the home popup chain: opens in as many runs as the
// configuration asks for the installed version; from 100 on it cannot be closed (forced update).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class gengxpanl : public tanchuang {
    ORVANTA_COMPONENT(gengxpanl)
public:
    static constexpr int kForcedTimes = 100;

    engine::Handle<engine::Text> title, content, buttonText;
    engine::Handle<engine::Button> updateBtn, closeBtn;

    // 0 not opened in this run, 2 open, -1 closed for the rest of the run.
    static inline int flag = 0;

    // The home chain's link: true when the reminder opened.
    static bool gxts();

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void tyback() override { guan(); }
    void callback() override;

    void getorUpdate();
    void guan();

private:
    bool closable() const { return closeBtn && closeBtn->gameObject().activeSelf(); }

    std::vector<engine::Subscription> clicks_;
};
