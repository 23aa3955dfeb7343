#pragma once
// The board's shake of a word: ten units left and right, twice, then back where it was.
#include <functional>

#include "engine/core/RectTransform.h"

class ShakeTweenAction {
public:
    static void shake(engine::RectTransform& tran, std::function<void()> finishAction);
};
