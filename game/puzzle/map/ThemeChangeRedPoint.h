#pragma once
// The red dot on the button that leads to the skin picker, shown until the player has visited
// the picker once (the settings panel stores the dismissal and raises the red-point event).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"

class ThemeChangeRedPoint : public engine::Component {
    ORVANTA_COMPONENT(ThemeChangeRedPoint)
public:
    engine::Handle<engine::Image> redPointImage;

    void fields(engine::Fields& f) override { f("redPointImage", redPointImage); }
    void Start() override;

private:
    void refresh();
    engine::Subscription redPoint_;
};
