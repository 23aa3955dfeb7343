#pragma once
// The mini games as the rest of the game reaches them: the chooser, opened from the theme home.
#include "game/minigames/MiniGameService.h"

class MiniGames : public MiniGameService {
public:
    void OpenMiniGameSelect() override;
};
