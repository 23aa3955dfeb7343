#pragma once
// Small helpers the save, settings and help panels share.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class tanchuang;

namespace PanelTexts {

// The UI text of `key` in the current language; `fallback` (or the key) when it has none.
std::string Text(std::string_view key, std::string_view fallback = {});
std::string Upper(std::string_view text);
void Set(const engine::Handle<engine::Text>& label, std::string text);

// Hides the overlay after `panel` has closed, unless another panel still stands on it (a
// level-complete panel under a panel the save server's reply opened, say): hiding the overlay
// would take that panel with it.
void HideOverlayUnlessCovered(const tanchuang& panel);

// Subscribes `action` to each button's click; null buttons are skipped.
void Bind(std::vector<engine::Subscription>& into, const engine::Handle<engine::Button>& button,
          std::function<void()> action);

}  // namespace PanelTexts
