#include "game/puzzle/map/ListScreen.h"

#include <string>

#include "engine/Engine.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/BackKey.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/puzzle/finish/scjinbi.h"

void ListScreen::fields(engine::Fields& f) {
    f("zhepanl", zhepanl)("speobj", speobj)("content", content)("viewport", viewport)("mode", mode)(
        "title", title)("backBtn", backBtn);
}

void ListScreen::Awake() {
    if (zhepanl) ShareClass::zhepanl = zhepanl;
    // The lists come without the curtain; should a screen have closed it on the way here, it
    // opens again rather than leaving the list without input.
    if (TransitionCtrl::instance) TransitionCtrl::instance->Separat();
}

void ListScreen::Start() {
    if (scjinbi::single) scjinbi::single->gameObject().SetActive(false);
    if (backBtn) backClick_ = engine::Subscription(backBtn->onClick, [this] { back(); });
    if (mode) mode->SetActive(false);
    build();
}

void ListScreen::Update() {
    if (scjinbi::single) {
        auto& counter = scjinbi::single->gameObject();
        if (!counter.activeSelf() && !(speobj && speobj->activeSelf())) counter.SetActive(true);
    }
    // The lists have no curtain and no loading mask of their own to wait for.
    BackKey::Check({.curtain = false, .loadingMask = false}, [this] { backKey(); });
}

float ListScreen::viewportHeight() const {
    if (viewport) return viewport->rectTransform().size().y;
    return content && content->parent() ? content->parent()->rectTransform().size().y : 0;
}

void ListScreen::setContentHeight(float height) {
    if (!content) return;
    auto& rect = content->rectTransform();
    rect.sizeDelta = {rect.sizeDelta.x, height};
}

void ListScreen::scrollTo(float y) {
    if (content) content->rectTransform().anchoredPosition.y = y;
}

engine::GameObject* ListScreen::place(float y) {
    if (!mode || !content) return nullptr;
    engine::GameObject* copy = engine().Instantiate(*mode, content.get());
    if (!copy) return nullptr;
    copy->SetActive(true);
    copy->rectTransform().anchoredPosition = {0, y};
    return copy;
}

void ListScreen::load(std::string_view scene) {
    PreLoading::instance().loadScene(scene);
}
