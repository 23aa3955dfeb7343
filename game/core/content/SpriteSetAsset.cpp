/*
 * Turns a packaged sprite set into a map from name to sprite. Load fetches the frames, builds the
 * asset and runs Init, which the constructor does not do, so an asset built by hand has an empty
 * map until Init is called. For key-letter sets, Init translates the number in each frame name
 * into a letter through the list that KeyLetters splits once and keeps.
 */
#include "game/core/content/SpriteSetAsset.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/text/CaseMap.h"
#include "engine/ui/SpriteSet.h"

namespace quelt::model {
namespace {
constexpr std::string_view kTag = "SpriteSetAsset";
}

// Latin (0-25), accented Latin (26-76), Cyrillic (77-108), Thai (109-181), hiragana (182-256).
const std::string_view SpriteSetAsset::KEY_MAP =
    "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
    "À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï Ñ Ò Ó Ô Õ Ö Ø Ù Ú Û "
    "Ü Ý ß Ą Ć Č Ď Ę Ě Ĳ Ł Ń Ň Ő Œ Ř Ś Š Ť Ů Ű Ź Ż Ž ẞ "
    "Б Г Д Ж З И К Л П У Ф Ц Ч Ш Щ Ъ Ы Ь Э Ю Я Н А В Е М "
    "О Р С Т Х Ё "
    "ก ข ฃ ค ฅ ฆ ง จ ฉ ช ซ ฌ ญ ฎ ฏ ฐ ฑ ฒ ณ ด ต ถ ท ธ น บ "
    "ป ผ ฝ พ ฟ ภ ม ย ร ฤ ล ฦ ว ศ ษ ส ห ฬ อ ฮ ฯ ะ ั า ำ ิ "
    "ี ึ ื ุ ู ฺ เ แ โ ใ ไ ๅ ๆ ็ ่ ้ ๊ ๋ ์ ํ ๎ "
    "あ い う え お か が き ぎ く ぐ け げ こ ご さ ざ し じ す ず せ ぜ そ ぞ た "
    "だ ち ぢ っ つ づ て で と ど な に ぬ ね の は ば ぱ ひ び ぴ ふ ぶ ぷ へ べ "
    "ぺ ほ ぼ ぽ ま み む め も ゃ や ゅ ゆ ょ よ ら り る れ ろ わ を ん";

const std::vector<std::string>& SpriteSetAsset::KeyLetters() {
    static const std::vector<std::string> letters = [] {
        std::vector<std::string> out;
        std::string upper = engine::toUpperPerCodePoint(KEY_MAP);
        size_t start = 0;
        // The last letter has no blank after it, so the end of the text closes it and start then
        // passes the size. A doubled or trailing blank would add an empty letter, and a doubled
        // one would shift every later number.
        while (start <= upper.size()) {
            size_t end = upper.find(' ', start);
            if (end == std::string::npos) end = upper.size();
            out.push_back(upper.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }();
    return letters;
}

std::optional<SpriteSetAsset> SpriteSetAsset::Load(engine::Resources& resources, std::string_view name) {
    const std::string path = "Sprite/" + std::string(name);
    auto set = resources.loadSpriteSet(path);
    if (!set) {
        engine::Log::error(kTag, "sprite set " + path + " is missing or unreadable");
        return std::nullopt;
    }
    std::vector<Entry> list;
    for (auto& frame : set->frameNames()) list.push_back({frame, set->frame(frame)});
    SpriteSetAsset asset(std::move(list));
    asset.Init();
    return asset;
}

void SpriteSetAsset::Init() {
    const auto& letters = KeyLetters();
    nameSpriteDir_.clear();
    // The first frame decides for the whole set, so a set must not mix key frames with others.
    bool keys = !list_.empty() && list_.front().name.starts_with(KEY_FILE_PREFIX);
    for (const auto& entry : list_) {
        if (!keys) {
            nameSpriteDir_[entry.name] = entry.sprite;
            continue;
        }
        // The min keeps substr from throwing on a name shorter than the prefix.
        std::string_view number =
            std::string_view(entry.name).substr(std::min(entry.name.size(), KEY_FILE_PREFIX.size()));
        size_t n = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
        // The number must fill the rest of the name: "name_for_key_2" gives "C", while
        // "name_for_key_2a", a bare prefix or a number past the last letter is skipped.
        if (!entry.name.starts_with(KEY_FILE_PREFIX) || error != std::errc() ||
            end != number.data() + number.size() || n >= letters.size()) {
            engine::Log::warning(kTag,
                                 "key sprite '" + entry.name + "' names no letter of the key map; skipped");
            continue;
        }
        nameSpriteDir_[letters[n]] = entry.sprite;
    }
}

}  // namespace quelt::model
