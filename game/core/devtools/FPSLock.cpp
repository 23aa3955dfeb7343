/*
 * Sets the frame rate before switching its object off, so the cap applies without test mode too.
 */
#include "game/core/devtools/FPSLock.h"

#include "engine/Engine.h"
#include "game/core/state/ShareClass.h"

void FPSLock::Start() {
    engine().time().targetFrameRate = kFrameRate;
    engine().DontDestroyOnLoad(&gameObject());
    gameObject().SetActive(ShareClass::TestMode);
}
