#include "engine/ui/RegisterComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
    registry.add<Canvas>();
    registry.add<CanvasGroup>();
    registry.add<Button>();
}

}  // namespace engine
