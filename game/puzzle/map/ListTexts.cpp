/*
 * Composes captions and figures for the list cells on request, keeping no state of its own. Titles
 * are read from the ReadChapter name tables and fall back to a range of levels, worked out from a
 * pack's first level and size. Level indices count from zero in the data and from one on screen,
 * so each label adds 1 as it is written.
 */
#include "game/puzzle/map/ListTexts.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/WordText.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/map/ListLayout.h"

using quelt::model::LevelManager;

namespace {

// Both ends are inclusive: first 5 and last 14 give "Level 6-15". No space is inserted before the
// number, so it has to come from the looked-up text.
std::string levelRange(int first, int last) {
    return ListTexts::Text("Level", "Level ") + std::to_string(first + 1) + "-" + std::to_string(last + 1);
}

// Null stands for an index out of range as well as for an empty name, so callers have a single
// test before their fallback. The pointer refers into `list` and must not outlive a change to it.
const std::string* entry(const std::vector<std::string>& list, int index) {
    if (index < 0 || size_t(index) >= list.size() || list[size_t(index)].empty()) return nullptr;
    return &list[size_t(index)];
}

}  // namespace

std::string ListTexts::Text(std::string_view key, std::string_view fallback) {
    return Language::LanguageService::Instance().GetStringByKey(key, fallback);
}

std::string ListTexts::PackTitle(int pack) {
    if (auto* name = entry(ReadChapter::packname, pack)) return *name;
    auto [first, size] = ReadChapter::packValue(pack);
    return levelRange(first, first + size - 1);
}

std::string ListTexts::PageTitle(int page) {
    if (auto* name = entry(ReadChapter::pagename, page)) return *name;
    // A page without packs gets an empty title; front() and back() below need at least one. Packs
    // starting at 5 and 35 with 10 levels each give "Level 6-45".
    auto packs = ListLayout::PacksOfPage(page, ShareClass::Packnum());
    if (packs.empty()) return {};
    auto [lastFirst, lastSize] = ReadChapter::packValue(packs.back());
    return levelRange(ReadChapter::packValue(packs.front())[0], lastFirst + lastSize - 1);
}

std::string ListTexts::LetterMax(int pack) {
    int letters = 0;
    if (pack >= 0 && size_t(pack) < ShareClass::Maxletter.size())
        letters = ShareClass::Maxletter[size_t(pack)];
    // Loaded levels can only raise the table's figure: with 5 in the table and a level of 7, the
    // result is 7.
    auto provider = LevelManager::GetLevelProvider();
    if (provider && provider->IsLoaded()) {
        // Counting after the conversion to UTF-32 makes an accented letter such as a two-byte "é"
        // count once.
        auto [first, size] = ReadChapter::packValue(pack);
        for (int level = first; level < first + size; ++level)
            if (auto* bean = provider->GetLevel(level))
                letters = std::max(letters, int(engine::utf8ToUtf32(bean->levelBean.words).size()));
    }
    return engine::format("{0} {1}", letters, Text("Letter Max", "Letter Max"));
}

std::string ListTexts::LevelLabel(int level) {
    return quelt::utils::WordText::ToUpperUtf8(Text("Level", "Level ")) + std::to_string(level + 1);
}

int ListTexts::LevelCount() {
    auto provider = LevelManager::GetLevelProvider();
    return provider ? provider->GetTotalLevelCount() : 0;
}

int ListTexts::Newest() {
    return LevelManager::GetLatestLevel();
}

void ListTexts::LoadSceneSprites(std::string_view name) {
    // IsSet() has to be tested first, because the resource lookup goes through the context's
    // engine.
    if (!GameContext::IsSet() || !GameContext::engine().resources().exists("Sprite/" + std::string(name)))
        return;
    MySprite::initScenSprite(name);
}
