/*
 * Adds ten component types to the registry it is given and keeps no state of its own; a further
 * type needs its header included here and an add call of its own.
 */
#include "engine/ui/RegisterComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
    registry.add<Canvas>();
    registry.add<CanvasGroup>();
    registry.add<Image>();
    registry.add<Text>();
    registry.add<Mask>();
    registry.add<RectMask2D>();
    registry.add<LineRenderer>();
    registry.add<ParticleSystem>();
    registry.add<Shadow>();
    registry.add<Outline>();
}

}  // namespace engine
