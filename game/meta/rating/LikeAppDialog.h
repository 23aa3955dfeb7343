#pragma once
// The question "Do you enjoy the game?": Yes leads to the rating request, No closes. Nothing in
// the game opens it by itself; its template is there for a caller that asks first.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/ui/tanchuang.h"

class LikeAppDialog : public tanchuang {
    ORVANTA_COMPONENT(LikeAppDialog)
public:
    engine::Handle<engine::Button> yesBtn, noBtn;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void tyback() override { NO(); }
    void callback() override;

    void Yes();
    void NO();

private:
    std::vector<engine::Subscription> clicks_;
    bool answered_ = false;
};
