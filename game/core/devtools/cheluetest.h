#pragma once
// The developer console of test mode (debug builds only): a number field and the actions that use
// it. Outside test mode it hides itself.
#ifndef NDEBUG
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/InputField.h"

class cheluetest : public engine::Component {
    ORVANTA_COMPONENT(cheluetest)
public:
    engine::Handle<engine::InputField> number;

    void fields(engine::Fields& f) override { f("number", number); }
    void Awake() override;

    // Every preference goes and the game quits.
    void ClearAllAndQuit();
    // The newest level of the current language.
    void SetNewestLevel();
    void AddCoins();
    // The user type the configuration's switches compare with.
    void SetUserType();
    // A country test group ("wordtest4_8", "discounttype4_6", "indiatest4_7", "testluckwheel4_7").
    void SetTestGroup(std::string_view key);
    // The field's text as the lower-case country code.
    void SetCountry();

private:
    // The field as a whole number; nothing is done with anything else.
    std::optional<int> typed() const;
};
#endif
