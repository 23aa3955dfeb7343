#pragma once
// Lifts one bottom element above the banner, once per screen, when ShareClass::bottomUp is
// raised, and puts it back on ShareClass::bottomDown. How it makes room depends on its type:
// moving, shrinking about its top, sharing the room above the banner with two others, or handing
// the scale to the theme home's word tree.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

enum class AdjustType {
    OnlyPos = 0,
    ScaleAffectPos = 1,
    ScaleAffectPos_Tree = 2,
    ScalePosIndependent = 3,
    OnlyScale = 4,
    ScaleAffectPosWithIndex = 5,
};

// In templates by name ("ScalePosIndependent") or number.
void to_json(nlohmann::json& j, const AdjustType& v);
void from_json(const nlohmann::json& j, AdjustType& v);

class BtnInBottomAdjust : public engine::Component {
    ORVANTA_COMPONENT(BtnInBottomAdjust)
public:
    AdjustType adjustType = AdjustType::OnlyPos;
    engine::Handle<engine::GameObject> adjustRect;  // null: this object
    float referPosY = 180;                          // banners up to this height change nothing
    float defaultPosY = 180;                        // where BtnDown puts the element
    float maxPosY = -1;                             // a cap on the lift; -1: none
    float scaleStartOffsetY = -1;
    int scalePosIndex = -1;  // the slot among three (type 3) or the role (type 5)
    float scaleRatio = -1;   // factor on the excess (type 5); -1: none
    bool hasAdjust = false;

    void fields(engine::Fields& f) override;
    void Awake() override;

    void BtnUp();
    void BtnDown();

private:
    engine::RectTransform& target();
    // Types 3 and 4: the room above the banner below the screen's top part, and the room it needs.
    static float room(float banner);
    static float roomNeeded();
    void moveUp(float banner);

    engine::Subscription up_, down_;
};
