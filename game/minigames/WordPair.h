#pragma once
#include <string>

// A synonym or antonym pair: the left word and its partner.
struct WordPair {
    std::string l;
    std::string r;

    bool operator==(const WordPair&) const = default;
};
