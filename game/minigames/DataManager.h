#pragma once
// The mini games' word sources, kept for the whole process: the current language's word list
// (grouped by length 3 to 7), its synonym and antonym pairs with their draw pools, and the
// picture words of the letter swap with their pictures. Each source is read from the packaged
// mini-game archive when a game first asks and again after a language change.
//
// Content is checked when it is read: a source a game cannot play from (an empty length group,
// fewer than 4 distinct pairs, fewer than 2 picture words with their pictures) is refused with a
// message in LastError(), which the game shows before it ends. Main thread only.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/core/config/RandomRange.h"
#include "game/minigames/WordPair.h"

class DataManager {
public:
    static constexpr std::string_view kArchive = "MiniGame/MimiGameSource";
    static constexpr std::string_view kPicWords = "MiniGame/PicWord";
    static constexpr std::string_view kPictures = "Sprite/TwoPics";
    static constexpr std::string_view kWordEntry = "_mini.txt";
    static constexpr std::string_view kSynonymEntry = "_synonyms.txt";
    static constexpr std::string_view kAntonymEntry = "_antonym.txt";
    static constexpr size_t kShortestWord = 3;
    static constexpr size_t kLongestWord = 7;
    static constexpr size_t kGroups = kLongestWord - kShortestWord + 1;
    // A linking turn deals up to 4 pairs with no word twice.
    static constexpr size_t kFewestPairs = 4;
    static constexpr size_t kFewestPictureWords = 2;
    // At or below this many undrawn pairs the pool is refilled.
    static constexpr size_t kPoolRefillAt = 5;

    struct GuideWord {
        int language;
        std::string_view word;
    };
    // The words the swipe-row tutorial spells, one per mini-game language.
    static constexpr std::array<GuideWord, 5> SwipeGuideWords{
        {{0, "HELLO"}, {1, "HALLO"}, {2, "JOUER"}, {4, "JUGAR"}, {7, "JOGAR"}}};
    // The letter swap's tutorial word.
    static constexpr std::string_view kGuidePictureWord = "COWBOY";

    // "{code}{suffix}", the archive entry of a level language code.
    static std::string EntryName(std::string_view code, std::string_view suffix);

    // Picture words and pictures, once per process. False (LastError) when unusable.
    static bool InitPicWord();
    // The picture "<WORD>_1" or "<WORD>_2"; null when there is none.
    static engine::SpritePtr Pic(std::string_view name);
    // The next picture word; no word comes twice within a cycle of count - 1 draws.
    static std::string RnadPicWord();

    // The current language's word list (read when missing or of another language), regrouped.
    static bool Init();
    static const std::set<std::string>& WordList() { return state().words.list; }
    static const std::array<std::vector<std::string>, kGroups>& WordListGroup() { return state().groups; }
    // A word of 3 to 7 letters: a length uniformly, then a word of that length.
    static std::string RandWordLimit();
    // `num` words of exactly `len` letters (repeats possible); empty when there are none.
    static std::vector<std::string> RandWordList(int len, int num);

    static bool InitSynonyms();
    static bool InitAntonym();
    static WordPair GetSynonyms(bool guide);
    static WordPair GetAntonym(bool guide);
    static WordPair GetWordPair(bool isSynonyms, bool guide) {
        return isSynonyms ? GetSynonyms(guide) : GetAntonym(guide);
    }
    // The tutorials start again from the first pairs of the files.
    static void ResetGuides();
    static const std::vector<WordPair>& SynonymsList() { return state().synonyms.list; }
    static const std::vector<WordPair>& AntonymList() { return state().antonyms.list; }
    static const std::vector<int>& SynonymsIndex() { return state().synonyms.pool; }
    static const std::vector<int>& AntonymIndex() { return state().antonyms.pool; }
    static const std::vector<std::string>& PicWordList() { return state().picWords; }

    // Why the last Init* refused its source.
    static const std::string& LastError() { return state().lastError; }

    // Forgets every source (tests, and the composition root's tear-down); reseeds the draws.
    static void Reset(std::optional<unsigned> seed = std::nullopt);

    // Number of distinct code points (a word needs two to be scrambled or misspelled).
    static size_t DistinctLetters(std::string_view utf8);

private:
    struct Words {
        std::optional<int> language;
        std::set<std::string> list;
    };
    struct Pairs {
        std::optional<int> language;
        std::vector<WordPair> list;
        std::vector<int> pool;
        int guideIndex = 0;
    };
    struct State {
        Words words;
        std::array<std::vector<std::string>, kGroups> groups;
        Pairs synonyms, antonyms;
        bool picturesLoaded = false;
        std::vector<std::string> picWords;
        int tailIndex = 0;
        std::map<std::string, engine::SpritePtr, std::less<>> picDic;
        std::string lastError;
        RandomEngine random = MakeRandomEngine();
    };
    static State& state();
    static bool Refuse(std::string message);
    static std::optional<std::vector<std::string>> EntryLines(std::string_view suffix);
    static bool InitPairs(Pairs& pairs, std::string_view suffix, std::string_view what);
    static WordPair Draw(Pairs& pairs, bool guide);
};
