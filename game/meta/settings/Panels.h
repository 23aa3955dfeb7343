#pragma once
// The settings and pause panels as the homes, boards and mini games open them.
#include "game/meta/settings/PanelService.h"

class Panels : public PanelService {
public:
    void OpenPause(std::string_view templateName) override;
    void OpenSetting(std::string_view templateName) override;
};
