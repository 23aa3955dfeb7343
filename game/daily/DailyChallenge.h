#pragma once
// The daily challenge as the rest of the game reaches it.
#include "game/daily/DailyService.h"

class DailyChallenge : public DailyService {
public:
    bool OpenInvitation() override;
};
