#pragma once
// The mini games until they are built: the chooser does not open.
#include "game/core/util/NullService.h"
#include "game/minigames/MiniGameService.h"

class NullMiniGameService : public MiniGameService, public NullService {
public:
    NullMiniGameService() : NullService("MiniGames") {}
    void OpenMiniGameSelect() override { Called("OpenMiniGameSelect"); }
};
