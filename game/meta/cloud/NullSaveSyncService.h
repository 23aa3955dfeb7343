#pragma once
// The save-server sync until it is built: nothing leaves the device.
#include "game/core/util/NullService.h"
#include "game/meta/cloud/SaveSyncService.h"

class NullSaveSyncService : public SaveSyncService, public NullService {
public:
    NullSaveSyncService() : NullService("SaveSync") {}
    void SynchronizeData(std::string_view) override { Called("SynchronizeData"); }
};
