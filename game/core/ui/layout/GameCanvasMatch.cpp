/*
 * Awake fits the canvas and passes the board area to Generalfunction; Start launches the wait for
 * the banner.
 */
#include "game/core/ui/layout/GameCanvasMatch.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/core/ui/layout/BannerLift.h"
#include "game/puzzle/board/Generalfunction.h"

float GameCanvasMatch::MatchFor(engine::Vec2 screenSize) {
    // 1080x2400 is 0.45 and gives 0.25; 1080x1920 is 0.5625 and gives 1, as does a zero height.
    return screenSize.y > 0 && screenSize.x / screenSize.y <= 0.5f ? 0.25f : 1.f;
}

void GameCanvasMatch::Awake() {
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
        canvas->matchWidthOrHeight = MatchFor(engine().screenSize());
        canvas->fit();
    }
    vpanlSize.x = std::max(canvasSize_x - kBoardMargin, 1.f);
    Generalfunction::setPanV(vpanlSize);
}

void GameCanvasMatch::Start() {
    StartCoroutine(banner_lift::waitForBanner());
}
