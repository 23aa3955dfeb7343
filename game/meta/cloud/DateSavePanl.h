#pragma once
// The choice between the device's progress and the server's when each is ahead in some
// language: a column of labels (coins, then every language the server has past level 1) beside
// a column of the server's values.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"
#include "game/meta/cloud/Myfb.h"

class DateSavePanl : public tanchuang {
    ORVANTA_COMPONENT(DateSavePanl)
public:
    static inline Myfb::ServerData data{};
    static const std::array<std::string_view, quelt::model::kLanguageCount> contry, level, coin;

    engine::Handle<engine::Text> title, content, content1;
    engine::Handle<engine::Button> downloadBtn, submitBtn;

    // Null when a choice panel is already open (a second reply asks the same question).
    static engine::GameObject* Open(const Myfb::ServerData& serverData);

    void fields(engine::Fields& f) override;
    void Start() override;
    void callback() override;

    // Keep the server's data.
    void download();
    // Keep the device's data.
    void Submit();

private:
    std::vector<engine::Subscription> clicks_;
};
