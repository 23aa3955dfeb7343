/*
 * Runs one panel in several views, picked by a static number that open() sets before the panel is
 * loaded. Start binds the buttons and popPanl fills in the view. A button notes in backtype what
 * has to follow and then closes; callback acts on it once the panel is hidden, because signing in
 * can open this panel again in another view. Signing out is the exception: it happens at the
 * click, and only the button's placement waits.
 */
#include "game/meta/cloud/FbSavepanl.h"

#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/cloud/Myfb.h"
#include "game/meta/cloud/PanelTexts.h"

using PanelTexts::Text;
using PanelTexts::Upper;

engine::GameObject* FbSavepanl::open(int t) {
    // Must be set before the load, since popPanl reads it when the new panel starts.
    type = t;
    return SkinnedLoads::Open(PanelOpen::FbSavepanl);
}

void FbSavepanl::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("title", title)("SaveContent", SaveContent)("savebtnText", savebtnText)("saveobj", saveobj)(
        "sinOutobj", sinOutobj)("saveBtn", saveBtn)("quitBtn", quitBtn)("closeBtn", closeBtn);
}

void FbSavepanl::Start() {
    PanelTexts::Bind(clicks_, saveBtn, [this] { Savebtn(); });
    PanelTexts::Bind(clicks_, quitBtn, [this] { quitFb(); });
    PanelTexts::Bind(clicks_, closeBtn, [this] { guanbtn(); });
    popPanl();
}

void FbSavepanl::popPanl() {
    backtype = 0;
    // English has its own wording for signing in; the other languages reuse the "Data Save" text,
    // both on the offer's button and in the title of the saved view.
    const bool english = ShareClass::languageNow() == 0;
    const std::string signIn = english ? std::string("Sign in") : Text("Data Save");
    if (saveobj) saveobj->SetActive(type != -1);
    if (sinOutobj) sinOutobj->SetActive(type == -1);
    switch (type) {
        case -1:
            PanelTexts::Set(title, Upper(Text("SaveOut")));
            break;
        case 0:
            PanelTexts::Set(title, Upper(Text("Data Save")));
            PanelTexts::Set(SaveContent, Text("SaveContent"));
            PanelTexts::Set(savebtnText, signIn);
            break;
        case 1:
            PanelTexts::Set(title, Upper(signIn));
            PanelTexts::Set(SaveContent, Text("SaveSuccess"));
            PanelTexts::Set(savebtnText, Text("OK"));
            ShareClass::fbbtnPosition();
            break;
        // Any number other than -1, 0 and 1 lands in the failure view; Myfb passes 2.
        default:
            PanelTexts::Set(title, Upper(Text("Fail")));
            PanelTexts::Set(SaveContent, Text("FailContent"));
            PanelTexts::Set(savebtnText, Text("Connect"));
            break;
    }
}

void FbSavepanl::close() {
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void FbSavepanl::Savebtn() {
    // In the saved view the button is a plain OK, so backtype stays 0 and closing does not start
    // another sign-in.
    if (type != 1) backtype = 1;
    close();
}

void FbSavepanl::quitFb() {
    backtype = 2;
    // Logging out deletes the stored user id, which has to be gone before callback re-places the
    // social button, as Fbbtn::place hides that button while an id is stored.
    if (Myfb::single) Myfb::single->Logout();
    close();
}

void FbSavepanl::guanbtn() {
    backtype = 0;
    close();
}

void FbSavepanl::callback() {
    PanelTexts::HideOverlayUnlessCovered(*this);
    gameObject().SetActive(false);
    if (backtype == 2) ShareClass::fbbtnPosition();
    if (backtype == 1 && Myfb::single) Myfb::single->Login();
}
