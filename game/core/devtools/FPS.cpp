/*
 * Keeps the latest frame times and rewrites the object's text from them on each frame. Awake makes
 * sure that there is a Text and lays it out; Update feeds the window and remembers the last slow
 * frame, and Line turns both into the string.
 */
#include "game/core/devtools/FPS.h"

#include <cmath>
#include <numeric>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace Quelt::Utils {

void FPS::Awake() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!text) text = gameObject().AddComponent<engine::Text>();
    text->color = {1, 0.92f, 0.016f, 1};
    text->raycastTarget = false;
    auto& r = rectTransform();
    const float height = engine().screenSize().y / 50;
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {0, height};
    text->fontSize = int(std::lround(height));
}

std::string FPS::Line(const std::deque<float>& frameTimes, float slowRate, bool showSlow) {
    const float sum = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.f);
    // The mean over the frames kept so far, so the first second reads right too.
    std::string line = std::to_string(sum > 0 ? int(std::lround(float(frameTimes.size()) / sum)) : 0);
    if (showSlow) line += " Low FPS: " + std::to_string(int(std::lround(slowRate)));
    return line;
}

void FPS::Update() {
    const float dt = engine().time().unscaledDeltaTime;
    const double now = engine().time().unscaledTime;
    if (dt <= 0) return;
    times_.push_back(dt);
    if (times_.size() > kFrames) times_.pop_front();
    // Above 0.02 s means below 50 frames a second; a frame of 0.04 s shows "Low FPS: 25".
    if (dt > kSlowFrame) {
        slowRate_ = 1 / dt;
        slowUntil_ = now + 1;
    }
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->text = Line(times_, slowRate_, now < slowUntil_);
}

}  // namespace Quelt::Utils
