#pragma once
// The levels of one level language, as the game uses them: the level list from the archive
// "Language_levels" joined with the enciphered bonus-word and special-word lists. Loaded once,
// either synchronously on first use or by the start-up scene's stepwise task, which parses on a
// worker thread. The list is published only once it is complete; a synchronous caller that comes
// while the background load runs waits for it (or loads at once when the parse has not begun).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task/Task.h"
#include "game/core/content/CombinedLevelBean.h"

namespace quelt::model {

// The three texts one language's levels are built from; a missing one is nullopt.
struct LevelTexts {
    std::optional<std::string> level;
    std::optional<std::string> bonus;
    std::optional<std::string> special;
};

class LevelProvider {
public:
    static constexpr std::string_view kArchive = "Language_levels";

    explicit LevelProvider(int lang);
    ~LevelProvider();
    LevelProvider(const LevelProvider&) = delete;
    LevelProvider& operator=(const LevelProvider&) = delete;

    int lang() const;
    // "{code}_levels.txt", "quelt/level/{code}/bonus_words", "quelt/level/{code}/special_words".
    static std::string LevelEntryName(int lang);
    static std::string BonusWordsPath(int lang);
    static std::string SpecialWordsPath(int lang);

    // Synchronous load; nothing once the list is published.
    void PreLoad();
    // The same load as a stepwise task: resources read in the background, the entry taken on the
    // main thread, the parse on a worker. Ends at once when a load has already begun.
    engine::Task PreLoadWithIEnumerator();
    bool IsLoaded() const;

    // Null at or past the end. Loads synchronously when needed.
    const CombinedLevelBean* GetLevel(int index);
    int GetTotalLevelCount();
    // The whole list (loads synchronously when needed).
    const std::vector<CombinedLevelBean>& Levels();

    // The parse, on whatever thread: the level list (empty when missing or malformed), then each
    // deciphered bonus and special line by position. Problems are logged, never thrown.
    static std::vector<CombinedLevelBean> LoadData(const LevelTexts& texts, std::string_view what);

private:
    struct State;
    static engine::Task Load(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

}  // namespace quelt::model
