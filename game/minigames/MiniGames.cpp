/*
 * Forwards the request to the chooser's static Open and drops the returned object.
 */
#include "game/minigames/MiniGames.h"

#include "game/minigames/MiniGameSelect.h"

void MiniGames::OpenMiniGameSelect() {
    MiniGameSelect::Open();
}
