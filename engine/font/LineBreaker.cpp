/*
 * Walks the text with one of ICU's break iterators and collects the byte offsets it stops at; line
 * breaks and character boundaries differ only in the iterator type passed in.
 */
#include "engine/font/LineBreaker.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<size_t> boundaries(UBreakIteratorType type, std::string_view utf8) {
    std::vector<size_t> offsets;
    if (utf8.empty()) return offsets;
    UErrorCode status = U_ZERO_ERROR;
    UText* text = utext_openUTF8(nullptr, utf8.data(), int64_t(utf8.size()), &status);
    // ICU calls do nothing when handed a status that already holds a failure, so the setup needs
    // no check between its steps.
    UBreakIterator* it = ubrk_open(type, "", nullptr, 0, &status);
    if (U_SUCCESS(status)) ubrk_setUText(it, text, &status);
    if (U_SUCCESS(status)) {
        // With UTF-8 text ICU reports native (byte) offsets.
        for (int32_t b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it)) offsets.push_back(size_t(b));
    } else {
        Log::warning("Font", std::string("text break search failed: ") + u_errorName(status));
    }
    if (it) ubrk_close(it);
    if (text) utext_close(text);
    // After a failure the list is empty, so the whole text comes back as one unbreakable piece.
    if (offsets.empty() || offsets.back() != utf8.size()) offsets.push_back(utf8.size());
    return offsets;
}

}  // namespace

std::vector<size_t> lineBreakOffsets(std::string_view utf8) { return boundaries(UBRK_LINE, utf8); }

std::vector<size_t> characterOffsets(std::string_view utf8) { return boundaries(UBRK_CHARACTER, utf8); }

}  // namespace engine
