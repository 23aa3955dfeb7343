#pragma once
// The skin picker "ChangeTheme": one frame per skin marks the choice; confirming another skin
// stores it and reloads the home screen of the player's mode in the new skin behind the curtain.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/ui/tanchuang.h"

class ChangeTheme : public tanchuang {
    ORVANTA_COMPONENT(ChangeTheme)
public:
    // Not serialised: a component's "type" names its class in templates.
    int type = 0;        // the skin selected here
    int originType = 0;  // the skin when the picker opened
    std::vector<engine::Handle<engine::GameObject>> border;
    std::vector<engine::Handle<engine::Button>> skinBtns;  // skin i selects skin i
    engine::Handle<engine::Button> confirmBtn;

    static engine::GameObject* Open();

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override { guan(); }
    void callback() override;

    void SelectTheme(int selectType);
    // Confirm: close when the skin is unchanged, else change it and reload the home.
    void guan();

private:
    std::vector<engine::Subscription> clicks_;
    bool changing_ = false;
};
