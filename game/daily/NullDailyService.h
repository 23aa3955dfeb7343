#pragma once
// The daily challenge's invitation until it is built.
#include "game/core/util/NullService.h"
#include "game/daily/DailyService.h"

class NullDailyService : public DailyService, public NullService {
public:
    NullDailyService() : NullService("Daily") {}
    bool OpenInvitation() override { return Called("OpenInvitation"), false; }
};
