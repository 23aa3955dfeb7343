#pragma once
// The choosers' shared pieces: one selection frame shown among several, and a row of buttons
// where button i picks choice i.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class ChooserFrames {
public:
    static void ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& frames, int shown);
    static std::vector<engine::Subscription> Bind(const std::vector<engine::Handle<engine::Button>>& buttons,
                                                  const std::function<void(int)>& pick);
};
