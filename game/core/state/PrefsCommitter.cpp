/*
 * Hooks the store's commit to three engine events; the handlers keep it by reference, so it must
 * outlive this object.
 */
#include "game/core/state/PrefsCommitter.h"

PrefsCommitter::PrefsCommitter(engine::Engine& engine, engine::Prefs& prefs)
    : endOfFrame_(engine.endOfFrame, [&prefs] { prefs.commit(); }),
      paused_(engine.applicationPaused,
              [&prefs](bool paused) {
                  // Resuming passes false and commits nothing.
                  if (paused) prefs.commit();
              }),
      quit_(engine.applicationQuit, [&prefs] { prefs.commit(); }) {}
