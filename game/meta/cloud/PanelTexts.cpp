/*
 * Wraps text lookup, labels, button clicks and the shared overlay for the panels; empty label and
 * button handles are passed over silently.
 */
#include "game/meta/cloud/PanelTexts.h"

#include "game/core/content/LanguageService.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/WordText.h"

namespace PanelTexts {

std::string Text(std::string_view key, std::string_view fallback) {
    return Language::LanguageService::Instance().GetStringByKey(key, fallback.empty() ? key : fallback);
}

std::string Upper(std::string_view text) {
    return quelt::utils::WordText::ToUpperUtf8(text);
}

void Set(const engine::Handle<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void HideOverlayUnlessCovered(const tanchuang& panel) {
    // The panel itself may still be listed while it closes, so it is left out, as are others
    // already closing.
    for (const auto& entry : tanchuang::nowList)
        if (entry.panel && entry.panel.get() != &panel && !entry.panel->closing()) return;
    ShareClass::zhepanlset(false);
}

void Bind(std::vector<engine::Subscription>& into, const engine::Handle<engine::Button>& button,
          std::function<void()> action) {
    // The caller's vector holds the subscription. The actions capture their panel, so the vector
    // should belong to that same panel.
    if (button) into.emplace_back(button->onClick, std::move(action));
}

}  // namespace PanelTexts
