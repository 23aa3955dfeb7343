#pragma once
// On the collected-word button of the theme home: the button shows once a level is completed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class VocabulayBtnState : public engine::Component {
    ORVANTA_COMPONENT(VocabulayBtnState)
public:
    void Awake() override;
    void Start() override;
    void UpdateBtnState();

private:
    engine::Subscription changed_;
};
