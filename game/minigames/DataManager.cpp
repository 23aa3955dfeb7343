/*
 * Loads the mini games' words, word pairs and pictures into one process-wide State and draws
 * random items from it. Init, InitSynonyms and InitAntonym read the current language's archive
 * entries through EntryLines, while InitPicWord reads a word text and a sprite set that do not
 * depend on the language. The draws load nothing themselves, so the matching Init has to succeed
 * first; from a source never loaded they return empty values. Failures pass through Refuse, whose
 * message stays in LastError even after a later success.
 */
#include "game/minigames/DataManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/content/DecryptTool.h"
#include "game/core/content/LevelArchiveWriter.h"
#include "game/core/content/SpriteSetAsset.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/WordText.h"

namespace {
constexpr std::string_view kTag = "DataManager";
using quelt::model::DecryptTool;
using quelt::model::ZipEntryText;

// Splits at CR or LF and drops empty pieces, so "a\r\nb" gives "a" and "b" without a blank line
// between them.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Counts code points rather than bytes: "ÄÖÜ" is 3 letters although it takes 6 bytes in UTF-8.
size_t letterCount(std::string_view utf8) {
    return quelt::utils::WordText::ToCodePoints(utf8).size();
}
}  // namespace

DataManager::State& DataManager::state() {
    static State s;
    return s;
}

void DataManager::Reset(std::optional<unsigned> seed) {
    // Swapped with a fresh state rather than assigned from a temporary: GCC 12 warns, wrongly,
    // that the temporary's word set may be used uninitialised.
    State fresh;
    std::swap(state(), fresh);
    // A fixed seed makes the draws repeatable; without one the fresh state keeps the generator it
    // was built with.
    if (seed) state().random.seed(*seed);
}

// The result is false in every case, so a bool caller can log, record and fail in one return
// statement. The message is logged before it is moved away.
bool DataManager::Refuse(std::string message) {
    engine::Log::error(kTag, message);
    state().lastError = std::move(message);
    return false;
}

std::string DataManager::EntryName(std::string_view code, std::string_view suffix) {
    return std::string(code) + std::string(suffix);
}

size_t DataManager::DistinctLetters(std::string_view utf8) {
    auto letters = quelt::utils::WordText::ToCodePoints(utf8);
    std::sort(letters.begin(), letters.end());
    // std::unique removes only neighbouring repeats, hence the sort: "HALLO" becomes A H L L O and
    // counts 4.
    return size_t(std::unique(letters.begin(), letters.end()) - letters.begin());
}

std::optional<std::vector<std::string>> DataManager::EntryLines(std::string_view suffix) {
    auto code = quelt::model::Extensions::GetLevelLanguageName(ShareClass::languenow);
    std::string entry = EntryName(code, suffix);
    if (!GameContext::IsSet()) {
        Refuse("no engine to read " + std::string(kArchive) + " from");
        return std::nullopt;
    }
    auto& engine = GameContext::engine();
    auto archive = engine.resources().loadBytes(kArchive);
    if (!archive) {
        Refuse(std::string(kArchive) + " is missing");
        return std::nullopt;
    }
    auto password = engine.settings().getString(quelt::model::LevelArchiveWriter::kPasswordSetting);
    auto read = DecryptTool::DecryptFile(std::string_view(*archive), entry, password);
    if (read.status == ZipEntryText::Status::NoEntry) {
        Refuse(std::string(kArchive) + " has no entry " + entry);
        return std::nullopt;
    }
    if (read.status == ZipEntryText::Status::Failed) {
        Refuse(read.error);
        return std::nullopt;
    }
    return splitLines(read.text);
}

bool DataManager::Init() {
    auto& s = state();
    // An unset language compares unequal to any index, so the first call reads the archive. Later
    // calls in the same language only rebuild the groups.
    if (s.words.language != ShareClass::languenow) {
        auto lines = EntryLines(kWordEntry);
        if (!lines) return false;
        // The set drops duplicate words, so a repeated line does not make its word likelier to be
        // drawn.
        s.words.list = std::set<std::string>(lines->begin(), lines->end());
        s.words.language = ShareClass::languenow;
    }
    for (auto& group : s.groups) group.clear();
    for (const auto& w : s.words.list) {
        size_t length = letterCount(w);
        // Length 3 goes to group 0 and length 7 to group 4; other lengths stay in the word list
        // but join no group.
        if (length >= kShortestWord && length <= kLongestWord) s.groups[length - kShortestWord].push_back(w);
    }
    for (size_t i = 0; i < kGroups; ++i) {
        const auto& group = s.groups[i];
        bool playable =
            std::any_of(group.begin(), group.end(), [](const auto& w) { return DistinctLetters(w) >= 2; });
        if (!playable)
            return Refuse("the mini-game word list has no word of " + std::to_string(i + kShortestWord) +
                          " letters with two different letters");
    }
    return true;
}

std::string DataManager::RandWordLimit() {
    auto& s = state();
    const auto& group = s.groups[size_t(RandomRange(s.random, 0, int(kGroups)))];
    if (group.empty()) return {};
    return group[size_t(RandomRange(s.random, 0, int(group.size())))];
}

std::vector<std::string> DataManager::RandWordList(int len, int num) {
    auto& s = state();
    // Checked before the subtraction below, which would wrap around for a shorter length and index
    // far outside the groups.
    if (len < int(kShortestWord) || len > int(kLongestWord)) return {};
    const auto& group = s.groups[size_t(len) - kShortestWord];
    if (group.empty()) return {};
    std::vector<std::string> out;
    for (int i = 0; i < num; ++i) out.push_back(group[size_t(RandomRange(s.random, 0, int(group.size())))]);
    return out;
}

// Everything is built in a local Pairs and moved over only once it passes, so a failed read leaves
// the earlier pairs and their language in place and the next call tries again. A successful read
// also restarts the tutorial position at 0.
bool DataManager::InitPairs(Pairs& pairs, std::string_view suffix, std::string_view what) {
    if (pairs.language == ShareClass::languenow) return true;
    auto lines = EntryLines(suffix);
    if (!lines) return false;
    Pairs fresh;
    std::set<std::pair<std::string, std::string>> distinct;
    for (const auto& line : *lines) {
        auto hash = line.find('#');
        if (hash == std::string::npos) {
            engine::Log::warning(kTag, "a " + std::string(what) + " line without '#' is left out: " + line);
            continue;
        }
        // Only the first two fields count: "a#b#c" gives the pair a and b.
        auto rest = std::string_view(line).substr(hash + 1);
        WordPair pair{line.substr(0, hash), std::string(rest.substr(0, rest.find('#')))};
        if (pair.l.empty() || pair.r.empty()) continue;
        // The index is taken before the pair is appended, so it is the position the pair is about
        // to get.
        fresh.pool.push_back(int(fresh.list.size()));
        fresh.list.push_back(pair);
        // minmax orders the two words, so "a#b" and "b#a" count as one distinct pair. Repeats and
        // pairs of equal words stay in the list but do not help reach the minimum.
        if (pair.l != pair.r) distinct.insert(std::minmax(pair.l, pair.r));
    }
    if (distinct.size() < kFewestPairs)
        return Refuse("the " + std::string(what) + " list holds " + std::to_string(distinct.size()) +
                      " distinct pairs; a game needs " + std::to_string(kFewestPairs));
    fresh.language = ShareClass::languenow;
    pairs = std::move(fresh);
    return true;
}

bool DataManager::InitSynonyms() {
    return InitPairs(state().synonyms, kSynonymEntry, "synonym");
}

bool DataManager::InitAntonym() {
    return InitPairs(state().antonyms, kAntonymEntry, "antonym");
}

WordPair DataManager::Draw(Pairs& pairs, bool guide) {
    if (pairs.list.empty()) return {};
    if (guide) {
        // The tutorial takes the pairs in file order; it wraps rather than run off the end.
        auto pair = pairs.list[size_t(pairs.guideIndex) % pairs.list.size()];
        ++pairs.guideIndex;
        return pair;
    }
    // With 20 pairs, 15 draws bring the pool down to 5 and the 16th refills it first, so the five
    // undrawn pairs mix with all the others again. A list of five or fewer refills at each draw
    // and may repeat a pair at once.
    if (pairs.pool.size() <= kPoolRefillAt) {
        pairs.pool.clear();
        for (int i = 0; i < int(pairs.list.size()); ++i) pairs.pool.push_back(i);
    }
    size_t at = size_t(RandomRange(state().random, 0, int(pairs.pool.size())));
    int index = pairs.pool[at];
    pairs.pool.erase(pairs.pool.begin() + std::ptrdiff_t(at));
    return pairs.list[size_t(index)];
}

void DataManager::ResetGuides() {
    state().synonyms.guideIndex = 0;
    state().antonyms.guideIndex = 0;
}

WordPair DataManager::GetSynonyms(bool guide) {
    return Draw(state().synonyms, guide);
}

WordPair DataManager::GetAntonym(bool guide) {
    return Draw(state().antonyms, guide);
}

bool DataManager::InitPicWord() {
    auto& s = state();
    if (s.picturesLoaded) return true;
    if (!GameContext::IsSet()) return Refuse("no engine to read the picture words from");
    auto& resources = GameContext::engine().resources();
    auto text = resources.loadText(kPicWords);
    if (!text) return Refuse(std::string(kPicWords) + " is missing");
    auto set =
        quelt::model::SpriteSetAsset::Load(resources, kPictures.substr(std::string_view("Sprite/").size()));
    std::map<std::string, engine::SpritePtr, std::less<>> pictures;
    // Without a sprite set the map stays empty, each word is left out below, and the source is
    // refused for having too few.
    if (set) {
        set->Init();
        pictures = set->nameSpriteDir();
    }
    std::vector<std::string> words;
    for (auto& w : splitLines(*text)) {
        // COWBOY, for example, needs both COWBOY_1 and COWBOY_2.
        bool pictured = pictures.count(w + "_1") && pictures.count(w + "_2");
        if (!pictured || DistinctLetters(w) < 2) {
            engine::Log::warning(
                kTag, "the picture word " + w + " is left out: it needs two pictures and two letters");
            continue;
        }
        words.push_back(std::move(w));
    }
    if (words.size() < kFewestPictureWords)
        return Refuse("there are " + std::to_string(words.size()) + " usable picture words; the game needs " +
                      std::to_string(kFewestPictureWords));
    // State changes only from here on, after the check has passed, so a refused load can be tried
    // again.
    s.picWords = std::move(words);
    s.tailIndex = int(s.picWords.size()) - 1;
    s.picDic = std::move(pictures);
    s.picturesLoaded = true;
    return true;
}

engine::SpritePtr DataManager::Pic(std::string_view name) {
    auto& dic = state().picDic;
    // The map's transparent comparison lets find take the string_view without building a string.
    auto it = dic.find(name);
    return it == dic.end() ? nullptr : it->second;
}

std::string DataManager::RnadPicWord() {
    auto& s = state();
    if (s.picWords.empty()) return {};
    if (s.picWords.size() == 1) return s.picWords.front();
    // Words beyond tailIndex were already drawn in this cycle. The drawn word is swapped to the
    // tail and the tail moves down, so later draws of the cycle cannot reach it. With three words
    // the tail goes 2, 1, then back to 2: two draws a cycle. A lone word is returned earlier, as
    // it leaves no range to draw from.
    int i = RandomRange(s.random, 0, s.tailIndex);
    std::string word = s.picWords[size_t(i)];
    std::swap(s.picWords[size_t(i)], s.picWords[size_t(s.tailIndex)]);
    if (--s.tailIndex <= 0) s.tailIndex = int(s.picWords.size()) - 1;
    return word;
}
