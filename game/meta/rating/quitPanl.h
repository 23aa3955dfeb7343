#pragma once
// The quit question "quit" of the home screens' back key. Every change is already stored, so
// quitting needs no save step.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/ui/tanchuang.h"

class quitPanl : public tanchuang {
    ORVANTA_COMPONENT(quitPanl)
public:
    engine::Handle<engine::Button> yesBtn, noBtn;

    static inline engine::Handle<quitPanl> tran;

    static engine::GameObject* open();

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void tyback() override { NO(); }
    void callback() override;

    void Yes();
    void NO();

private:
    std::vector<engine::Subscription> clicks_;
};
