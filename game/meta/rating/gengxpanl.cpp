/*
 * Decides whether the reminder is due, fills it from the configuration and hands control on when
 * it closes. The static flag carries the state from one panel instance to the next: gxts moves it
 * from 0 to 2, and callback sets it to -1 before the home chain goes on after this link.
 */
#include "game/meta/rating/gengxpanl.h"

#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"

namespace {
constexpr std::string_view kLink = "update reminder";
}

bool gengxpanl::gxts() {
    if (flag == 0) {
        const int times = NewCelue::single ? NewCelue::single->getRemindTimes() : 0;
        // With times at 3, stored counts 0, 1 and 2 open the reminder and 3 does not. The count
        // rises in Start, not here.
        if (times > 0 && PrefKeys::remindCountVersion3_0.GetInt() < times) {
            flag = 2;
            return SkinnedLoads::Open(PanelOpen::gengxPanl) != nullptr;
        }
        return false;
    }
    // With flag at 2 the count is not looked at again; at -1 the chain gets false and moves on.
    if (flag > 0) return SkinnedLoads::Open(PanelOpen::gengxPanl) != nullptr;
    return false;
}

void gengxpanl::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("title", title)("content", content)("buttonText", buttonText)("updateBtn", updateBtn)("closeBtn",
                                                                                            closeBtn);
}

void gengxpanl::Start() {
    PrefKeys::remindCountVersion3_0.SetInt(PrefKeys::remindCountVersion3_0.GetInt() + 1);
    if (NewCelue::single) {
        auto [heading, text, label] = NewCelue::single->getUpdateContent();
        if (title) title->text = heading;
        if (content) content->text = text;
        if (buttonText) buttonText->text = label;
        // The hidden button is what makes closable() false, and that keeps update, close and back
        // from closing a forced reminder.
        if (closeBtn && NewCelue::single->getRemindTimes() >= kForcedTimes)
            closeBtn->gameObject().SetActive(false);
    }
    if (updateBtn) clicks_.emplace_back(updateBtn->onClick, [this] { getorUpdate(); });
    if (closeBtn) clicks_.emplace_back(closeBtn->onClick, [this] { guan(); });
}

void gengxpanl::getorUpdate() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    if (flag == 2) ShareClass::rate();
    // A forced reminder stays open after the store page.
    if (closable()) callback();
}

void gengxpanl::guan() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    if (closable()) backAction();
}

void gengxpanl::callback() {
    // Lets the home chain be resumed once only, even if the callback comes again.
    if (flag == -1) return;
    ShareClass::zhepanlset(false);
    gameObject().SetActive(false);
    flag = -1;
    GameServices::current().homeChain.runAfter(kLink);
}

void gengxpanl::OnDestroy() {
    clicks_.clear();
}
