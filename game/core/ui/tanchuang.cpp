/*
 * Opens panels from templates, tracks the enabled ones on one static stack and animates their
 * opening and closing. CreatPanelForName leaves the template name in creating; enabling the copy
 * runs OnEnable, which pushes an entry that takes the name. Disabling a panel removes its entry
 * and, with clearflag, destroys its object. backAction cuts input, shrinks the panel and ends in
 * callback, so a closing panel stays on the stack until something disables it.
 */
#include "game/core/ui/tanchuang.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/layout/BannerLift.h"
#include "game/core/ui/layout/GameCanvasMatch.h"

namespace {
constexpr std::string_view kTag = "tanchuang";
constexpr double kCloseSeconds = 0.3;
constexpr float kBannerGap = 20;

// The name the panel being made carries onto the stack, taken by the first panel that opens.
std::optional<std::string> creating;
}  // namespace

// Matched against the object's name, hence the "(Clone)" ending; a template name alone would not
// match.
const std::vector<std::string_view> tanchuang::specialDialogList{
    "Theme_Setting(Clone)", "Theme_Setting_New(Clone)", "Theme_Shangc(Clone)"};

void tanchuang::fields(engine::Fields& f) {
    f("oldThemeObjs", oldThemeObjs)("newThemeObjs", newThemeObjs)("clearflag", clearflag);
}

void tanchuang::OnEnable() {
    if (closing_) {
        // A scene panel shown again after it closed.
        closing_ = false;
        // Restores the flags saved when closing began. Clearing closing_ is what lets backAction
        // work again.
        setTakesInput(true);
    }
    nowPopup(this);
    ThemeManager::ChangeItemStates(oldThemeObjs, newThemeObjs);
}

void tanchuang::OnDisable() {
    // Removing the entry here means a panel enabled again goes back on top rather than to its old
    // place.
    std::erase_if(nowList, [this](const Entry& e) { return !e.panel || e.panel.get() == this; });
    if (clearflag) engine::Destroy(&gameObject());
}

void tanchuang::prune() {
    // A handle reads as null once its panel is gone. The stack queries prune first, so they
    // neither return nor count dead panels.
    std::erase_if(nowList, [](const Entry& e) { return !e.panel; });
}

void tanchuang::nowPopup(tanchuang* panel) {
    if (!panel) return;
    prune();
    if (std::ranges::any_of(nowList, [panel](const Entry& e) { return e.panel.get() == panel; })) return;
    std::string name;
    // Taking the name empties creating, so a second panel enabled during the same creation gets an
    // empty name.
    if (creating) name = std::move(*std::exchange(creating, std::nullopt));
    nowList.push_back({engine::Handle<tanchuang>(panel), std::move(name)});
}

tanchuang* tanchuang::nowPopup() {
    prune();
    return nowList.empty() ? nullptr : nowList.back().panel.get();
}

std::optional<std::string> tanchuang::tcName() {
    prune();
    // Unnamed scene panels are skipped, so this can name a panel below the one nowPopup returns.
    for (auto it = nowList.rbegin(); it != nowList.rend(); ++it)
        if (!it->name.empty()) return it->name;
    return std::nullopt;
}

tanchuang* tanchuang::getfotName(std::string_view name) {
    prune();
    // An empty name matches the lowest panel that was opened without a template name.
    for (auto& e : nowList)
        if (e.name == name) return e.panel.get();
    return nullptr;
}

bool tanchuang::ishaveNowPopup() {
    return GetCurrentDialogCount() > 0;
}

int tanchuang::GetCurrentDialogCount() {
    prune();
    return int(nowList.size());
}

engine::GameObject* tanchuang::CreatPanelForName(std::string_view name, float delay, bool appaction) {
    // The overlay blocks all input, so it is shown only once there is a panel to show on it.
    auto tpl = PreLoading::instance().gettranForname(name);
    if (!tpl) {
        engine::Log::error(kTag, "no panel template '" + std::string(name) + "'; nothing opens");
        return nullptr;
    }
    engine::GameObject* overlay = ShareClass::zhepanl.get();
    if (!overlay) {
        engine::Log::error(kTag, "the scene has no overlay to open '" + std::string(name) + "' on");
        return nullptr;
    }
    ShareClass::zhepanlset(true);
    // Set before Instantiate, because an active template may enable its panel inside that call; an
    // inactive one takes the name at SetActive.
    creating = std::string(name);
    engine::GameObject* copy = overlay->engine().Instantiate(*tpl, overlay);
    // Must come before appearAction, whose banner fit shifts the panel from this position.
    copy->rectTransform().setLocalPosition({0, 0});
    if (appaction) {
        appearAction(copy->rectTransform(), delay);
    } else {
        copy->rectTransform().localScale = {1, 1};
    }
    // Templates opened without the pop-in may be stored inactive.
    copy->SetActive(true);
    // Drops a name that no panel took, so that an unrelated panel enabled later cannot inherit it.
    creating.reset();
    return copy;
}

void tanchuang::appearAction(engine::RectTransform& tran, float delay) {
    // Called just once, since it also moves the panel. With r = 1 the scale runs to 1.085, 0.9925
    // and 1, in 0.65 seconds after the delay.
    const float r = GetDialogRatio(tran);
    tran.localScale = {0.001f, 0.001f};
    tran.gameObject().engine().tweens().play(engine::Tween::Sequence()
                                                 .Append(engine::tweenScale(tran, r * 1.085f, 0.2))
                                                 .Append(engine::tweenScale(tran, r * 0.9925f, 0.25))
                                                 .Append(engine::tweenScale(tran, r, 0.2))
                                                 .SetDelay(delay)
                                                 .SetTarget(&tran, tran.gameObject().life()));
}

float tanchuang::GetDialogRatio(engine::RectTransform& tran) {
    const auto& ads = *GameServices::current().ads;
    if (std::ranges::find(specialDialogList, tran.gameObject().name()) == specialDialogList.end() ||
        !ads.AdExists() || !ads.IsBannerLoaded() || PrefKeys::hsales.GetInt() != 0)
        return 1;
    const float h = tran.size().y;
    const float H = GameCanvasMatch::canvasSize_y;
    if (!(h > 0 && H > 0)) return 1;
    const float b = ads.UIBannerAdHeight();
    // The height of the panel's lower edge above the canvas bottom, for a centred panel: 1600 high
    // on 1920 at y 0 gives 160.
    const float c = tran.anchoredPosition.y + (H - h) * 0.5f;
    if (b <= c) return 1;
    // A banner of 250 over that 160 gives an overlap of 110. The panel moves up 55 and scales to
    // 0.931, or 1490 high, so its lower edge lands at 270 and its top stays put.
    const float overlap = b - c + kBannerGap;
    tran.anchoredPosition.y += overlap * 0.5f;
    return banner_lift::clampScale(1 - overlap / h);
}

void tanchuang::setTakesInput(bool takes) {
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!takes) {
        if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
        // Saved before they are cleared. A second call with false would save the cleared flags,
        // which the closing_ check in backAction prevents.
        groupInteractable_ = group->interactable;
        groupBlocks_ = group->blocksRaycasts;
        // Touches fall through to the overlay below, which takes them and does nothing.
        group->interactable = false;
        group->blocksRaycasts = false;
    } else if (group) {
        group->interactable = groupInteractable_;
        group->blocksRaycasts = groupBlocks_;
    }
}

void tanchuang::backAction(engine::RectTransform& tran, float delay) {
    if (closing_) return;
    closing_ = true;
    setTakesInput(false);
    // The panel may be destroyed during the delay or the animation; the handle then reads as null
    // and callback is skipped.
    engine::Handle<tanchuang> self(this);
    engine().tweens().play(engine::tweenScale(tran, 0.f, kCloseSeconds).SetDelay(delay).OnComplete([self] {
        if (self) self->callback();
    }));
}
