#pragma once
// The meanings of words (one packaged file for every language) and the words whose meaning the
// player has unlocked (the file "found_meaning" in the data folder, one upper-case word a line).
// The start-up scene loads both with the parse on a worker thread; a lookup that comes while the
// parse runs waits for it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/task/Task.h"
#include "game/core/content/WordMeaningBean.h"
#include "game/core/content/WordSet.h"

namespace quelt::model {

class WordMeaningProvider {
public:
    static constexpr std::string_view All_MEANING_PATH = "quelt/meaning/all_meaning";
    static constexpr std::string_view FOUND_MEANING_PATH = "found_meaning";

    struct Data {
        std::unordered_map<std::string, WordMeaningBean> wordMeanings;
        WordSet wordFound;
    };

    WordMeaningProvider();
    ~WordMeaningProvider();
    WordMeaningProvider(const WordMeaningProvider&) = delete;
    WordMeaningProvider& operator=(const WordMeaningProvider&) = delete;

    // Stepwise: the meaning file read in the background, both files parsed on a worker. Ends at
    // once when a load has begun.
    engine::Task PreLoad();
    bool IsLoaded() const;

    // Looked up lower case; null when the word has no entry (or nothing was loaded).
    const WordMeaningBean* GetWordMeaning(std::string_view word);
    // As given: callers pass the word upper case.
    bool IsWordMeaningFound(std::string_view word);
    // Unlocks the word (upper-cased) and saves the file when it is new.
    void AddWord(std::string_view word);
    std::filesystem::path SavePath() const;

    // The parse: meanings in file order, a repeated word skipped (logged); the unlocked words
    // whenever their file exists, whatever became of the meanings.
    static Data Parse(const std::optional<std::string>& meanings, const std::filesystem::path& foundFile);

private:
    struct State;
    static engine::Task Load(std::shared_ptr<State> state);
    Data& Ready();
    std::shared_ptr<State> state_;
};

}  // namespace quelt::model
