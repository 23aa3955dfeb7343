#pragma once
// The plain values typed tweens work on; UI types with the same fields tween the same way.
#include "engine/core/Math.h"
#include "engine/render/Types.h"
