#pragma once
// The callback types of the static events and of delayed calls.
#include <functional>

using DelSendMsg = std::function<void()>;
using ActiveSet = std::function<void(bool)>;
