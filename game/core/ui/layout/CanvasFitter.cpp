/*
 * Awake stores the match for this screen size even when the object has no Canvas, otherwise also
 * refits that canvas; Start then launches the wait for the banner.
 */
#include "game/core/ui/layout/CanvasFitter.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/core/ui/layout/BannerLift.h"
#include "game/core/ui/layout/GameCanvasMatch.h"

namespace quelt::utils {

void CanvasFitter::Awake() {
    CanvasWidthOrHeightValue = GameCanvasMatch::MatchFor(engine().screenSize());
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
        canvas->matchWidthOrHeight = CanvasWidthOrHeightValue;
        canvas->fit();
    }
}

void CanvasFitter::Start() { StartCoroutine(banner_lift::waitForBanner()); }

}  // namespace quelt::utils
