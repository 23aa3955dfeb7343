/*
 * Combines a widget's own switch with the state of its canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::effectOn(gameObject()).interactable;
}

}  // namespace engine
