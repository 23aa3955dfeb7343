#pragma once
// Base of every panel of the game. A panel is opened by its template name under the scene's modal
// overlay (ShareClass::zhepanl), pops in and stands on the popup stack while it is enabled; the
// back key goes to the top panel's tyback; closing shrinks it to nothing in 0.3 seconds and then
// runs its callback, which as a rule hides the overlay (and with it every panel under it) and
// opens what comes next. A closing panel takes no more input and cannot close twice.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

class tanchuang : public engine::Component {
    ORVANTA_COMPONENT(tanchuang)
public:
    // The default-skin and "_New"-skin variants of parts of the panel.
    std::vector<engine::Handle<engine::GameObject>> oldThemeObjs, newThemeObjs;
    // Destroy the panel's object once it is disabled; panels that are part of a scene clear it.
    bool clearflag = true;

    void fields(engine::Fields& f) override;

    // The back key while this panel is on top.
    virtual void tyback() {}
    // Runs when the close animation ends.
    virtual void callback() {}

    void OnEnable() override;
    void OnDisable() override;

    // The close animation of `tran` (as a rule the panel itself), after `delay` seconds, then
    // callback. From the first call on, the panel takes no input; later calls do nothing.
    void backAction(engine::RectTransform& tran, float delay);
    void backAction(float delay = 0) { backAction(rectTransform(), delay); }
    bool closing() const { return closing_; }

    struct Entry {
        engine::Handle<tanchuang> panel;
        std::string name;  // the template it was opened by; empty for a panel of the scene
    };
    // The popup stack, top last.
    static inline std::vector<Entry> nowList;
    // Instance names of the panels fitted above the banner.
    static const std::vector<std::string_view> specialDialogList;

    // Opens the template `name` (already suffixed for the skin by the caller) under the overlay.
    // Null, with nothing shown, when the template or the overlay is missing.
    static engine::GameObject* CreatPanelForName(std::string_view name, float delay, bool appaction);
    // Pushes the panel on the stack (once; a panel already on it stays where it is).
    static void nowPopup(tanchuang* panel);
    // The top panel, or null.
    static tanchuang* nowPopup();
    // The template name of the newest entry that has one.
    static std::optional<std::string> tcName();
    // The open panel whose entry carries `name`, the first from the bottom; null when none.
    static tanchuang* getfotName(std::string_view name);
    static bool ishaveNowPopup();
    static int GetCurrentDialogCount();
    // The pop-in: from nothing to the banner fit, overshooting a little, after `delay` seconds.
    static void appearAction(engine::RectTransform& tran, float delay);
    // The scale that keeps a fitted panel 20 units above a loaded banner (and moves it up by
    // half the overlap); 1 for every other panel.
    static float GetDialogRatio(engine::RectTransform& tran);

private:
    static void prune();
    void setTakesInput(bool takes);

    bool closing_ = false;
    // The panel's canvas group flags before it began closing.
    bool groupInteractable_ = true, groupBlocks_ = true;
};
