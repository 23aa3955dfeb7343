/*
 * Checks a language's levels and returns the broken rules as text, an empty list meaning that none
 * was found. CheckLanguage looks at the list as a whole (its length, repeated wheels, levels fit
 * for the daily draw) and calls CheckLevel for each level, which checks the words against the
 * wheel and passes the layout to checkGrid. Checking goes on after a broken rule, so one run can
 * report several. Letters are compared as code points, and wheels in sorted order.
 */
#include "tests/tools/LevelRules.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "game/core/util/WordText.h"

namespace content_checks {
namespace {
using quelt::model::CombinedLevelBean;
using quelt::utils::WordText;

// Sorting makes the order of letters irrelevant: "TAC" and "CAT" both give "ACT". Code points are
// used because sorting UTF-8 bytes would tear letters such as Ä apart.
std::u32string sorted(std::string_view utf8) {
    auto s = WordText::ToCodePoints(utf8);
    std::sort(s.begin(), s.end());
    return s;
}

// Whether every letter of `word` is on the wheel, counting repeats.
bool spells(const std::u32string& wheel, std::string_view word) {
    auto w = sorted(word);
    // std::includes needs both ranges sorted, so `wheel` must come from sorted(). It matches
    // repeats one for one: the wheel "ACT" spells "CAT" but not "TACT", whose second T finds no
    // partner.
    return std::includes(wheel.begin(), wheel.end(), w.begin(), w.end());
}

// The letters that have key sprites, in key-letter order.
constexpr std::string_view kKeyLetters =
    "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï Ñ Ò Ó Ô Õ Ö Ø Ù Ú Û Ü Ý ß Ą Ć Č Ď Ę Ě Ĳ Ł Ń Ň Ő Œ Ř Ś Š Ť Ů Ű Ź Ż Ž ẞ Б Г Д Ж З И К Л П У Ф Ц Ч Ш Щ Ъ Ы Ь Э Ю Я Н А В Е М О Р С Т Х Ё ก ข ฃ ค ฅ ฆ ง จ ฉ ช ซ ฌ ญ ฎ ฏ ฐ ฑ ฒ ณ ด ต ถ ท ธ น บ ป ผ ฝ พ ฟ ภ ม ย ร ฤ ล ฦ ว ศ ษ ส ห ฬ อ ฮ ฯ ะ ั า ำ ิ ี ึ ื ุ ู ฺ เ แ โ ใ ไ ๅ ๆ ็ ่ ้ ๊ ๋ ์ ํ ๎ あ い う え お か が き ぎ く ぐ け げ こ ご さ ざ し じ す ず せ ぜ そ ぞ た だ ち ぢ っ つ づ て で と ど な に ぬ ね の は ば ぱ ひ び ぴ ふ ぶ ぷ へ べ ぺ ほ ぼ ぽ ま み む め も ゃ や ゅ ゆ ょ よ ら り る れ ろ わ を ん";

bool hasKeySprite(char32_t c) {
    static const std::u32string letters = WordText::ToUpper(WordText::ToCodePoints(kKeyLetters));
    return letters.find(c) != std::u32string::npos;
}

// `across` and `down` are the PuzzleItems indices of the words running through this square in each
// direction, -1 where there is none.
struct Cell {
    char32_t letter;
    int across = -1, down = -1;
};

// Keyed by row, then column; squares without a letter have no entry.
struct Grid {
    std::map<std::pair<int, int>, Cell> cells;
};

// `index` counts from 0 when CheckLanguage supplies it, so "level 0" in a message is the first
// level.
struct Problems {
    int index;
    std::vector<std::string> list;
    void add(const std::string& rule, const std::string& detail) {
        list.push_back("level " + std::to_string(index) + ": " + rule + ": " + detail);
    }
};

// Finds the root of x's group in a union-find forest, where a root is its own parent. Each step
// also points x at its grandparent, which shortens later searches: in the chain 3, 2, 1, 0 a
// search from 3 goes to 1 and then to 0.
int find(std::vector<int>& parent, int x) {
    while (parent[size_t(x)] != x) x = parent[size_t(x)] = parent[size_t(parent[size_t(x)])];
    return x;
}

// Lays the words on the grid one by one, joining words that share a square into groups, then looks
// for letters that touch without a common word and for groups left apart.
void checkGrid(const quelt::model::LevelBean& level, Problems& p) {
    Grid grid;
    const auto& items = level.PuzzleItems;
    std::vector<int> parent(items.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (int w = 0; w < int(items.size()); ++w) {
        const auto& item = items[size_t(w)];
        auto letters = WordText::ToCodePoints(item.puzzle);
        for (int k = 0; k < int(letters.size()); ++k) {
            int r = item.row + (item.IsVertical() ? k : 0), c = item.column + (item.IsVertical() ? 0 : k);
            if (r < 0 || c < 0 || r >= level.rowLength || c >= level.columnLength) {
                p.add("bounds", item.puzzle + " leaves the " + std::to_string(level.rowLength) + "x" +
                                    std::to_string(level.columnLength) + " grid");
                // The rest of the word would lie outside too or give the same message again.
                // Letters already placed stay and take part in the later checks.
                break;
            }
            // try_emplace leaves an existing square alone, so the first word's letter stands and
            // later words are compared with it.
            auto [it, fresh] = grid.cells.try_emplace({r, c}, Cell{letters[size_t(k)]});
            Cell& cell = it->second;
            if (!fresh && cell.letter != letters[size_t(k)])
                p.add("crossings agree", item.puzzle + " disagrees with a crossing word at row " + std::to_string(r) +
                                             ", column " + std::to_string(c));
            int& slot = item.IsVertical() ? cell.down : cell.across;
            // Two words may share a square only if they run in different directions; a filled slot
            // means that another word already runs this way here.
            if (slot >= 0) p.add("spacing", item.puzzle + " overlaps " + items[size_t(slot)].puzzle + " in line");
            slot = w;
            // One of the two is w itself, which changes nothing; the other, if there is one, is
            // the crossing word whose group joins w's.
            for (int other : {cell.across, cell.down})
                if (other >= 0) parent[size_t(find(parent, other))] = find(parent, w);
        }
    }
    // Neighbouring letters must belong to one word running their way.
    for (const auto& [pos, cell] : grid.cells) {
        // Looking only right and below meets each touching pair once. The test for a negative
        // index matters: two down words in adjacent columns both have `across` -1, and equality
        // alone would pass them as one word.
        auto right = grid.cells.find({pos.first, pos.second + 1});
        if (right != grid.cells.end() && (cell.across < 0 || cell.across != right->second.across))
            p.add("spacing", "letters touch side by side at row " + std::to_string(pos.first) + ", column " +
                                 std::to_string(pos.second));
        auto below = grid.cells.find({pos.first + 1, pos.second});
        if (below != grid.cells.end() && (cell.down < 0 || cell.down != below->second.down))
            p.add("spacing", "letters touch end to end at row " + std::to_string(pos.first) + ", column " +
                                 std::to_string(pos.second));
    }
    std::set<int> roots;
    for (int w = 0; w < int(items.size()); ++w) roots.insert(find(parent, w));
    // An empty level has no roots and is not reported here; CheckLevel has already complained of
    // fewer than two words.
    if (roots.size() > 1) p.add("connected", std::to_string(roots.size()) + " separate groups of words");
}
}  // namespace

std::vector<std::string> CheckLevel(int index, const CombinedLevelBean& combined) {
    Problems p{index, {}};
    const auto& level = combined.levelBean;
    auto wheel = sorted(level.words);
    if (wheel.size() < 2 || wheel.size() > 7) p.add("wheel", "has " + std::to_string(wheel.size()) + " letters");
    for (char32_t c : wheel)
        if (!hasKeySprite(c)) p.add("wheel letters have key sprites", WordText::ToUtf8(std::u32string(1, c)));
    if (level.PuzzleItems.size() < 2) p.add("grid words", "fewer than 2");
    std::set<std::string> grid;
    // The letter counts used in the grid. With grid words of 3 and 5 letters, a bonus word of 4 is
    // reported below, so this must be filled before the bonus loop.
    std::set<size_t> lengths;
    for (const auto& item : level.PuzzleItems) {
        if (!spells(wheel, item.puzzle)) p.add("wheel spells grid words", item.puzzle + " from " + level.words);
        if (!grid.insert(item.puzzle).second) p.add("grid words", item.puzzle + " twice");
        if (item.puzzle != WordText::ToUpperUtf8(item.puzzle)) p.add("upper case", item.puzzle);
        lengths.insert(WordText::ToCodePoints(item.puzzle).size());
    }
    checkGrid(level, p);
    std::set<std::string> bonus;
    for (const auto& b : combined.bonusWords) {
        if (!spells(wheel, b)) p.add("wheel spells bonus words", b + " from " + level.words);
        if (grid.count(b)) p.add("bonus words are not grid words", b);
        if (!lengths.count(WordText::ToCodePoints(b).size())) p.add("bonus words have grid lengths", b);
        if (!bonus.insert(b).second) p.add("bonus words", b + " twice");
    }
    // A level without a special word passes.
    if (combined.specialWord && !grid.count(*combined.specialWord))
        p.add("special word is a grid word", *combined.specialWord);
    return p.list;
}

// Adds pack sizes until they reach or pass `count`, and only an exact hit is true. For other
// languages 5 + 16 x 10 + 10 x 20 gives 365, and four packs of 30 bring it to 485. English reaches
// 955 after 50 packs, and 24 packs of 40 bring it to 1915.
bool EndsOnPack(bool english, int count) {
    int end = 0;
    for (int n = 0; end < count; ++n) {
        int size = english ? (n < 2 ? 5 : n == 2 ? 10 : n == 3 ? 15 : n < 50 ? 20 : 40)
                           : (n == 0 ? 5 : n < 17 ? 10 : n < 27 ? 20 : 30);
        end += size;
    }
    return end == count;
}

std::vector<std::string> CheckLanguage(const LanguageRules& rules, const std::vector<CombinedLevelBean>& levels,
                                       size_t bonusLines, size_t specialLines) {
    std::vector<std::string> out;
    auto add = [&](const std::string& rule, const std::string& detail) {
        out.push_back(rules.code + ": " + rule + ": " + detail);
    };
    int count = int(levels.size());
    // More levels than the packs show are accepted, as long as they end on a pack.
    if (count < rules.shownLevels)
        add("level count", std::to_string(count) + " levels, the packs show " + std::to_string(rules.shownLevels));
    if (!EndsOnPack(rules.english, count)) add("level count", std::to_string(count) + " does not end on a pack");
    if (bonusLines != levels.size() || specialLines != levels.size())
        add("word lists", "one bonus and one special line per level expected");
    int qualifying = 0;
    std::map<std::u32string, int> wheels;
    for (int i = 0; i < count; ++i) {
        const auto& level = levels[size_t(i)].levelBean;
        for (auto& problem : CheckLevel(i, levels[size_t(i)])) out.push_back(rules.code + ": " + problem);
        auto wheel = sorted(level.words);
        // emplace keeps the first level with these letters, so a third use of a wheel is also
        // reported against the first.
        if (auto [it, fresh] = wheels.emplace(wheel, i); !fresh)
            add("unique wheels", "levels " + std::to_string(it->second) + " and " + std::to_string(i) + " share " +
                                     level.words);
        if (i >= rules.dailyLowest && int(wheel.size()) >= rules.dailyLetters &&
            int(level.PuzzleItems.size()) >= rules.dailyWords)
            ++qualifying;
    }
    int range = count - rules.dailyLowest;
    // At least 20 levels must qualify, and at least a tenth of the range. With 1915 levels from
    // index 403 the range is 1512, so 151 are too few (1510) and 152 suffice (1520). If
    // dailyLowest lies beyond the list nothing qualifies, and the floor of 20 makes it fail.
    if (qualifying < 20 || qualifying * 10 < range)
        add("daily levels", std::to_string(qualifying) + " of the " + std::to_string(range) +
                                " levels from index " + std::to_string(rules.dailyLowest) + " qualify");
    return out;
}

}  // namespace content_checks
