/*
 * Collects lines in a static list, so those logged before the panel exists appear once Awake shows
 * the list. Gaevent refreshes the panel of the instance in single.
 */
#include "game/core/devtools/testEvent.h"

#include "game/core/state/ShareClass.h"

void testEvent::Awake() {
    if (!ShareClass::TestMode) {
        setEnabled(false);
        if (panel) panel->gameObject().SetActive(false);
        return;
    }
    single = engine::Handle<testEvent>(this);
    if (panel) panel->Show(strlist);
}

void testEvent::OnDestroy() {
    // Another instance may have taken single over since; its handle must stay.
    if (single.get() == this) single.reset();
}

void testEvent::Gaevent(std::string_view str) {
    if (!ShareClass::TestMode) return;
    strlist.emplace_back(str);
    if (auto* log = single.get(); log && log->panel) log->panel->Show(strlist);
}
