/*
 * Awake binds BtnUp and BtnDown to the two ShareClass events. BtnUp reads the current banner
 * height and, if it exceeds referPosY, applies the rule of adjustType once. BtnDown sets fixed
 * values instead of undoing the sums. Each scale computed here passes through clampScale, so it
 * stays between 0.1 and 1.
 */
#include "game/core/ui/layout/BtnInBottomAdjust.h"

#include <utility>

#include "engine/ui/EnumJson.h"

#include "game/GameServices.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/layout/BannerLift.h"
#include "game/core/ui/layout/GameCanvasMatch.h"
#include "game/puzzle/map/Theme_start.h"

using banner_lift::clampScale;

namespace {
constexpr std::pair<AdjustType, const char*> kAdjustNames[] = {
    {AdjustType::OnlyPos, "OnlyPos"},
    {AdjustType::ScaleAffectPos, "ScaleAffectPos"},
    {AdjustType::ScaleAffectPos_Tree, "ScaleAffectPos_Tree"},
    {AdjustType::ScalePosIndependent, "ScalePosIndependent"},
    {AdjustType::OnlyScale, "OnlyScale"},
    {AdjustType::ScaleAffectPosWithIndex, "ScaleAffectPosWithIndex"},
};
}  // namespace

void to_json(nlohmann::json& j, const AdjustType& v) {
    engine::enumToJson(j, v, kAdjustNames);
}
void from_json(const nlohmann::json& j, AdjustType& v) {
    engine::enumFromJson(j, v, kAdjustNames);
}

void BtnInBottomAdjust::fields(engine::Fields& f) {
    f("adjustType", adjustType)("adjustRect", adjustRect)("referPosY", referPosY)("defaultPosY", defaultPosY)(
        "maxPosY", maxPosY)("scaleStartOffsetY", scaleStartOffsetY)("scalePosIndex", scalePosIndex)(
        "scaleRatio", scaleRatio);
}

void BtnInBottomAdjust::Awake() {
    up_ = engine::Subscription(ShareClass::bottomUp, [this] { BtnUp(); });
    down_ = engine::Subscription(ShareClass::bottomDown, [this] { BtnDown(); });
}

engine::RectTransform& BtnInBottomAdjust::target() {
    return adjustRect ? adjustRect->rectTransform() : rectTransform();
}

float BtnInBottomAdjust::room(float banner) {
    return GameCanvasMatch::canvasSize_y - (ThemeManager::themeIndex == 1 ? 1120.f : 1140.f) - banner;
}

float BtnInBottomAdjust::roomNeeded() {
    return ThemeManager::themeIndex == 1 ? 620.f : 600.f;
}

void BtnInBottomAdjust::moveUp(float banner) {
    // With referPosY 180, a banner of 250 lifts by 70; a maxPosY of 220 cuts that to 40.
    bool capped = maxPosY != -1 && banner >= maxPosY;
    target().anchoredPosition.y += (capped ? maxPosY : banner) - referPosY;
}

void BtnInBottomAdjust::BtnUp() {
    const float b = GameServices::current().ads->UIBannerAdHeight();
    // A banner that is too low leaves hasAdjust unset, so a later event can still lift the
    // element.
    if (hasAdjust || b <= referPosY) return;
    engine::RectTransform& r = target();
    switch (adjustType) {
        case AdjustType::OnlyPos:
            moveUp(b);
            break;
        case AdjustType::ScaleAffectPos:
        case AdjustType::ScaleAffectPos_Tree: {
            // With banner 250, referPosY 180 and scaleStartOffsetY 20, e is 50. An element 500
            // high scales to 0.9 and moves up 25, which keeps the top of a centred element in
            // place. A zero height ends at the 0.1 floor.
            float e = b - referPosY - scaleStartOffsetY;
            if (e <= 0) break;
            float s = clampScale(1 - e / r.size().y);
            r.anchoredPosition.y += e / 2;
            if (adjustType == AdjustType::ScaleAffectPos)
                r.localScale = {s, s};
            else
                Theme_start::SetTreeScale(s);
            break;
        }
        case AdjustType::ScalePosIndependent: {
            float space = room(b);
            if (space >= roomNeeded()) {
                moveUp(b);
                break;
            }
            // Three slots of 200 share the room. On a 1920 canvas outside theme 1, a banner of 250
            // leaves 530, so s is 0.883 and a slot is 176.7 high. Slot 1 then sits at 250 + 176.7
            // + 88.3 = 515; s * 100 is the half slot that centres it.
            float s = clampScale(space / 3 / 200);
            float t = s * 200;
            r.localScale = {s, s};
            r.anchoredPosition.y = b + t * float(scalePosIndex) + s * 100;
            break;
        }
        case AdjustType::OnlyScale: {
            float space = room(b);
            if (space >= roomNeeded()) {
                moveUp(b);
                break;
            }
            // The same split with 10 units held back; the position stays as it was.
            float s = clampScale((space - 10) / 3 / 200);
            r.localScale = {s, s};
            break;
        }
        case AdjustType::ScaleAffectPosWithIndex: {
            float d = b - referPosY;
            float x = scaleRatio != -1 ? d * scaleRatio : d;
            if (x <= scaleStartOffsetY) break;
            float e = x - scaleStartOffsetY;
            // With d 70, scaleRatio 0.5 and scaleStartOffsetY 10, e is 25: index 0 rises by 57.5,
            // the others by 12.5.
            r.anchoredPosition.y += scalePosIndex != 0 ? e / 2 : d - e / 2;
            break;
        }
    }
    // Also reached when a case breaks early without moving anything, so that counts as the one
    // adjustment.
    hasAdjust = true;
}

void BtnInBottomAdjust::BtnDown() {
    if (!hasAdjust) return;
    engine::RectTransform& r = target();
    r.anchoredPosition.y = defaultPosY;
    if (adjustType != AdjustType::OnlyPos) r.localScale = {1, 1};
}
