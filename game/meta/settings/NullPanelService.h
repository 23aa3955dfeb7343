#pragma once
// The pause and settings panels until they are built: none opens.
#include "game/core/util/NullService.h"
#include "game/meta/settings/PanelService.h"

class NullPanelService : public PanelService, public NullService {
public:
    NullPanelService() : NullService("Panels") {}
    void OpenPause(std::string_view) override { Called("OpenPause"); }
    void OpenSetting(std::string_view) override { Called("OpenSetting"); }
};
