#pragma once
// Raises a panel's bottom edge above the banner when ShareClass::bottomUp is raised, and lowers it
// again on ShareClass::bottomDown. The banner height is the one at the panel's creation.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

class PanelBottomAdjust : public engine::Component {
    ORVANTA_COMPONENT(PanelBottomAdjust)
public:
    engine::Handle<engine::GameObject> adjustRect;  // null: this object
    float defaultOffsetMinY = 180;
    float referOffsetMinY = 180;
    float maxOffsetMinY = -1;  // -1: none
    float AdHeight = -1;
    bool hasAdjust = false;

    void fields(engine::Fields& f) override {
        f("adjustRect", adjustRect)("defaultOffsetMinY", defaultOffsetMinY)("referOffsetMinY", referOffsetMinY)(
            "maxOffsetMinY", maxOffsetMinY);
    }
    void Awake() override;

    void BtnUp();
    void BtnDown();

private:
    engine::RectTransform& target() { return adjustRect ? adjustRect->rectTransform() : rectTransform(); }
    void setBottom(float y);

    engine::Subscription up_, down_;
};
