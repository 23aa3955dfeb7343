/*
 * Compares and sorts UTF-8 words with an ICU collator that each object owns. Without a collator,
 * or when ICU reports an error, comparison falls back to byte order.
 */
#include "engine/text/Collator.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Text";

int byteOrder(std::string_view a, std::string_view b) {
    int c = a.compare(b);
    return (c > 0) - (c < 0);
}

}  // namespace

Collator::Collator(std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_open(std::string(locale).c_str(), &status);
    // ICU reports falling back to the root rules as a warning, which U_FAILURE does not count, so
    // such a locale keeps its collator.
    if (U_FAILURE(status)) {
        Log::warning(kTag, "no collation for locale '" + std::string(locale) + "' (" + u_errorName(status) +
                               "); comparing bytes");
        if (collator_) ucol_close(collator_);
        collator_ = nullptr;
    }
}

Collator::~Collator() {
    if (collator_) ucol_close(collator_);
}

Collator::Collator(Collator&& other) noexcept : collator_(std::exchange(other.collator_, nullptr)) {}

Collator& Collator::operator=(Collator&& other) noexcept {
    // The old collator passes to `other`, whose destructor closes it; self-assignment changes
    // nothing.
    std::swap(collator_, other.collator_);
    return *this;
}

int Collator::compare(std::string_view a, std::string_view b) const {
    // ICU takes lengths as int32_t, so longer texts are compared by bytes instead of having their
    // size cut by the cast.
    if (!collator_ || a.size() > INT32_MAX || b.size() > INT32_MAX) return byteOrder(a, b);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = ucol_strcollUTF8(collator_, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                          static_cast<int32_t>(b.size()), &status);
    if (U_FAILURE(status)) return byteOrder(a, b);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

void Collator::sort(std::vector<std::string>& words) const {
    std::stable_sort(words.begin(), words.end(),
                     [this](const std::string& a, const std::string& b) { return compare(a, b) < 0; });
}

}  // namespace engine
