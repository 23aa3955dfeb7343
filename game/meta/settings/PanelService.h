#pragma once
// The pause and settings panels other screens hand over to.
#include <string_view>

class PanelService {
public:
    virtual ~PanelService() = default;

    // The pause panel of this template (the board's, the daily board's or a mini game's).
    virtual void OpenPause(std::string_view templateName) = 0;
    virtual void OpenSetting(std::string_view templateName) = 0;
};
