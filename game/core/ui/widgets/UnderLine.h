#pragma once
// A link text with an underline made of "_" as wide as the text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Text.h"

class UnderLine : public engine::Component {
    ORVANTA_COMPONENT(UnderLine)
public:
    engine::Handle<engine::Text> URL, URL_UderLine;
    std::string UnderLineKey;

    void fields(engine::Fields& f) override { f("URL", URL)("URL_UderLine", URL_UderLine)("UnderLineKey", UnderLineKey); }
    void OnEnable() override;

    // How many underscores span the text: the nearest whole number (halves to even), at least one.
    static int UnderscoreCount(float textWidth, float underscoreWidth);
};
