#pragma once
// The hand-over panels until they are built: none opens.
#include "game/core/util/NullService.h"
#include "game/meta/settings/PanelService.h"

class NullPanelService : public PanelService, public NullService {
public:
    NullPanelService() : NullService("Panels") {}
    void OpenPause(std::string_view) override { Called("OpenPause"); }
    void OpenSetting(std::string_view) override { Called("OpenSetting"); }
    void OpenQuit() override { Called("OpenQuit"); }
    bool gxts() override { return Called("gxts"), false; }
    bool OpenRate() override { return Called("OpenRate"), false; }
    bool RatePending() const override { return Called("RatePending"), false; }
    void OpenLevelDictionary() override { Called("OpenLevelDictionary"); }
    void OpenMeaning(const std::string&, const std::vector<int>&) override { Called("OpenMeaning"); }
    void OpenSkipLevelOffer() override { Called("OpenSkipLevelOffer"); }
};
