#include "game/puzzle/map/ChooserFrames.h"

// An index outside the list, such as -1, hides all the frames.
void ChooserFrames::ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& frames, int shown) {
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i]) frames[i]->SetActive(int(i) == shown);
}

// Null buttons are skipped without shifting the rest: if button 1 is null, the others still pick 0
// and 2.
std::vector<engine::Subscription> ChooserFrames::Bind(
    const std::vector<engine::Handle<engine::Button>>& buttons, const std::function<void(int)>& pick) {
    std::vector<engine::Subscription> out;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) out.emplace_back(buttons[i]->onClick, [pick, i] { pick(int(i)); });
    return out;
}
