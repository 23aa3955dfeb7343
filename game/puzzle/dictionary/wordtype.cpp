/*
 * Builds a part-of-speech block from a template line and fits its height to the result. set()
 * drops empty meanings, chooses the margin and numbering, and has addLine copy the template once
 * per meaning, with the text tidied by Textchuli. The coroutine that Start launches then waits for
 * the layout to grow and resizes the block, so the lines should be in place by then.
 */
#include "game/puzzle/dictionary/wordtype.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/text/CaseMap.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/LayoutGroup.h"
#include "game/puzzle/dictionary/Wtext.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text
// can't loop for ever.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

engine::LayoutGroup* layoutOf(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::LayoutGroup>() : nullptr;
}

}  // namespace

std::string wordtype::Textchuli(std::string_view meaning) {
    if (meaning.empty()) return {};
    // Works on code points, because a first letter such as "é" takes several bytes in UTF-8 and
    // must be replaced whole.
    std::u32string letters = engine::utf8ToUtf32(meaning);
    letters[0] = engine::toUpperPerCodePoint(letters.substr(0, 1))[0];
    std::string text = engine::utf32ToUtf8(letters);
    replaceAll(text, " - ", "-");
    replaceAll(text, " / ", "/");
    const char last = text.back();
    // "run - up" ends as "Run-up.", while "stop!" keeps its own ending.
    if ((last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z')) text += '.';
    return text;
}

void wordtype::set(const quelt::model::PartOfSpeechMeaningBean& part) {
    if (type) type->text = part.PartOfSpeech;
    std::vector<std::string> meanings;
    for (const auto& meaning : part.MeaningList)
        if (!meaning.empty()) meanings.push_back(meaning);
    auto* layout = layoutOf(Meaning);
    // A lone meaning gets number 0, which addLine takes as unnumbered; several count from 1.
    if (meanings.size() < 2) {
        if (layout) layout->padding.left = kSingleLineMargin;
        if (!meanings.empty()) addLine(meanings[0], 0);
        return;
    }
    if (layout) layout->padding.left = float(leftnum);
    for (size_t i = 0; i < meanings.size(); ++i) addLine(meanings[i], int(i) + 1);
}

void wordtype::addLine(const std::string& meaning, int number) {
    if (!Meaning || !Wttran) return;
    engine::GameObject* line = engine().Instantiate(*Wttran, Meaning.get());
    line->rectTransform().localScale = {1, 1};
    line->rectTransform().anchoredPosition = {0, 0};
    line->SetActive(true);
    auto* text = line->GetComponent<Wtext>();
    if (!text) return;
    if (text->selftext) text->selftext->text = Textchuli(meaning);
    if (text->num) {
        text->num->gameObject().SetActive(number > 0);
        if (number > 0) text->num->text = engine::format("{0}. ", number);
    }
}

// Takes the height at entry as the baseline and treats growth of at least 1 unit as laid out.
// After kMaxLayoutFrames it goes on with whatever height there is.
engine::Task wordtype::sethigh() {
    if (!Meaning) co_return;
    auto& lines = Meaning->rectTransform();
    const float h0 = lines.size().y;
    for (int frame = 0; frame < kMaxLayoutFrames && lines.size().y < h0 + 1; ++frame) {
        // Forcing the layout here can end the wait within the same frame.
        if (auto* layout = layoutOf(Meaning)) layout->layoutNow();
        if (lines.size().y >= h0 + 1) break;
        co_await engine::NextFrame{};
    }
    rectTransform().setSize({rectTransform().size().x, lines.size().y + kBelowLines});
    // The popup's list of blocks lays out again with the new height.
    if (auto* parent = gameObject().parent())
        if (auto* list = parent->GetComponent<engine::LayoutGroup>()) list->layoutNow();
}
