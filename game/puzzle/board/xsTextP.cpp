/*
 * Runs the letters of the word preview. The skins' spell() stores the word in str and sizes the
 * box; when the swipe ends, zhenque() or Eword() calls moveRedy() so that now holds free-standing
 * letters, then starts one fly() coroutine per letter, while cuowu() shakes the whole preview
 * instead. Letters come from get() and return to beiy through release(). flights_ counts the
 * coroutines and shakes still running, so each start needs its matching decrement.
 */
#include "game/puzzle/board/xsTextP.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/MySprite.h"
#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/Letters.h"

namespace {
constexpr float kClassicPitch = 53;
constexpr float kThemePitch = 90;
constexpr double kFlight = 0.3;
constexpr double kLetterGap = 0.05;
}  // namespace

void xsTextP::fields(engine::Fields& f) {
    f("letterTemplate", letterTemplate)("xingpfab", xingpfab)("xingspr", xingspr)("rect", rect)(
        "Ewposition", Ewposition)("istheme", istheme);
}

// The rest position is read once, before any shake, and cuowu() swings around it and returns to
// it.
void xsTextP::Start() { lp = rectTransform().anchoredPosition; }

std::string xsTextP::pathWord() {
    std::string word;
    for (auto& key : KeyParent::keys)
        if (key) word += key->tvalue();
    return word;
}

engine::GameObject* xsTextP::get() {
    engine::GameObject* letter = nullptr;
    while (!letter && !beiy.empty()) {
        letter = beiy.front().get();
        beiy.erase(beiy.begin());
    }
    // Theme letters live inside the box and are hidden along with it; the others hang on the
    // preview object itself. A pooled letter may have flown under another parent, so it is put
    // back here.
    engine::GameObject* parent = istheme && rect ? rect.get() : &gameObject();
    if (!letter) {
        if (!letterTemplate) return nullptr;
        letter = engine().Instantiate(*letterTemplate, parent);
        letter->rectTransform().anchoredPosition = {0, 0};
    } else {
        letter->setParent(parent);
    }
    letter->SetActive(true);
    letter->rectTransform().localScale = {1, 1};
    return letter;
}

void xsTextP::setLetter(engine::GameObject& letter, const std::string& text) const {
    if (auto* image = letter.GetComponent<engine::Image>()) image->setSprite(MySprite::GetKeySprite(text));
    if (auto* label = letter.GetComponentInChildren<engine::Text>(true)) label->text = text;
}

// The caller must drop its own reference afterwards: a letter listed twice in beiy would be handed
// out twice.
void xsTextP::release(engine::GameObject* letter) {
    if (!letter) return;
    letter->SetActive(false);
    beiy.emplace_back(letter);
}

void xsTextP::hideAndClear() {
    if (rect) rect->SetActive(false);
    for (auto& letter : now) release(letter.get());
    now.clear();
    str.clear();
}

void xsTextP::zhenque(const std::vector<engine::Vec2>& positions, float cellSize) {
    // This has to come before the loop: the classic skin has no letter objects until moveRedy()
    // builds them from str.
    moveRedy();
    // A cell size of 80 gives scale 0.8. Letters without a target cell are released below instead
    // of flying.
    for (size_t i = 0; i < now.size() && i < positions.size(); ++i)
        StartCoroutine(fly(now[i], int(i), positions[i], cellSize / 100));
    for (size_t i = positions.size(); i < now.size(); ++i) release(now[i].get());
    // The coroutines hold their own handles, so now can be emptied for the next word while the
    // letters are still in the air.
    now.clear();
}

engine::Task xsTextP::fly(engine::Handle<engine::GameObject> letter, int index, engine::Vec2 world, float scale) {
    ++flights_;
    if (index == 0)
        co_await engine::NextFrame{};
    else
        co_await engine::WaitSeconds{index * kLetterGap};
    if (letter) {
        auto& r = letter->rectTransform();
        engine().tweens().play(engine::tweenPosition(r, world, kFlight));
        engine().tweens().play(engine::tweenScale(r, scale, kFlight));
    }
    // The wait and the decrement also run when the letter has been destroyed, which keeps flights_
    // balanced; release() ignores null.
    co_await engine::WaitSeconds{kFlight};
    release(letter.get());
    --flights_;
}

void xsTextP::Eword() {
    moveRedy();
    if (Ewposition) {
        engine::Vec2 target = Ewposition->rectTransform().position();
        for (size_t i = 0; i < now.size(); ++i) {
            // The letters move under the target first, so hiding or clearing the preview does not
            // take them along.
            if (now[i]) now[i]->setParent(Ewposition.get(), true);
            StartCoroutine(fly(now[i], int(i), target, 0.5f));
        }
        for (int i = 0; i < 3; ++i) StartCoroutine(sparkle(i));
    } else {
        // With nowhere to fly, the letters go straight back to the pool.
        for (auto& letter : now) release(letter.get());
    }
    now.clear();
}

engine::Task xsTextP::sparkle(int index) {
    engine::GameObject* star = nullptr;
    while (!star && !xingby.empty()) {
        star = xingby.front().get();
        xingby.erase(xingby.begin());
    }
    if (!star) {
        if (!xingpfab || !Ewposition) co_return;
        star = engine().Instantiate(*xingpfab, Ewposition.get());
        // Place and sprite are set once, at creation; a pooled star keeps both.
        star->rectTransform().anchoredPosition = ThemeManager::themeIndex == 1 ? engine::Vec2{22.6f, 7} : engine::Vec2{0, 0};
        if (auto* image = star->GetComponent<engine::Image>(); image && !xingspr.empty()) image->setSprite(xingspr);
    }
    engine::Handle<engine::GameObject> handle(star);
    star->SetActive(true);
    star->rectTransform().localScale = {1, 1};
    // The three stars start at 0.3, 0.5 and 0.7 s, then grow to double size while fading to 0.2.
    co_await engine::WaitSeconds{index * 0.2 + 0.3};
    // The star may be destroyed during a wait, so the handle is tested after each one.
    if (!handle) co_return;
    auto* image = handle->GetComponent<engine::Image>();
    engine().tweens().play(engine::tweenScale(handle->rectTransform(), 2.f, 0.6));
    if (image) engine().tweens().play(engine::tweenAlpha(*image, 0.2f, 0.6));
    co_await engine::WaitSeconds{0.6};
    if (!handle) co_return;
    // Scale and colour are undone before pooling, as the next use resets the scale but not the
    // faded alpha.
    handle->rectTransform().localScale = {1, 1};
    if (image) image->color = engine::Color::white();
    handle->SetActive(false);
    xingby.push_back(handle);
}

void xsTextP::cuowu() {
    ++flights_;
    auto& r = rectTransform();
    // One pass takes 0.2 s, so the four passes last 0.8 s. The word stays readable until then, and
    // the letters are cleared on completion.
    engine().tweens().play(engine::Tween::Sequence()
                               .Append(engine::tweenLocalX(r, lp.x - 10, 0.1))
                               .Append(engine::tweenLocalX(r, lp.x + 10, 0.1))
                               .SetLoops(4, engine::LoopType::Yoyo)
                               .SetTarget(this, life())  // the board may be left before it ends
                               .OnComplete([this] {
                                   rectTransform().anchoredPosition = lp;
                                   hideAndClear();
                                   --flights_;
                               }));
}

void xsText::fields(engine::Fields& f) {
    xsTextP::fields(f);
    f("text", text);
}

void xsText::spell(const std::string& word) {
    str = word;
    float n = float(board::LetterCount(word));
    if (text) {
        text->text = word;
        text->rectTransform().sizeDelta = {kClassicPitch * n, 89};
    }
    // The box is 57 wider than the text: five letters give 265 for the text and 322 for the box.
    if (rect) rect->rectTransform().sizeDelta = {kClassicPitch * n + 57, 100};
}

void xsText::gengxingtext() {
    if (rect) rect->SetActive(true);
    spell(pathWord());
}

void xsText::Texttest(const std::string& word) { spell(word); }

void xsText::moveRedy() {
    auto letters = board::Letters(str);
    float n = float(letters.size());
    for (size_t i = 0; i < letters.size(); ++i) {
        engine::GameObject* letter = get();
        // The row is centred on 0: three letters sit at -53, 0 and 53, the same pitch that sized
        // the text in spell().
        if (!letter) break;
        // In the preview's own space: its place on the board is the preview object's.
        letter->rectTransform().anchoredPosition = {(1 - n) * 0.5f * kClassicPitch + float(i) * kClassicPitch,
                                                    0};
        setLetter(*letter, letters[i]);
        now.emplace_back(letter);
    }
    if (rect) rect->SetActive(false);
}

void xtthems::spell(const std::string& word) {
    str = word;
    // The old letters go back first, so respelling after each key reuses them and a shorter word
    // leaves none behind.
    for (auto& letter : now) release(letter.get());
    now.clear();
    auto letters = board::Letters(word);
    float n = float(letters.size());
    for (size_t i = 0; i < letters.size(); ++i) {
        engine::GameObject* letter = get();
        if (!letter) break;
        setLetter(*letter, letters[i]);
        // Centred in the dark box that holds them.
        letter->rectTransform().anchoredPosition = {(1 - n) * 0.5f * kThemePitch + float(i) * kThemePitch, 0};
        now.emplace_back(letter);
    }
    float lead = ThemeManager::themeIndex == 1 ? 150 : 75;
    if (rect) rect->rectTransform().sizeDelta = {lead + kThemePitch * n, 170};
}

void xtthems::gengxingtext() {
    if (rect) rect->SetActive(true);
    spell(pathWord());
}

void xtthems::Texttest(const std::string& word) { spell(word); }

void xtthems::moveRedy() {
    // The letters are children of the box, so they must leave it before it is hidden or they would
    // vanish with it.
    for (auto& letter : now)
        if (letter) letter->setParent(&gameObject(), true);
    if (rect) rect->SetActive(false);
}
