#pragma once
// A LanguageText whose label shows the text upper-cased (one code point to one).
#include "game/core/content/LanguageText.h"

namespace Language {

class LanguageTextUP : public LanguageText {
    ORVANTA_COMPONENT(LanguageTextUP)

protected:
    std::string Shown(std::string text) const override;
};

}  // namespace Language
