/*
 * Shows the pressed image on pointer down unless a blocking condition holds, while pointer up
 * brings back the normal image without checking the conditions again.
 */
#include "game/core/ui/widgets/Buttonclick.h"

#include "game/core/state/ShareClass.h"

void Buttonclick::showPressed(bool pressed) {
    if (ying) ying->SetActive(pressed);
    if (normal) normal->SetActive(!pressed);
}

void Buttonclick::OnPointerDown(engine::PointerEventData&) {
    const bool overlayUp = ShareClass::zhepanl && ShareClass::zhepanl->activeInHierarchy();
    if ((overlayUp && z) || (ShareClass::Epanlf && !e) || (btn_ && !btn_->IsInteractable())) return;
    showPressed(true);
}
