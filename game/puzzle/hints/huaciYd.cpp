/*
 * Teaches the swipe by lifting the keys of one grid word above the overlay, joining them with
 * lines and looping a hand across them. Start chooses the word and its keys, marks each key with
 * huacflag and sets the static syd, then measures the keys to place the lines and the hand. guan
 * undoes this once and hides the guide. OnDestroy clears the same flags and restores the keys when
 * the guide is torn down without guan.
 */
#include "game/puzzle/hints/huaciYd.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/Letters.h"

void huaciYd::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("xian1", xian1)("xian2", xian2)("length", length)("t", t)("shou", shou);
}

bool huaciYd::Open() {
    return SkinnedLoads::Open(PanelOpen::huaciYd) != nullptr;
}

// For CATS, DOG, TEA the result is DOG; for CATS, HOUSE it is HOUSE, and an empty list gives an
// empty word.
std::string huaciYd::GuideWord(const std::vector<std::string>& gridWords) {
    for (const auto& word : gridWords)
        if (board::LetterCount(word) == 3) return word;
    return gridWords.empty() ? std::string() : gridWords.back();
}

// Each letter takes the first matching key not chosen yet, so TOT on a wheel T, O, T uses both T
// keys. The result can be shorter than the word, so callers must check its size before indexing.
std::vector<KeyParent*> huaciYd::GuideKeys(const std::string& word, const std::vector<KeyParent*>& keys) {
    std::vector<KeyParent*> chosen;
    for (const auto& letter : board::Letters(word))
        for (KeyParent* key : keys)
            if (key->tvalue() == letter && std::find(chosen.begin(), chosen.end(), key) == chosen.end()) {
                chosen.push_back(key);
                // Stops at one key per letter; without it the first T of TOT would claim both T
                // keys at once.
                break;
            }
    return chosen;
}

std::string huaciYd::HelpText(const std::string& word) {
    const auto letters = board::Letters(word);
    const auto pattern = Language::LanguageService::Instance().GetStringByKey("HelpYd", "");
    auto at = [&](size_t i) { return i < letters.size() ? letters[i] : std::string(); };
    if (letters.size() >= 3) return engine::format(pattern, at(0), at(1), at(2), word);
    // The text names three letters: with two, the empty third one and its dash are dropped.
    std::string text = engine::format(pattern, at(0), at(1), std::string("\x01"), word);
    // The order matters: the marker goes together with its dash first, turning "A - B - \x01" into
    // "A - B". Removing the bare marker first would leave the dash behind. The second pass catches
    // a marker that has no such dash before it.
    for (const std::string gap : {" - \x01", "\x01"})
        for (size_t p; (p = text.find(gap)) != std::string::npos;) text.erase(p, gap.size());
    return text;
}

// Where the centre of `key` lies in the guide's own space: the keys keep their wheel anchors
// when lifted, so their anchored positions are not points of the guide.
engine::Vec2 huaciYd::keyCentre(const KeyParent& key) const {
    const auto& rect = key.rectTransform();
    // Goes through world space from the middle of the rect, so a key whose pivot is off centre
    // still gives its visible middle.
    const engine::Vec2 world = rect.localToWorld().apply(rect.rect().center());
    return rectTransform().worldToLocal().apply(world);
}

// The anchored position that puts the pivot of `rect`, a child of the guide, on `at`.
static engine::Vec2 anchoredFor(const engine::RectTransform& rect, engine::Vec2 at) {
    // Local minus anchored position is the fixed offset of the anchor. With local x 130, anchored
    // x 100 and a target of 200, the result is 200 - 130 + 100 = 170, a move of 70 in both
    // measures.
    return at - rect.localPosition() + rect.anchoredPosition;
}

// Stretches the line over the distance between the points, while the field length gives its
// thickness. From (0, 0) to (30, 40) the line is 50 long and turned about 53 degrees.
void huaciYd::xianwz(engine::Image& line, engine::Vec2 a, engine::Vec2 b) const {
    auto& rect = line.rectTransform();
    const engine::Vec2 d{b.x - a.x, b.y - a.y};
    // The line grows from a towards b and turns about a.
    rect.pivot = {0, 0.5f};
    rect.anchoredPosition = anchoredFor(rect, a);
    rect.setSize({std::sqrt(d.x * d.x + d.y * d.y), length});
    rect.localRotation = float(std::atan2(d.y, d.x) * 180 / std::numbers::pi);
}

void huaciYd::Start() {
    // Placed before keyCentre converts the keys into the guide's space, so the points are measured
    // against its final position.
    rectTransform().setLocalPosition({0, -452});
    GameScene* board = GameScene::single.get();
    // Without a board nothing is marked as shown: neither the preference nor syd changes.
    if (!board) return;
    const std::string word = GuideWord(board->vstr);
    if (t) t->text = HelpText(word);
    engine().prefs().SetInt("huaciyd", 1);
    syd = true;
    const auto keys = GuideKeys(word, board->keylist);
    // Lifted last key first, each as first child, so they end up in the word's order.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        (*it)->huacflag = true;
        lift_.lift(&(*it)->gameObject(), gameObject(), true);
        // Kept so that guan and OnDestroy can clear huacflag on exactly the keys that were marked
        // here.
        keys_.emplace_back(*it);
    }
    // Measured in a second pass, once all the keys have been lifted, so the points match where
    // they now show.
    std::vector<engine::Vec2> at;
    for (KeyParent* key : keys) at.push_back(keyCentre(*key));
    // Two keys need one line and three need both. For a longer word the lines and the hand still
    // cover only its first three keys.
    if (xian1) xian1->gameObject().SetActive(at.size() >= 2);
    if (xian2) xian2->gameObject().SetActive(at.size() >= 3);
    if (xian1 && at.size() >= 2) xianwz(*xian1, at[0], at[1]);
    if (xian2 && at.size() >= 3) xianwz(*xian2, at[1], at[2]);
    if (!shou || at.empty()) return;
    auto& hand = shou->rectTransform();
    // The points are rewritten in place as anchored positions for the hand, so the lines, which
    // need the plain centres, must be drawn before this.
    for (auto& point : at) point = anchoredFor(hand, point);
    hand.anchoredPosition = at[0];
    // With three keys and an image, a round is two moves of 1.5 and a fade of 0.5, 3.5 in all.
    // With one key there is no move, only the fade.
    auto sequence = engine::Tween::Sequence();
    for (size_t i = 1; i < at.size() && i < 3; ++i) sequence.Append(engine::tweenAnchorPos(hand, at[i], 1.5));
    if (auto* image = shou->GetComponent<engine::Image>()) {
        sequence.Append(engine::tweenAlpha(*image, 0, 0.5));
        engine::Handle<engine::Image> handImage(image);
        sequence.OnStart([handImage] {
            if (handImage) handImage->color.a = 1;
        });
    }
    // Ends each round by putting the faded hand back on the first key, fully visible, ready for
    // the next swipe.
    sequence.AppendCallback([this, start = at[0]] {
        shou->rectTransform().anchoredPosition = start;
        if (auto* image = shou->GetComponent<engine::Image>()) image->color.a = 1;
    });
    // Loops without end, so it runs until guan kills it or the hand's own life ends.
    hand_ = engine().tweens().play(sequence.SetLoops(-1).SetTarget(&hand, shou->life()));
}

void huaciYd::guan() {
    if (closed_) return;
    closed_ = true;
    syd = false;
    for (auto& key : keys_)
        if (key) key->huacflag = false;
    lift_.restore();
    // Emptied after the flags are cleared, so a later OnDestroy does not touch these keys again.
    keys_.clear();
    hand_.Kill();
    ShareClass::zhepanlset(false);
    gameObject().SetActive(false);
}

void huaciYd::OnDestroy() {
    syd = false;
    for (auto& key : keys_)
        if (key) key->huacflag = false;
    lift_.restore();
}
