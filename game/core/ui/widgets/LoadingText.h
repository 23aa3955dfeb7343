#pragma once
// "Loading ..." in the current language.
#include "engine/core/Component.h"

class LoadingText : public engine::Component {
    ORVANTA_COMPONENT(LoadingText)
public:
    void Start() override;
};
