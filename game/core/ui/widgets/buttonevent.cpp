/*
 * Empties the five event lists by looping over their addresses.
 */
#include "game/core/ui/widgets/buttonevent.h"

void buttonevent::ClearEvent() {
    for (auto* list : {&onPointerDown, &onPointerUp, &onPointerEnter, &onPointerClick, &onPointerExit}) list->clear();
}
