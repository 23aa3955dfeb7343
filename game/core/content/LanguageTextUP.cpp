/*
 * Upper-cases the text the base class looked up, just before the label gets it.
 */
#include "game/core/content/LanguageTextUP.h"

#include "engine/text/CaseMap.h"

namespace Language {

std::string LanguageTextUP::Shown(std::string text) const {
    return engine::toUpperPerCodePoint(text);
}

}  // namespace Language
