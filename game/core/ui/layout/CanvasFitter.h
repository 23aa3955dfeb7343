#pragma once
// The canvas of the screens other than the boards: the same match as the boards' canvas, kept for
// the process, and the same lift of the bottom elements once the banner is there.
#include "engine/core/Component.h"

namespace quelt::utils {

class CanvasFitter : public engine::Component {
    ORVANTA_COMPONENT(CanvasFitter)
public:
    // The last match a screen set; 1 (the height) before any.
    static inline float CanvasWidthOrHeightValue = 1;

    void Awake() override;
    void Start() override;
};

}  // namespace quelt::utils
