#include "engine/ui/RegisterComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
    registry.add<Canvas>();
    registry.add<CanvasGroup>();
    registry.add<Button>();
    registry.add<HorizontalLayoutGroup>();
    registry.add<VerticalLayoutGroup>();
    registry.add<GridLayoutGroup>();
    registry.add<ContentSizeFitter>();
}

}  // namespace engine
