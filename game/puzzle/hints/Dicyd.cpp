/*
 * Runs the word-meaning guide from decision to clean-up. isyd decides that it is due and blocks
 * input under an almost clear overlay, Open clears the pending flag and opens the panel, and Start
 * darkens the overlay and lifts the cells above it. The cells come from the shared `value` list,
 * which must be filled before the panel starts. Closing and destruction both go through putBack.
 */
#include "game/puzzle/hints/Dicyd.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/puzzle/board/ValueParent.h"

namespace {
constexpr engine::Color kInvisibleBlock{0, 0, 0, 0.0001f};
constexpr engine::Color kOverlay{0, 0, 0, 0.4117647f};

void overlayColour(engine::Color colour) {
    if (!ShareClass::zhepanl) return;
    if (auto* image = ShareClass::zhepanl->GetComponent<engine::Image>()) image->color = colour;
}
}  // namespace

void Dicyd::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("shou", shou);
}

// The saved key is written at the decision, not at the opening, so a panel that fails to open is
// not tried again.
bool Dicyd::isyd() {
    auto& prefs = GameContext::prefs();
    if (prefs.HasKey("havedicyd") || ShareClass::languenow != 0) return false;
    prefs.SetInt("huacipand4_3", -1);
    prefs.SetInt("havedicyd", 1);
    overlayColour(kInvisibleBlock);
    ShareClass::zhepanlset(true);
    dicing = true;
    return true;
}

void Dicyd::Open() {
    if (!dicing) return;
    // Every found word's fill asks; the first one opens it.
    dicing = false;
    if (!SkinnedLoads::Open(PanelOpen::Dicyd)) {
        // Without its panel the invisible block would hold the board for good.
        ShareClass::zhepanlset(false);
        overlayColour(kOverlay);
    }
}

void Dicyd::Start() {
    GuideLift::showText(gameObject(), "Bubble/Text", "DicYdContent");
    dicing = false;
    overlayColour(kOverlay);
    if (ShareClass::zhepanl)
        for (auto& cell : value)
            if (cell) {
                // As first children the cells draw behind the guide's own parts, so the hand stays
                // visible on top.
                lift_.lift(&cell->gameObject(), *ShareClass::zhepanl, true);
                cell->kuanforyd(true);
            }
    if (!shou) return;
    for (auto& cell : value)
        if (cell) {
            // The hand is the guide's; the cell now sits beside the guide under the overlay.
            shou->rectTransform().setPosition(cell->rectTransform().position());
            break;
        }
    hand_ = GuideLift::handPulse(*shou);
}

// Runs on closing and again on destruction; the second pass finds both lists already empty.
void Dicyd::putBack() {
    hand_.Kill();
    for (auto& cell : value)
        if (cell) cell->kuanforyd(false);
    lift_.restore();
    value.clear();
}

void Dicyd::guanbi() {
    if (closed_) return;
    closed_ = true;
    putBack();
    ShareClass::zhepanlset(false);
}

void Dicyd::OnDestroy() {
    putBack();
}
