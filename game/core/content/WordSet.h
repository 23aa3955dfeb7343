#pragma once
// A set of words that remembers the order they were added in: the order in which they are
// written back to their key or file.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quelt::model {

class WordSet {
public:
    // False when the word was already there.
    bool Add(std::string word) {
        if (!index_.insert(word).second) return false;
        words_.push_back(std::move(word));
        return true;
    }
    bool Contains(const std::string& word) const { return index_.count(word) != 0; }
    void Clear() {
        words_.clear();
        index_.clear();
    }
    bool empty() const { return words_.empty(); }
    size_t size() const { return words_.size(); }
    const std::vector<std::string>& Words() const { return words_; }
    auto begin() const { return words_.begin(); }
    auto end() const { return words_.end(); }

    // "A,B,C" or one word per line.
    std::string Join(std::string_view separator) const {
        std::string out;
        for (size_t i = 0; i < words_.size(); ++i) {
            if (i) out += separator;
            out += words_[i];
        }
        return out;
    }

private:
    std::vector<std::string> words_;
    std::unordered_set<std::string> index_;
};

}  // namespace quelt::model
