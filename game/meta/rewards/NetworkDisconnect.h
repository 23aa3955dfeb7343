#pragma once
// "NetworkDisconnect": the gift code could not be sent because the device has no network.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/ui/tanchuang.h"

class NetworkDisconnect : public tanchuang {
    ORVANTA_COMPONENT(NetworkDisconnect)
public:
    engine::Handle<engine::Button> closeBtn, continueBtn;

    static engine::GameObject* Open();

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override { clicks_.clear(); }
    void tyback() override { guan(); }
    void callback() override;

    void guan();
    void continuePurchase() { guan(); }

private:
    std::vector<engine::Subscription> clicks_;
};
