/*
 * Carries a letter hint from choosing the letter to landing it in the grid. init picks a letter
 * and price for the level and arms the button; mulhintbtn settles the payment, then sends a token
 * to each empty cell of that letter through hintaction, closes completed words with hintEndIsTrue
 * and pulses the cells. The ordinary hint enters at hint and shares those two steps. hintV and
 * fhactionflag link the two: they record which cells are highlighted and whether the next fhKuang
 * call has frames to clear.
 */
#include "game/puzzle/hints/Mulhint.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/ui/tanchuang.h"
#include "game/puzzle/board/Game2Control.h"
#include "game/puzzle/board/GameControl.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/board/Letters.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/finish/ArcMove.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/hints/FrogAndUFO.h"
#include "game/puzzle/hints/hintyd.h"
#include "game/puzzle/hints/themeHint.h"

using quelt::model::LevelManager;

namespace {
constexpr const char* kTag = "Mulhint";
constexpr engine::Color kInvisibleBlock{0, 0, 0, 0.0001f};

// The two labels exclude each other: n = 3 shows "x3" and hides the price, n = 0 shows the price
// and hides the count. Either label may be missing.
void showCount(engine::Text* count, engine::Text* price, int n, int coins) {
    if (count) {
        count->gameObject().SetActive(n > 0);
        if (n > 0) count->text = engine::format("x{0}", n);
    }
    if (price) {
        price->gameObject().SetActive(n <= 0);
        if (n <= 0) price->text = std::to_string(coins);
    }
}
}  // namespace

void Mulhint::fields(engine::Fields& f) {
    f("mulhintTran", mulhintTran)("hintTran", hintTran)("mulText", mulText)("coinText", coinText)(
        "luckL", luckL)("hinttext", hinttext)("luckh", luckh)("hintobj", hintobj)("hintpg", hintpg);
}

void Mulhint::Awake() {
    single = this;
}

void Mulhint::Start() {
    // Only the ordinary hint's label is set here. The letter hint's price is unknown until init
    // has computed coinnum.
    replaceText(0);
    if (auto* button = mulhintTran ? mulhintTran->GetComponent<engine::Button>() : nullptr) {
        engine::Handle<Mulhint> self(this);
        button->onClick.add([self] {
            if (self) self->mulhintbtn();
        });
    }
}

void Mulhint::OnDestroy() {
    // A newer instance may already have taken the slot in its Awake; it must stay registered when
    // the old one goes.
    if (single.get() == this) single.reset();
}

std::mt19937& Mulhint::Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

GameScene* Mulhint::board() const {
    return GameScene::single.get();
}

// A missing board counts as Classic, which makes init return at once. A board that is neither of
// the two named types counts as Daily.
Mulhint::Board Mulhint::boardKind() const {
    const GameScene* b = board();
    if (dynamic_cast<const Game2Control*>(b)) return Board::Theme;
    if (!b || dynamic_cast<const GameControl*>(b)) return Board::Classic;
    return Board::Daily;
}

void Mulhint::replaceText(int type) {
    if (type == 0) {
        const int price = NewCelue::single ? NewCelue::single->GethintPrice() : 0;
        showCount(luckh.get(), hinttext.get(), PrefKeys::luckhint4_4.GetInt(), price);
    } else {
        showCount(luckL.get(), coinText.get(), PrefKeys::luckletterhint4_4.GetInt(), coinnum);
    }
}

// Both lists hold a letter once, in wheel order. For A, P, P, L, E the single letters are A, L, E
// and P is repeated, so the result is {A, L, E} with true. For A, A, B, B no letter is single, so
// it is {A, B} with true.
std::pair<std::vector<std::string>, bool> Mulhint::keyletter(const std::vector<std::string>& wheel) {
    std::vector<std::string> once, repeated;
    for (const auto& letter : wheel) {
        const auto n = std::count(wheel.begin(), wheel.end(), letter);
        auto& list = n == 1 ? once : repeated;
        if (std::find(list.begin(), list.end(), letter) == list.end()) list.push_back(letter);
    }
    const bool repeats = !repeated.empty();
    return {once.empty() ? repeated : once, repeats};
}

// Counts go by word, not by cell: a letter where two words cross is counted in both.
std::vector<std::pair<std::string, int>> Mulhint::getKeyNumdic(const std::vector<std::string>& candidates,
                                                               const std::vector<std::string>& gridWords) {
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& candidate : candidates) {
        int n = 0;
        for (const auto& word : gridWords)
            for (const auto& letter : board::Letters(word)) n += letter == candidate;
        if (n > 0) counts.emplace_back(candidate, n);
    }
    return counts;
}

// On a wheel with a repeated letter the highest count wins, otherwise the second place in the
// sorted counts, where ties take separate places. Wheel C, A, T, S with the words CAT, CATS, SAT
// gives C 2, A 3, T 3, S 2, sorted 3, 3, 2, 2: the second place is 3, so A or T is drawn at
// random.
std::optional<std::string> Mulhint::SelectLetterSecond(const std::vector<std::string>& wheel,
                                                       const std::vector<std::string>& gridWords,
                                                       std::mt19937& random) {
    const auto [candidates, repeats] = keyletter(wheel);
    const auto counts = getKeyNumdic(candidates, gridWords);
    if (counts.empty()) return std::nullopt;
    std::vector<int> values;
    for (const auto& [letter, n] : counts) values.push_back(n);
    std::sort(values.rbegin(), values.rend());
    const int m1 = values[0], m2 = values.size() > 1 ? values[1] : 0;
    int target = repeats ? m1 : m2;
    // With one counted letter on a wheel of distinct letters the second count is 0, which no
    // letter has: the counted letter is the only useful choice.
    if (target == 0) target = m1;
    // target is one of the counted values, so at least one letter matches and the size - 1 below
    // cannot wrap around.
    std::vector<std::string> chosen;
    for (const auto& [letter, n] : counts)
        if (n == target) chosen.push_back(letter);
    // The random source advances only on a tie, which matters to a test that counts on a seeded
    // sequence.
    if (chosen.size() == 1) return chosen.front();
    return chosen[std::uniform_int_distribution<size_t>(0, chosen.size() - 1)(random)];
}

// x is the letter's index in its word and y the word's index. Searching CAT, TEA for T gives (2,
// 0) and (0, 1). A crossing cell is returned once for each of its words.
std::vector<point> Mulhint::GetValueSelect(const std::vector<std::string>& gridWords,
                                           const std::string& letter) {
    std::vector<point> cells;
    for (size_t i = 0; i < gridWords.size(); ++i) {
        const auto letters = board::Letters(gridWords[i]);
        for (size_t j = 0; j < letters.size(); ++j)
            if (letters[j] == letter) cells.push_back(point{int(j), int(i)});
    }
    return cells;
}

// A guided use costs nothing even when tokens are left, and a token goes before coins. Coins equal
// to the price are enough.
Mulhint::Payment Mulhint::ChoosePayment(bool guided, int freeTokens, int coins, int price) {
    if (guided) return Payment::Guide;
    if (freeTokens > 0) return Payment::FreeToken;
    return coins >= price ? Payment::Coins : Payment::Shop;
}

// flag matters only on the theme board, where it keeps the button hidden as long as mulhintLV has
// never been stored.
void Mulhint::init(bool flag) {
    const Board kind = boardKind();
    if (kind == Board::Classic || !NewCelue::single || !NewCelue::single->MulActive(kind == Board::Theme))
        return;
    auto& prefs = engine().prefs();
    if (kind == Board::Daily && prefs.HasKey(ShareClass::IsDailyMulHintUsed()) &&
        prefs.GetInt(ShareClass::IsDailyMulHintUsed(), 0) == 1)
        return;
    GameScene* b = board();
    const int index =
        kind == Board::Theme ? ShareClass::guan : prefs.GetInt(ShareClass::DailyLevelIndex(), 0);
    const auto* level = LevelManager::GetLevelProvider()->GetLevel(index);
    if (!b || !level) {
        engine::Log::warning(kTag, "no level " + std::to_string(index) + " for the letter hint");
        return;
    }
    const auto wheel = board::Letters(level->levelBean.words);
    const int L = int(wheel.size());
    // A theme wheel of three letters or fewer gets no letter hint unless "wordtest4_8" is set; a
    // wheel of four passes this test.
    if (kind == Board::Theme && ((flag && !prefs.HasKey(PrefKeys::mulhintLV.name)) ||
                                 (L <= 3 && prefs.GetInt("wordtest4_8", 0) == 0))) {
        if (mulhintTran) mulhintTran->SetActive(false);
        return;
    }
    const auto letter = SelectLetterSecond(wheel, b->vstr, Random());
    if (!letter) {
        // No wheel letter is in the grid: the letter hint would reveal nothing.
        engine::Log::warning(kTag, "no wheel letter of level " + std::to_string(index) + " is in its grid");
        if (mulhintTran) mulhintTran->SetActive(false);
        return;
    }
    // The price depends on the wheel's length and must be stored before replaceText(1), which
    // prints coinnum.
    coinnum = NewCelue::single->GetLetterHintsCoins(L);
    replaceText(1);
    if (mulhintTran) mulhintTran->SetActive(true);
    // mulhintbtn needs both flags but clears only the one of its own board, so both are armed
    // here.
    btncanUse = DailyBtnCanUse = true;
    seletkey = *letter;
    if (mulText) mulText->text = seletkey;
    isyd = false;
    // A missing key means the letter hint is being offered for the first time: the key is created
    // and hintyd decides whether the guide runs, which makes the next use free. Later calls find
    // the key and only reset a value left by another level.
    if (prefs.HasKey(PrefKeys::mulhintLV.name)) {
        if (PrefKeys::mulhintLV.GetInt() != ShareClass::guan) PrefKeys::mulhintLV.SetInt(-1);
    } else {
        PrefKeys::mulhintLV.SetInt(-1);
        isyd = hintyd::yd(1);
    }
}

void Mulhint::mulhintbtn() {
    GameScene* b = board();
    if (!btncanUse || !DailyBtnCanUse || !b) return;
    auto& services = GameServices::current();
    const int tokens = PrefKeys::luckletterhint4_4.GetInt();
    const Payment payment = ChoosePayment(isyd, tokens, PrefKeys::Totalcoin.GetInt(), coinnum);
    // Leaves before the flag is cleared, so the button still works once the player has bought
    // coins.
    if (payment == Payment::Shop) {
        services.shop->OpenShop();
        return;
    }
    const Board kind = boardKind();
    // The board's flag is cleared before anything is charged, so a second tap stops at the guard
    // above instead of paying again.
    PlaySound::Play(SoundEffect::Click);
    (kind == Board::Theme ? btncanUse : DailyBtnCanUse) = false;
    switch (payment) {
        case Payment::Guide:
            isyd = false;
            break;
        case Payment::FreeToken:
            PrefKeys::luckletterhint4_4.SetInt(tokens - 1);
            replaceText(1);
            break;
        // Only Coins arrives here, as Shop has already returned.
        default:
            scjinbi::bucAddcoin(-coinnum);
            break;
    }
    if (tanchuang* top = tanchuang::nowPopup()) {
        top->tyback();
        if (coinText) coinText->text = Language::LanguageService::Instance().GetStringByKey("Free", "Free");
    }
    // Marks the hint as used on this level; init keeps the value while the level stays the same.
    if (kind == Board::Theme) PrefKeys::mulhintLV.SetInt(ShareClass::guan);
    hintV.clear();
    std::vector<ValueParent*> shown, flown;
    bool anyEmpty = false;
    for (point p : GetValueSelect(b->vstr, seletkey)) {
        // Skips positions without a cell. hintaction indexes the grid unchecked and relies on this
        // test.
        if (size_t(p.y) >= b->valuearr.size() || size_t(p.x) >= b->valuearr[size_t(p.y)].size()) continue;
        ValueParent* cell = b->valuearr[size_t(p.y)][size_t(p.x)];
        // hintV takes a crossing cell twice, while shown and flown hold it once. The repeat does
        // no harm, as both tweens aim at the same scales.
        hintV.push_back(cell);
        // A crossing cell comes twice; the flight of its first visit does not make it "shown".
        if (std::find(flown.begin(), flown.end(), cell) != flown.end()) continue;
        if (cell->Vtype != 0) {
            if (std::find(shown.begin(), shown.end(), cell) == shown.end()) shown.push_back(cell);
        } else {
            flown.push_back(cell);
            anyEmpty = true;
            hintaction(p, mulhintTran.get());
        }
    }
    FrogAndUFO::hint();
    // An fhKuang call between this reset and the test below raises the flag, and the frames are
    // then left out. Setting it to -1 afterwards tells the next fhKuang to remove them.
    fhactionflag = 0;
    // Only a newly filled cell can complete a word, so the check is skipped when every cell
    // already had its letter.
    if (anyEmpty) hintEndIsTrue();
    // hintEndIsTrue may just have completed the level; then there is neither frame nor pulse.
    if (!b->sucflag) {
        if (fhactionflag == 0) {
            for (ValueParent* cell : shown) cell->kuanforyd(true);
            fhactionflag = -1;
        }
        pulse();
    }
    b->jiluJINdu();
}

// Cells grow to 1.05 in the first 0.3 s and shrink to 0.95 between 0.5 and 0.8 s. The second loop
// plays this backwards, 1.6 s in all.
void Mulhint::pulse() {
    auto sequence = engine::Tween::Sequence();
    for (ValueParent* cell : hintV) {
        sequence.Insert(0, engine::tweenScale(cell->rectTransform(), 1.05f, 0.3));
        sequence.Insert(0.5, engine::tweenScale(cell->rectTransform(), 0.95f, 0.3));
    }
    pulsing_ = true;
    d = engine().tweens().play(
        sequence.SetLoops(2, engine::LoopType::Yoyo).SetTarget(this, life()).OnComplete([this] {
            pulseDone();
        }));
}

// Reached from the tween's completion and directly from fhKuang. pulsing_ lets the first call do
// the work and turns the other into a no-op.
void Mulhint::pulseDone() {
    if (!pulsing_) return;
    pulsing_ = false;
    for (ValueParent* cell : hintV) cell->rectTransform().localScale = {1, 1};
    d = {};
    if (mulhintTran) mulhintTran->SetActive(false);
    if (boardKind() == Board::Daily) engine().prefs().SetInt(ShareClass::IsDailyMulHintUsed(), 1);
}

// The old highlight goes first. hintEndIsTrue must follow hintaction, which marks the cell as
// filled. The caller must pass a position inside the grid.
void Mulhint::hint(point p) {
    GameScene* b = board();
    if (!b) return;
    fhKuang();
    hintaction(p, hintTran.get());
    hintEndIsTrue();
    b->jiluJINdu();
    FrogAndUFO::hint();
}

// At 0 or above it only counts the call. At -1 it ends the pulse, removes the frames and empties
// hintV; the flag stays -1, so further calls stop at the empty list until the next letter hint.
void Mulhint::fhKuang() {
    if (fhactionflag >= 0) {
        ++fhactionflag;
        return;
    }
    if (hintV.empty()) return;
    d.Complete();
    // Does nothing if Complete has already run the callback. It reads hintV, so the list is
    // cleared only after it.
    pulseDone();
    for (ValueParent* cell : hintV) {
        cell->rectTransform().localScale = {1, 1};
        cell->kuanforyd(false);
    }
    hintV.clear();
    d = {};
}

// A word is complete once none of its cells has Vtype 0. Letters still in flight count, because
// hintaction marks their cells at the start.
void Mulhint::hintEndIsTrue() {
    GameScene* b = board();
    if (!b) return;
    for (size_t i = 0; i < b->vstr.size() && i < b->valuearr.size(); ++i) {
        const auto& found = b->vstrF;
        if (std::find(found.begin(), found.end(), b->vstr[i]) != found.end()) continue;
        const auto& cells = b->valuearr[i];
        if (!std::all_of(cells.begin(), cells.end(), [](ValueParent* c) { return c->Vtype != 0; })) continue;
        b->vstrF.push_back(b->vstr[i]);
        b->setValue(int(i), true);
    }
    // sucflag makes the level's end run once, and mulhintbtn reads it straight after this call.
    if (b->vstrF.size() >= b->vstr.size() && !b->sucflag) {
        b->sucflag = true;
        ShareClass::zhepanlset(true);
        if (b->zhepanl) b->zhepanl->color = kInvisibleBlock;
    }
}

void Mulhint::hintaction(point p, engine::GameObject* from) {
    GameScene* b = board();
    ValueParent* cell = b->valuearr[size_t(p.y)][size_t(p.x)];
    const auto letters = board::Letters(b->vstr[size_t(p.y)]);
    const std::string letter = size_t(p.x) < letters.size() ? letters[size_t(p.x)] : std::string();
    themeHint::Value = letter;
    if (hintobj && from) {
        engine::GameObject* token = engine().Instantiate(*hintobj, from);
        token->SetActive(true);
        token->rectTransform().localScale = {1, 1};
        token->rectTransform().setLocalPosition({0, 0});
        if (auto* arc = token->GetComponent<ArcMove>()) arc->end = cell->rectTransform().position();
    }
    // The cell is blank but already typed 3, so the word check that follows treats it as filled
    // although its letter lands 0.5 s later.
    cell->setValue("", 3);
    cell->Vtype = 3;
    StartCoroutine(landLetter(engine::Handle<ValueParent>(cell), letter));
}

// Both parameters are taken by value because the coroutine outlives its caller's locals. The
// handle shows after the wait whether the cell still exists.
engine::Task Mulhint::landLetter(engine::Handle<ValueParent> cell, std::string letter) {
    co_await engine::WaitSeconds{0.5};
    if (!cell) co_return;
    cell->setValueAndRewardSpecialCoin(letter, 1);
    if (hintpg) {
        engine::GameObject* effect = engine().Instantiate(*hintpg, cell->gameObject().parent());
        effect->SetActive(true);
        effect->rectTransform().setPosition(cell->rectTransform().position());
    }
}
