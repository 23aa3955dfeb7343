/*
 * Holds found bonus words in memory over two kinds of storage: comma-joined preferences for the
 * current level and the daily puzzle, and a file with one word per line for completed levels. Both
 * preference scopes go through ReadKeyed and AddKeyed, which load on first use and rewrite the
 * full string on each addition. SaveAndClearLatestBonusWord then merges the level's words into the
 * completed set, rewrites the file from it and drops the key.
 */
#include "game/core/content/BonusWordProvider.h"

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "game/core/content/WordListFile.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/WordText.h"

namespace quelt::model {
namespace {
constexpr std::string_view kTag = "BonusWordProvider";

void AddAll(WordSet& set, const std::vector<std::string>& words) {
    for (const auto& w : words)
        if (!w.empty()) set.Add(w);
}

// Keeps empty pieces: "a,,b" gives three entries and an empty text gives one empty entry. AddAll
// drops them afterwards.
std::vector<std::string> SplitCommas(std::string_view text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}
}  // namespace

std::string BonusWordProvider::GetLatestBonusKey() const {
    return PrefKeys::Ewkey(lang_);
}

std::filesystem::path BonusWordProvider::GetAllBonusSavePath() const {
    std::string code = lang_ == 0 ? "" : std::string(Extensions::GetLevelLanguageName(lang_));
    return GameContext::engine().dataDir() / (code + std::string(kAllFoundSuffix));
}

const WordSet& BonusWordProvider::ReadBonusWordsFound() {
    if (foundRead_) return bonusWordFound_;
    // Set before the read, so a missing or unreadable file is tried once and then counts as an
    // empty set.
    foundRead_ = true;
    // One line per bonus word found: far below this even after years of play.
    constexpr std::size_t kMaxFoundBytes = 8u << 20;
    if (auto text = engine::readFile(GetAllBonusSavePath(), kMaxFoundBytes))
        AddAll(bonusWordFound_, WordListFile::SplitLines(*text));
    return bonusWordFound_;
}

const WordSet& BonusWordProvider::ReadKeyed(KeyedSet& set, const std::string& key) {
    auto& prefs = GameContext::prefs();
    if (!prefs.HasKey(key)) {
        // Deleted elsewhere (a new day, a restore): what is in memory is stale.
        set.words.Clear();
        // Memory and preference are both empty here, so a key that AddKeyed creates next need not
        // be read back.
        set.read = true;
    } else if (!set.read) {
        AddAll(set.words, SplitCommas(prefs.GetString(key)));
        set.read = true;
    }
    return set.words;
}

const WordSet& BonusWordProvider::ReadLatestBonusWordsFound() {
    return ReadKeyed(bonusWordFoundInLatestLevel_, GetLatestBonusKey());
}

const WordSet& BonusWordProvider::ReadLatestDailyBonusWordsFound() {
    return ReadKeyed(bonusWordFoundInDaily_, ShareClass::DailyFnishBnousWord());
}

void BonusWordProvider::AddKeyed(KeyedSet& set, const std::string& key, std::string_view word) {
    if (word.empty()) return;
    // Loading first keeps the words of an earlier run, because SetString below replaces the whole
    // value: a stored "CAT,DOG" plus "owl" becomes "CAT,DOG,OWL".
    ReadKeyed(set, key);
    set.words.Add(utils::WordText::ToUpperUtf8(word));
    GameContext::prefs().SetString(key, set.words.Join(","));
}

void BonusWordProvider::AddBonusWord(std::string_view word) {
    AddKeyed(bonusWordFoundInLatestLevel_, GetLatestBonusKey(), word);
}

void BonusWordProvider::AddDailyBonusWord(std::string_view word) {
    AddKeyed(bonusWordFoundInDaily_, ShareClass::DailyFnishBnousWord(), word);
}

bool BonusWordProvider::SaveAndClearLatestBonusWord() {
    const WordSet& latest = ReadLatestBonusWordsFound();
    // The file is rewritten from this set alone, so the words already in it must be loaded before
    // the merge or they would be lost.
    ReadBonusWordsFound();
    for (const auto& word : latest) bonusWordFound_.Add(word);
    // `latest` refers to this very set, so it can be cleared only after the loop has copied its
    // words.
    bonusWordFoundInLatestLevel_.words.Clear();
    std::string text;
    for (const auto& word : bonusWordFound_) text += word + "\n";
    bool written = engine::writeFileAtomic(GetAllBonusSavePath(), text);
    if (!written)
        engine::Log::error(
            kTag, "the found bonus words could not be saved; they stay in memory until the next level");
    GameContext::prefs().DeleteKey(GetLatestBonusKey());
    return written;
}

void BonusWordProvider::DeleteLatestBonusWord() {
    GameContext::prefs().DeleteKey(GetLatestBonusKey());
    bonusWordFoundInLatestLevel_.words.Clear();
    bonusWordFoundInLatestLevel_.read = true;
}

void BonusWordProvider::DeleteLatestDailyBonusWord() {
    const std::string key = ShareClass::DailyFnishBnousWord();
    // Without the key there is nothing to delete, and the next ReadKeyed empties whatever is still
    // in memory.
    if (!GameContext::prefs().HasKey(key)) return;
    GameContext::prefs().DeleteKey(key);
    bonusWordFoundInDaily_.words.Clear();
}

}  // namespace quelt::model
