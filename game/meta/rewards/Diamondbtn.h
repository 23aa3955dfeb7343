#pragma once
// The look of the free-coins button: white while a video may be watched, grey during the
// cool-down; its sparkle shows only while it is enabled and no panel covers the screen.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Types.h"
#include "engine/ui/Image.h"
#include "game/core/ui/widgets/buttonevent.h"

class Diamondbtn : public buttonevent {
    ORVANTA_COMPONENT(Diamondbtn)
public:
    engine::Handle<engine::Image> panl;
    // White, the cool-down's grey, and a darker grey.
    std::vector<engine::Color> c = {engine::Color::white(), engine::Color::rgba8(200, 200, 200),
                                    engine::Color::rgba8(150, 150, 150)};
    engine::Handle<engine::GameObject> lizi;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    void setEnable(bool enabled);
    bool enabled() const { return enable_; }

private:
    void showSparkle();
    engine::Color colour(size_t i) const { return i < c.size() ? c[i] : engine::Color::white(); }

    bool enable_ = true;
    bool overlayShown_ = false;
    engine::Subscription overlay_;
};
