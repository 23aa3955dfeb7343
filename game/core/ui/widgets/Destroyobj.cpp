/*
 * Waits `time` seconds in a coroutine, then destroys the object that holds it.
 */
#include "game/core/ui/widgets/Destroyobj.h"

#include "engine/Engine.h"

engine::Task Destroyobj::later() {
    co_await engine::WaitSeconds{time};
    engine::Destroy(&gameObject());
}
