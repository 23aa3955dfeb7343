#pragma once
// Culture-aware comparison of UTF-8 words for one locale ("de", "sv", "th", "ja"...), as used where
// word lists are sorted for display. An unknown locale falls back to the root collation.
#include <string>
#include <string_view>
#include <vector>

struct UCollator;

namespace engine {

class Collator {
public:
    explicit Collator(std::string_view locale);
    ~Collator();
    Collator(Collator&& other) noexcept;
    Collator& operator=(Collator&& other) noexcept;
    Collator(const Collator&) = delete;
    Collator& operator=(const Collator&) = delete;

    // Negative, zero or positive as `a` sorts before, with or after `b`.
    int compare(std::string_view a, std::string_view b) const;
    // Stable, so words that collate equal keep their order.
    void sort(std::vector<std::string>& words) const;

private:
    UCollator* collator_ = nullptr;  // null when ICU failed: byte order then
};

}  // namespace engine
