#pragma once
// A text label of a panel template that fills itself: the text of its file and key in the current
// language, or the template's own text when there is none. It looks the text up again whenever
// ShareClass raises changeEvent (a language change, a login, a restore).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace Language {

class LanguageService;

class LanguageText : public engine::Component {
    ORVANTA_COMPONENT(LanguageText)
public:
    std::string Language;
    std::string File;
    std::string Key;
    std::string Value;
    LanguageService* Localization = nullptr;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    // Looks the text up again.
    void Refresh();

protected:
    virtual std::string Shown(std::string text) const { return text; }

private:
    engine::Text* label_ = nullptr;
    engine::Subscription changed_;
};

}  // namespace Language
