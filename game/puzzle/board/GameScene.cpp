/*
 * Runs the word board: input, word checks, letter fills, hints, the booster, saved progress and
 * the end of a level. initguanword lays the words out as rows of valuearr, parallel to vstr;
 * keyReady deals the keys; GameReady resets the counters and restores progress. A found word
 * enters vstrF at once, while vfnum rises only when its fill coroutine ends, and the fill that
 * brings vfnum up to the word count calls BeforSuccess. success then settles the level and opens
 * the finish panel, whose closing rebuilds the board through sucClear.
 */
#include "game/puzzle/board/GameScene.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/text/CaseMap.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/tuisong.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/BackKey.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/ui/tanchuang.h"
#include "game/puzzle/board/Epanl.h"
#include "game/puzzle/board/FinishWord.h"
#include "game/puzzle/board/GUIBezierPath.h"
#include "game/puzzle/board/Generalfunction.h"
#include "game/puzzle/board/HintshakeP.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/Letters.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/board/guli.h"
#include "game/puzzle/board/tishi.h"
#include "game/puzzle/board/valueKeyarry.h"
#include "game/puzzle/board/xsTextP.h"
#include "game/puzzle/finish/ArcMove.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/scjinbi.h"

using quelt::model::LevelManager;

namespace {
constexpr const char* kTag = "Board";
constexpr engine::Color kInvisibleBlock{0, 0, 0, 0.0001f};

// Compares exactly, including case, so containtype converts a word to upper case before it looks
// in or adds to replayBonus_.
bool contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

int coins() {
    return PrefKeys::Totalcoin.GetInt();
}

// Through the wallet, so the balance is saved (and uploaded) like every other coin change.
void spendCoins(int price) {
    scjinbi::bucAddcoin(-price);
}

void notice(int type) {
    if (tishi::single) tishi::single->setText(type);
}
}  // namespace

void GameScene::fields(engine::Fields& f) {
    f("vkarry", vkarry)("xText", xText)("title", title)("zhepanlObj", zhepanlObj)("epanl", epanl)(
        "hintBtn", hintBtn)("buykprb", buykprb)("buykeyBtn", buykeyBtn);
}

void GameScene::Awake() {
    if (zhepanlObj) {
        ShareClass::zhepanl = zhepanlObj;
        zhepanl = zhepanlObj->GetComponent<engine::Image>();
    }
    // The path state is static and outlives a scene, so it is reset both when a board wakes and
    // when it goes.
    KeyParent::ResetStatics();
    finishClosed_ = engine::Subscription(finishparent::closed, [this] {
        // Only the board currently registered in single rebuilds itself when the finish panel
        // closes.
        if (single.get() == this) sucClear();
    });
    wakeinit();
    if (TransitionCtrl::instance) TransitionCtrl::instance->Separat();
}

void GameScene::Start() {
    if (vkarry && vkarry->valuePanl) Generalfunction::setPanV(vkarry->valuePanl->rectTransform().size());
    initGame();
}

void GameScene::OnDestroy() {
    // The next board may have registered itself before this one is destroyed; its entry must
    // survive.
    if (single.get() == this) single.reset();
    KeyParent::ResetStatics();
}

void GameScene::Update() {
    auto& input = engine().input();
    // The release comes first: a back key or the loading mask in the same frame must not leave
    // the path pressed.
    if (input.GetMouseButtonDown(0)) KeyParent::press = true;
    if (input.GetMouseButtonUp(0)) {
        KeyParent::press = false;
        // A covered board drops the swipe by clearing the path through the first key. The first
        // swipe guide is the exception: its swipes are judged although the cover is up.
        bool overlay = ShareClass::zhepanl && ShareClass::zhepanl->activeSelf();
        if (!overlay || GameServices::current().guides->FirstSwipeGuideRunning())
            panduan();
        else if (!keylist.empty())
            keylist.front()->clear();
    }
    if (!input.backKeyDown() || input.touchCount() >= 2) return;
    if (GameServices::current().ads->IsLoadingShow() ||
        (TransitionCtrl::instance && TransitionCtrl::instance->State() != 0))
        return;
    // Through the shared routing, so a panel that has begun closing takes no second back key.
    BackKey::Route([this] {
        // No pause during a bought reveal or once the level is solved, since the coroutines that
        // end the level are then under way.
        if (!isSkip && !sucflag) Pausebtn();
    });
}

void GameScene::Pausebtn() {
    PlaySound::Play(SoundEffect::Click);
    GameServices::current().panels->OpenPause(ThemeManager::GetThemeString("Pause"));
}

void GameScene::DailyPauseBtn() {
    PlaySound::Play(SoundEffect::Click);
    GameServices::current().panels->OpenPause(ThemeManager::GetThemeString("PauseDailyGame"));
}

// The developer's feed: each press swipes the level's next bonus word (the last one stays).
void GameScene::OnBnousbtnClick() {
    if (!level_ || !xText) return;
    // Despite its name, the flag being true means that the working copy has been taken. The copy
    // lets words be erased below without touching the level's own list.
    if (!isLevelChange) {
        bnousWordList = level_->bonusWords;
        isLevelChange = true;
    }
    if (bnousWordList.empty()) return;
    xText->Texttest(bnousWordList.front());
    if (bnousWordList.size() > 1) bnousWordList.erase(bnousWordList.begin());
    panduan();
}

// Answers 0 for no bonus word, 1 for a new one and 2 for one found before. Without the panel,
// asking also records the word, so a second call for the same swipe would turn a 1 into a 2.
int GameScene::containtype(const std::string& word) {
    if (!level_) return 0;
    if (epanl) return epanl->containtype(word);
    std::string upper = engine::toUpperPerCodePoint(word);
    bool listed = std::any_of(level_->bonusWords.begin(), level_->bonusWords.end(),
                              [&](const std::string& b) { return engine::toUpperPerCodePoint(b) == upper; });
    if (!listed) return 0;
    // Finds on a replayed level stay in memory until GameReady clears them; those on the newest
    // level go to the provider's stored list.
    if (ShareClass::guan != LevelManager::GetLatestLevel()) {
        if (contains(replayBonus_, upper)) return 2;
        replayBonus_.push_back(upper);
        return 1;
    }
    auto provider = LevelManager::GetBonusWordProvider();
    if (provider->ReadLatestBonusWordsFound().Contains(upper)) return 2;
    provider->AddBonusWord(upper);
    return 1;
}

// Counts how often each letter is still needed by the words not yet found. With TEA and TEE open,
// T gets 2, E gets 3 and A gets 1; a letter that sits on two keys shows the same number on both.
void GameScene::initkeySyNum() {
    std::map<std::string, int> need;
    for (const auto& w : vstr)
        if (!contains(vstrF, w))
            for (const auto& letter : board::Letters(w)) ++need[letter];
    for (KeyParent* key : keylist) {
        auto it = need.find(key->tvalue());
        key->NuminG(it == need.end() ? 0 : it->second);
    }
}

// Takes one off for each occurrence, so finding TEE lowers E by two. It must run once per found
// word, or the numbers no longer match what initkeySyNum would count.
void GameScene::GxKeySyforWord(const std::string& word) {
    for (const auto& letter : board::Letters(word))
        for (KeyParent* key : keylist)
            if (key->tvalue() == letter) key->NuminG(key->NuminG() - 1);
}

void GameScene::keybuySet(bool on, bool animate) {
    KeyParent::buykey = on;
    for (KeyParent* key : keylist) key->keyNumSet(on, animate);
    auto& prefs = engine().prefs();
    // The button also stays off below the level stored under this key: with 20 stored, level index
    // 18 is still too early.
    bool beforeGuide = prefs.HasKey("buykeyyd4_6") && ShareClass::guan < prefs.GetInt("buykeyyd4_6", 0);
    buykeySet(on || ShareClass::guan <= 15 || beforeGuide);
}

void GameScene::buykeySet(bool disabled) {
    // Kept beside the button's own state so that buykeybtn can refuse a tap even where there is no
    // Button component to disable.
    boosterDisabled = disabled;
    if (auto* button = buykeyBtn ? buykeyBtn->GetComponent<engine::Button>() : nullptr)
        button->interactable = !disabled;
}

void GameScene::buykeybtn() {
    PlaySound::Play(SoundEffect::Click);
    if (boosterDisabled) return;
    auto& services = GameServices::current();
    const int price = services.strategies->BoosterPrice();
    if (coins() < price) {
        services.shop->OpenShop();
        return;
    }
    // Disabled before the coins are taken: the booster itself switches on half a second later, and
    // a second tap in that gap would pay again.
    buykeySet(true);
    spendCoins(price);
    buykeyAction();
    buykeySuccess();
}

void GameScene::buykeyAction() {
    if (buykprb && buykeyBtn)
        for (KeyParent* key : keylist) {
            // A key without a number label gives its badge no place to fly to, so it gets none.
            if (!key->NumInGameT) continue;
            engine::GameObject* badge = engine().Instantiate(*buykprb, buykeyBtn.get());
            badge->SetActive(true);
            badge->rectTransform().anchoredPosition = {0, 0};
            badge->rectTransform().localScale = {1, 1};
            if (auto* arc = badge->GetComponent<ArcMove>())
                arc->end = key->NumInGameT->rectTransform().position();
        }
    StartCoroutine(afterbuyKey());
}

// A restart of the same level switches the booster on again without a charge.
void GameScene::buykeySuccess() {
    engine().prefs().SetInt("buykeynumlevel4_6", ShareClass::guan);
}

engine::Task GameScene::afterbuyKey() {
    // The numbers appear half a second after the badges set off, and keybuySet then keeps the
    // button disabled.
    co_await engine::WaitSeconds{0.5};
    keybuySet(true, true);
}

void GameScene::hintbtn() {
    auto& input = engine().input();
    if (input.touchCount() >= 2) return;
    PlaySound::Play(SoundEffect::Click);
    auto& services = GameServices::current();
    auto& prefs = engine().prefs();
    int price = NewCelue::single ? NewCelue::single->GethintPrice() : 0;
    int freeHints = prefs.GetInt(PrefKeys::luckhint4_4.name, 0);
    tanchuang* top = tanchuang::nowPopup();
    // Only the hint guide makes the hint free; under any other panel it is paid as usual.
    bool underGuide = top && !tanchuang::nowList.empty() && tanchuang::nowList.back().name == "hintyd";
    // With no free hints, a price of 50 and 30 coins, the shop opens, but not over another panel,
    // where the tap is just dropped. A balance equal to the price is enough.
    if (!underGuide && freeHints <= 0 && coins() < price) {
        if (!top) services.shop->OpenShop();
        return;
    }
    // From now on check no longer offers the hint guide, since the player has found the button.
    prefs.SetInt("hintyd", 1);
    // The cell is looked up before any payment, so a board without an empty cell costs neither a
    // free hint nor coins.
    auto cell = nextHintCell();
    if (!cell) return;
    hintPosition = *cell;
    if (underGuide) {
        top->tyback();
    } else {
        hintreport(cell->x, cell->y, wordLength[size_t(cell->y)]);
        // Free hints are used up before coins are touched.
        if (freeHints > 0) {
            prefs.SetInt(PrefKeys::luckhint4_4.name, freeHints - 1);
            services.guides->RefreshHintLabel();
        } else {
            spendCoins(price);
        }
    }
    revealCell(*cell);
}

// Walks letter position by letter position across the words: x is the index in the word, y the
// word. From {0, 1} on a two-word board it tests the first letter of word 1, then the second
// letters of words 0 and 1. Starting at the last hint's place skips what was already passed, and
// letters filled in through a crossing are skipped because their Vtype is no longer 0.
std::optional<point> GameScene::nextHintCell() const {
    for (int i = hintPosition.x; i < KeyParent::keynum; ++i)
        for (size_t j = i == hintPosition.x ? size_t(std::max(hintPosition.y, 0)) : 0; j < valuearr.size();
             ++j)
            if (int(valuearr[j].size()) > i && valuearr[j][size_t(i)]->Vtype == 0) return point{i, int(j)};
    return std::nullopt;
}

// The guides get the first chance to do the reveal themselves; the coroutine starts only when they
// decline.
void GameScene::revealCell(point cell) {
    if (!GameServices::current().guides->RevealForHint(cell.x, cell.y)) StartCoroutine(reveal(cell));
}

engine::Task GameScene::reveal(point cell) {
    ValueParent* target = valuearr[size_t(cell.y)][size_t(cell.x)];
    target->setValue("", 3);
    // Marked as taken before the wait, so another hint tapped within the half second moves on to a
    // different cell.
    target->Vtype = 3;
    co_await engine::WaitSeconds{0.5};
    auto letters = board::Letters(vstr[size_t(cell.y)]);
    // The 1 marks a letter revealed on its own; fill passes 2 for the letters of a found word.
    if (size_t(cell.x) < letters.size()) target->setValueAndRewardSpecialCoin(letters[size_t(cell.x)], 1);
    // One cell can belong to two crossing words, so a single hint may complete both. The whole
    // list is tested, not just the word the hint was aimed at.
    for (size_t i = 0; i < vstr.size(); ++i) {
        if (contains(vstrF, vstr[i])) continue;
        if (!std::all_of(valuearr[i].begin(), valuearr[i].end(),
                         [](ValueParent* c) { return c->Vtype != 0; }))
            continue;
        vstrF.push_back(vstr[i]);
        setValue(int(i), true);
        if (vstrF.size() >= vstr.size()) solved();
    }
    jiluJINdu();
}

// Sorts the swiped word into one of the WordKind cases and leaves it in lastWord. Two flags steer
// the rest: handled decides whether the text hides quietly or shows the error, and wrong drives
// the counters of wrong words in a row. A repeated word is handled and yet still counts as wrong.
void GameScene::check(bool askSkipOffer) {
    (void)askSkipOffer;  // the wrong-word skip offer never opens
    if (!keylist.empty()) keylist.front()->clear();
    std::string word = xText ? xText->str : std::string();
    if (word.empty()) {
        lastWord = WordKind::None;
        return;
    }
    auto& prefs = engine().prefs();
    size_t length = board::LetterCount(word);
    bool guideDue = !prefs.HasKey("hintyd") && length >= 2 && LevelManager::GetLatestLevel() > 1;
    bool handled = false, wrong = true;
    // Length is tested first: on a grid with words of 3, 4 and 5 letters, a six-letter swipe is
    // reported as the wrong length and never reaches the bonus list.
    bool lengthKnown =
        std::any_of(wordLength.begin(), wordLength.end(), [&](int l) { return size_t(l) == length; });
    lastWord = WordKind::Wrong;
    if (lengthKnown) {
        if (contains(vstrF, word)) {
            havewords(word);
            handled = true;
            lastWord = WordKind::Found;
        } else {
            // There is no break on a match: a word placed twice is filled in at both places and
            // enters vstrF twice, which keeps the size comparison with vstr exact.
            for (size_t i = 0; i < vstr.size(); ++i) {
                if (vstr[i] != word) continue;
                vstrF.push_back(word);
                zhengque(int(i));
                // The new letters may have completed crossing words. They have to be added before
                // the size test below, or a level finished that way would not be noticed.
                valueArrf();
                auto& guides = *GameServices::current().guides;
                if (vstrF.size() >= vstr.size())
                    solved();
                else if (ShareClass::guan > 8 && guides.DefinitionGuideDue())
                    guides.DefinitionGuideCells(valuearr[i], vstr[i]);
                wrong = false;
                handled = true;
                lastWord = WordKind::Grid;
            }
            if (!handled) {
                switch (containtype(word)) {
                    case 1:
                        if (xText) xText->Eword();
                        // Once the letters have flown to the bonus button.
                        StartCoroutine(bonusPraise(double(length) * 0.1 + 0.3));
                        handled = true;
                        wrong = false;
                        lastWord = WordKind::Bonus;
                        break;
                    case 2:
                        notice(2);  // "Duplicate Bonus  Word!"
                        handled = true;
                        lastWord = WordKind::RepeatedBonus;
                        break;
                    default:
                        break;
                }
            }
        }
    } else {
        lastWord = WordKind::WrongLength;
    }
    // The hint guide takes the place of the notice and the shake only when it really opens.
    const bool guided = !handled && guideDue && GameServices::current().guides->OpenHintGuide();
    if (lastWord == WordKind::WrongLength && !guided &&
        !GameServices::current().guides->FirstSwipeGuideRunning())
        notice(0);  // "Wrong Word Length!"
    if (wrong) {
        ++wrongWords;
        ++HintshakeP::cuowunum;
    } else {
        wrongWords = 0;
        HintshakeP::cuowunum = 0;
    }
    if (!xText) return;
    if (handled || guided) {
        xText->hideAndClear();
    } else {
        xText->cuowu();
    }
}

engine::Task GameScene::bonusPraise(double delay) {
    co_await engine::WaitSeconds{delay};
    if (guli::single) guli::single->bonusguli();
}

// Runs when the last word is found, while its letters are still being filled in. sucflag must be
// set before jiluJINdu, which reads it to record the level as passed and drop the saved progress
// instead of writing it.
void GameScene::solved() {
    sucflag = true;
    ShareClass::zhepanlset(true);
    if (zhepanl) zhepanl->color = kInvisibleBlock;
    jiluJINdu();
}

void GameScene::havewords(const std::string& word) {
    // A second shake would read x in the middle of the first one, and the cells would come to rest
    // off their places.
    if (isHaveWordsShaking) return;
    isHaveWordsShaking = true;
    auto it = std::find(vstr.begin(), vstr.end(), word);
    size_t n = it == vstr.end() ? 0 : size_t(it - vstr.begin());
    if (n >= valuearr.size()) {
        isHaveWordsShaking = false;
        return;
    }
    for (ValueParent* cell : valuearr[n]) {
        auto& r = cell->rectTransform();
        float x = r.anchoredPosition.x;
        // Eight units right, sixteen left and back to x takes 0.2 seconds. The cells run in step,
        // so whichever finishes first may release the flag.
        engine().tweens().play(engine::Tween::Sequence()
                                   .Append(engine::tweenAnchorPosX(r, x + 8, 0.05))
                                   .Append(engine::tweenAnchorPosX(r, x - 8, 0.1))
                                   .Append(engine::tweenAnchorPosX(r, x, 0.05))
                                   .SetTarget(this, life())
                                   .OnComplete([this] { isHaveWordsShaking = false; }));
    }
}

// Expects the word to be in vstrF already, because the progress is saved here, before the letters
// have landed. A player who leaves during the animation keeps the word.
void GameScene::zhengque(int n) {
    std::vector<engine::Vec2> positions;
    for (ValueParent* cell : valuearr[size_t(n)]) {
        positions.push_back(cell->rectTransform().position());
        cell->setValue("", 3);
    }
    if (xText) xText->zhenque(positions, Vsize);
    setValue(n, false);
    jiluJINdu();
}

// Picks up words that were never swiped but have no empty cell left, thanks to crossings, and
// gives them the same fill as a swiped word.
void GameScene::valueArrf() {
    for (size_t i = 0; i < vstr.size(); ++i) {
        if (contains(vstrF, vstr[i])) continue;
        bool full =
            std::all_of(valuearr[i].begin(), valuearr[i].end(), [](ValueParent* c) { return c->Vtype != 0; });
        if (!full) continue;
        vstrF.push_back(vstr[i]);
        setValue(int(i), false);
    }
}

void GameScene::setValue(int n, bool isHint) {
    StartCoroutine(fill(n, isHint));
}

// Fills one found word in. An ordinary swiped word of four letters takes 0.3 + 4 × 0.05 + 1.3 +
// 0.2 = 2 seconds. Fills of several words may overlap, and the level ends with the last to finish,
// not with the last word found.
engine::Task GameScene::fill(int n, bool isHint) {
    // Read through fillsRunning by the bought skip, which must not clear isSkip while a fill has
    // its praise still ahead.
    ++fills_;
    setbeforSetValue(n);
    co_await engine::WaitSeconds{isHint ? 0.5 : 0.3};
    auto letters = board::Letters(vstr[size_t(n)]);
    // A copy of the row, since the loop sleeps between letters and valuearr may be emptied in the
    // meantime.
    auto cells = valuearr[size_t(n)];
    for (size_t k = 0; k < cells.size() && k < letters.size(); ++k) {
        cells[k]->setValueAndRewardSpecialCoin(letters[k], 2);
        co_await engine::WaitSeconds{0.05};
        cells[k]->KeyRightAnimPlay();
    }
    PlaySound::Play(SoundEffect::WordPlaced);
    if (n == spWnum) {
        // Remembers this level as the last with its star word found, so initSpecal does not offer
        // the stars again on a restart.
        engine().prefs().SetInt(ShareClass::SPELEVEL(), ShareClass::guan);
        int stars = speNum(vstr[size_t(n)]);
        // Three stars wait 0.8 seconds and nine wait 1.4; from ten on the wait stays at 1.5.
        co_await engine::WaitSeconds{stars < 10 ? stars * 0.1 + 0.5 : 1.5};
    }
    if (!isSkip && guli::single) guli::single->guliAction();
    co_await engine::WaitSeconds{1.3};
    GameServices::current().guides->OpenDefinitionGuide();
    co_await engine::WaitSeconds{0.2};
    --fills_;
    // vfnum starts at the number of restored words, which run no fill, so the count still reaches
    // the word total exactly once.
    if (++vfnum == int(vstr.size())) BeforSuccess();
}

// Puts a restored word in place without animation, payment or a change to vfnum. Its star cells
// are marked as rewarded, so their coins are not paid twice.
void GameScene::initSetvalue(int n, const std::string& word) {
    auto letters = board::Letters(word);
    auto& cells = valuearr[size_t(n)];
    for (size_t k = 0; k < cells.size() && k < letters.size(); ++k) {
        cells[k]->setValue(letters[k], 2);
        if (cells[k]->isSpecialItem) cells[k]->starAlreadyReward = true;
    }
}

void GameScene::startSuccesstor() {
    StartCoroutine(nextFrameFinish());
}

engine::Task GameScene::nextFrameFinish() {
    // One frame passes between the end of success and the finish panel.
    co_await engine::NextFrame{};
    ADfinish();
}

// Finds the first word with a cell that is empty or only revealed by a hint, fills it in as if
// swiped, and returns; a caller that wants the whole board calls it repeatedly.
void GameScene::testbtn() {
    for (size_t i = 0; i < vstr.size(); ++i) {
        bool open =
            std::any_of(valuearr[i].begin(), valuearr[i].end(), [](ValueParent* c) { return c->Vtype <= 1; });
        if (!open) continue;
        if (xText) xText->Texttest(vstr[i]);
        vstrF.push_back(vstr[i]);
        if (vstrF.size() >= vstr.size()) {
            // Set before zhengque, whose jiluJINdu then records the level as passed.
            sucflag = true;
            ShareClass::zhepanlset(true);
            if (zhepanl) zhepanl->color = kInvisibleBlock;
        }
        zhengque(int(i));
        valueArrf();
        if (xText) xText->hideAndClear();
        return;
    }
}

void GameScene::arrangeKeys(bool sound) {
    if (engine().input().touchCount() >= 2) return;
    if (sound) PlaySound::Play(SoundEffect::Click);
    auto& layout = Generalfunction::instance();
    // The slots are rearranged first and then handed out by index. The double bound in the loop
    // covers a wheel that received fewer keys than there are slots.
    layout.suiji();
    for (size_t i = 0; i < keylist.size() && i < layout.position.size(); ++i)
        keylist[i]->rectposition(layout.position[i]);
}

void GameScene::shuffle() {
    arrangeKeys(true);
}

void GameScene::KeyLoadAnimation() {
    arrangeKeys(false);
}

// The keys and cells belong to vkarry; the two lists only borrow them. They are emptied right
// after the return so that nothing keeps using an item from the pool.
void GameScene::returnToPools() {
    if (!vkarry) return;
    for (KeyParent* key : keylist) vkarry->clearK(key);
    keylist.clear();
    for (auto& word : valuearr)
        for (ValueParent* cell : word) {
            vkarry->clearV(cell);
            cell->rectTransform().localScale = {0, 0};
        }
    valuearr.clear();
}

void GameScene::sucClear() {
    // Treats the board as finished during the rebuild; GameReady sets the flag back to false.
    sucflag = true;
    vstrF.clear();
    // Must come before initGame, because keyReady empties keylist without giving the old keys
    // back.
    returnToPools();
    initGame();
}

// Letters equal to their own lower-case form count as stars: teA gives 2. A word without any, such
// as TEA, counts in full and gives 3.
int GameScene::speNum(const std::string& word) {
    int stars = 0;
    for (const std::string& letter : board::Letters(word))
        if (engine::toLowerPerCodePoint(letter) == letter) ++stars;
    return stars > 0 ? stars : int(board::LetterCount(word));
}

bool GameScene::usableLevel() {
    return usableLevel(ShareClass::guan);
}

bool GameScene::usableLevel(int index) {
    auto provider = LevelManager::GetLevelProvider();
    // A negative index never reaches the provider. On failure level_ ends up null and the player
    // is sent home, so a caller that gets false must stop the set-up.
    level_ = index >= 0 ? provider->GetLevel(index) : nullptr;
    std::string why;
    if (!level_) {
        why = "no level " + std::to_string(index) + " of " + std::to_string(provider->GetTotalLevelCount());
    } else {
        const auto& bean = level_->levelBean;
        if (bean.PuzzleItems.empty() || bean.words.empty() || bean.rowLength <= 0 || bean.columnLength <= 0)
            why = "level " + std::to_string(index) + " has no grid or no wheel";
        for (const auto& item : bean.PuzzleItems) {
            int n = int(board::LetterCount(item.puzzle));
            // A vertical word of four letters starting in row 5 ends in row 8 and so needs at
            // least nine rows.
            int endRow = item.row + (item.IsVertical() ? n - 1 : 0);
            int endColumn = item.column + (item.IsVertical() ? 0 : n - 1);
            if (n == 0 || item.row < 0 || item.column < 0 || endRow >= bean.rowLength ||
                endColumn >= bean.columnLength)
                why = "word \"" + item.puzzle + "\" of level " + std::to_string(index) + " leaves the grid";
        }
    }
    if (why.empty()) return true;
    engine::Log::error(kTag, why + "; back to the home screen");
    level_ = nullptr;
    GoHome();
    return false;
}

void GameScene::GoHome() {
    const std::string home = ThemeManager::GetThemeString(ShareClass::Theme != 0 ? "Start2" : "Start");
    engine::Log::info(kTag, "no level to play here; going home to '" + home + "'");
    PreLoading::instance().loadScene(home);
}

// ---- gameCtroP

void gameCtroP::wakeinit() {
    single = this;
    if (ShareClass::guan == -1) {
        int count = LevelManager::GetLevelProvider()->GetTotalLevelCount();
        // An index of -1 means that no level was chosen, so the newest is taken, held within the
        // list: with 100 levels, a newest index of 100 becomes 99, and an empty list gives 0.
        ShareClass::guan = std::min(LevelManager::GetLatestLevel(), std::max(count - 1, 0));
        ReadChapter::packNow(ShareClass::guan);
    }
    // Not at once: the board's own start comes first.
    StartCoroutine(preloadLater());
}

engine::Task gameCtroP::preloadLater() {
    // Loading panels straight away would compete with the board's own set-up for the first frames.
    co_await engine::WaitSeconds{kPreloadDelay};
    PreloadSceneWindow();
}

void gameCtroP::PreloadSceneWindow() {
    auto& cache = PreLoading::instance();
    auto add = [&](PanelOpen panel) { cache.ScenePreAdd(SkinnedLoads::PanelName(panel)); };
    add(PanelOpen::finishpanl);
    add(PanelOpen::Pause);
    add(PanelOpen::Help);
    // The meanings are English only, and a test group may have them off.
    if (ShareClass::languenow == 0 && PrefKeys::wordtest4_8.GetInt() == 0) {
        add(PanelOpen::DictionaryPanl);
        add(PanelOpen::LevelDictionary);
    }
    if (NewCelue::single && NewCelue::single->getRtype() != -1) add(PanelOpen::Rate);
    if (PrefKeys::hsales.GetInt() == 0) add(PanelOpen::FreePanl);
}

bool gameCtroP::isNewestLevel() const {
    // Saved progress, stars and the move to the next level all hang on this test, so that
    // replaying an old level cannot overwrite the state of the newest one.
    return ShareClass::guan == LevelManager::GetLatestLevel();
}

bool gameCtroP::initguanword() {
    // On false nothing has been laid out, and the later steps must not run: keyReady reads level_
    // and vkarry without a check.
    if (!usableLevel() || !vkarry) return false;
    if (title)
        title->text = Language::LanguageService::Instance().GetStringByKey("Level", "Level") +
                      std::to_string(ShareClass::guan + 1);
    // Fills valuearr and vstr together, so index i means the same word in both; wordLength below
    // follows the same order.
    Vsize = Generalfunction::instance().CrossValue(valuearr, vstr, level_->levelBean, *vkarry);
    wordLength.clear();
    for (const auto& w : vstr) wordLength.push_back(int(board::LetterCount(w)));
    for (size_t i = 0; i < valuearr.size(); ++i)
        for (ValueParent* cell : valuearr[i]) {
            // A crossing cell is visited once for each of its words and so collects all their
            // indexes, which CiJieshi later chooses from.
            cell->AddBelongWord(int(i));
            cell->onTap = [this](ValueParent& tapped) { CiJieshi(tapped); };
        }
    return true;
}

void gameCtroP::keyReady(int radius) {
    auto letters = board::Letters(level_->levelBean.words);
    auto& layout = Generalfunction::instance();
    layout.InitPosition(int(letters.size()), radius);
    // Holds the number of letters even if the pool runs out of keys below; nextHintCell uses it as
    // the limit for letter positions.
    KeyParent::keynum = int(letters.size());
    keylist.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        KeyParent* key = vkarry->Getkbtn();
        if (!key) break;
        key->rectposition(layout.position[i]);
        // Almost zero size for now; the opening step of the concrete board has to bring the keys
        // to full size.
        key->rectTransform().localScale = {0.01f, 0.01f};
        key->settvalue(letters[i]);
        keylist.push_back(key);
    }
}

// The order counts. spWnum is cleared before initSpecal, which sets it only on a match; initSpecal
// runs before initvf, because restoring must already see which cells carry stars; and
// GenxingTuisWord comes after initvf, so that it skips words that were restored.
void gameCtroP::GameReady() {
    HintshakeP::clear();
    wrongWords = 0;
    sucflag = false;
    replayBonus_.clear();
    initEpanl();
    spWnum = -1;
    initSpecal();
    initvf();
    GameServices::current().levelStartChain.run();
    GenxingTuisWord();
    usehint = 0;
    hintPosition = {0, 0};
    if (Kthemes::guixian) Kthemes::guixian->SetLineMaterial();
}

void gameCtroP::initEpanl() {
    if (epanl) epanl->init(ShareClass::guan, isNewestLevel());
}

void gameCtroP::GenxingTuisWord() {
    tuisong::tui_word.reset();
    // Takes the first word whose opening letter is empty or merely hinted, and leaves tui_word
    // unset when there is none.
    for (size_t i = 0; i < valuearr.size(); ++i)
        if (!valuearr[i].empty() && valuearr[i].front()->Vtype <= 1) {
            tuisong::tui_word = vstr[i];
            return;
        }
}

void gameCtroP::initkeySyNum() {
    auto& prefs = engine().prefs();
    // The key holds the level the booster was paid for. On a restart of that level the numbers
    // return for free; on a different level the entry is deleted and the booster starts switched
    // off.
    bool on = prefs.HasKey("buykeynumlevel4_6") && prefs.GetInt("buykeynumlevel4_6", -1) == ShareClass::guan;
    if (!on) prefs.DeleteKey("buykeynumlevel4_6");
    GameScene::initkeySyNum();
    keybuySet(on, false);
}

void gameCtroP::setbeforSetValue(int n) {
    // fill calls this before its first wait, so the numbers on the keys drop as soon as the word
    // is found, not when its letters land.
    GxKeySyforWord(vstr[size_t(n)]);
    GenxingTuisWord();
    GameScene::setbeforSetValue(n);
    GameServices::current().guides->WordFillStarts();
}

void gameCtroP::initSpecal() {
    auto& prefs = engine().prefs();
    // Stars are offered on the newest level only, and not again once the star word of this or a
    // later index has been found.
    if (prefs.GetInt(ShareClass::SPELEVEL(), -1) >= ShareClass::guan || !isNewestLevel()) return;
    int stars = 0;
    if (NewCelue::IndiaTest) {
        // Lets through the indexes 6, 26, 46 and so on, where the last word of the grid gets up to
        // ten stars.
        if (ShareClass::guan % 20 != 6 || vstr.empty()) return;
        spWnum = int(vstr.size()) - 1;
        stars = 10;
    } else {
        if (!level_ || !level_->specialWord || level_->specialWord->empty()) return;
        // The comparison ignores case, since the case of the special word's letters is what tells
        // speNum how many stars it has.
        std::string wanted = engine::toUpperPerCodePoint(*level_->specialWord);
        for (size_t i = 0; i < vstr.size(); ++i)
            if (engine::toUpperPerCodePoint(vstr[i]) == wanted) {
                spWnum = int(i);
                break;
            }
        if (spWnum < 0) return;
        stars = speNum(*level_->specialWord);
    }
    auto& cells = valuearr[size_t(spWnum)];
    if (!cells.empty()) cells.front()->gameObject().SetAsLastSibling();
    // Stars go to the leading cells, whichever letters were lower case: teA has two, so the first
    // two cells get them. A count above the word's length is cut off by the row.
    for (size_t k = 0; k < cells.size() && int(k) < stars; ++k) cells[k]->setxing();
}

void gameCtroP::initvf() {
    vfnum = 0;
    vstrF.clear();
    auto& prefs = engine().prefs();
    if (isNewestLevel() && prefs.HasKey(ShareClass::FINISHWORD()))
        finishw(prefs.GetString(ShareClass::FINISHWORD()));
}

void gameCtroP::finishw(const std::string& saved) {
    board::Progress progress = board::ParseProgress(saved);
    if (progress.tokens.empty()) return;
    // The last token is not matched to a word. Five tokens and six words restore at most four, and
    // the smaller size also guards against text saved for a different layout.
    size_t count = std::min(progress.tokens.size() - 1, vstr.size());
    for (size_t i = 0; i < count; ++i) {
        if (contains(progress.found, vstr[i])) {
            initSetvalue(int(i), vstr[i]);
            vstrF.push_back(vstr[i]);
            continue;
        }
        auto token = board::Letters(progress.tokens[i]);
        auto letters = board::Letters(vstr[i]);
        auto& cells = valuearr[i];
        for (size_t k = 0; k < token.size() && k < letters.size() && k < cells.size(); ++k) {
            // A letter is restored only where it matches the present word, so stale progress
            // cannot place a wrong one. Cells already filled through a crossing word keep their
            // state.
            if (token[k] != letters[k] || cells[k]->Vtype != 0) continue;
            cells[k]->setValue(letters[k], 1);
            // A restored letter already paid its star coin in the run that revealed it.
            if (cells[k]->isSpecialItem) cells[k]->starAlreadyReward = true;
        }
    }
    // With two of five words restored, three more fills end the level.
    vfnum = int(vstrF.size());
}

void gameCtroP::jiluJINdu() {
    if (!isNewestLevel()) return;
    auto& prefs = engine().prefs();
    if (sucflag) {
        // After the call below, isNewestLevel may already be false; the flag tells success that
        // this run did pass the newest level.
        passedNewest_ = true;
        LevelManager::AddLatestLevel(true);
        prefs.DeleteKey(ShareClass::FINISHWORD());
        return;
    }
    // An empty board, as during a rebuild, must not overwrite the progress saved before.
    if (valuearr.empty()) return;
    prefs.SetString(ShareClass::FINISHWORD(), progressString());
}

std::string gameCtroP::progressString() const {
    std::vector<std::vector<board::ProgressCell>> cells;
    for (size_t i = 0; i < valuearr.size(); ++i) {
        auto letters = board::Letters(vstr[i]);
        auto& row = cells.emplace_back();
        // A cell beyond the word's letters is stored with empty text, which keeps the row as long
        // as the grid has it.
        for (size_t k = 0; k < valuearr[i].size(); ++k)
            row.push_back({k < letters.size() ? letters[k] : std::string(), valuearr[i][k]->Vtype});
    }
    return board::BuildProgress(vstrF, vstr, cells);
}

void gameCtroP::success(bool skip) {
    auto& services = GameServices::current();
    auto& prefs = engine().prefs();
    // A replay of an earlier level moves neither the newest level nor the current pack.
    const bool newest = std::exchange(passedNewest_, false) || isNewestLevel();
    // Normally jiluJINdu has moved the newest level on already and this is passed over, which
    // keeps it from advancing twice. It still does the work for skiplevel, where nothing was
    // solved.
    if (isNewestLevel()) {
        prefs.DeleteKey(ShareClass::FINISHWORD());
        LevelManager::AddLatestLevel(true);
    }
    prefs.DeleteKey(PrefKeys::skiplevelnum4_4.name);
    services.strategies->ClearSkipLevel();
    services.guides->LevelEnds(skip);
    services.saveSync->SynchronizeData("update");
    finishparent::passedNewest = newest;
    const auto [done, packSize] = ReadChapter::PackProgress(ShareClass::guan);
    // With 20 of 20 levels done on the newest level the pack counter goes up; finishing the same
    // level again as a replay leaves it alone.
    finishparent::pageFflag = newest && done == packSize;
    if (finishparent::pageFflag) ++ShareClass::Pack;
    // A skip shows no ad and no finish panel; skiplevel moves on by itself.
    if (skip) return;
    services.ads->RequestInterstitial();
    startSuccesstor();
}

void gameCtroP::ADfinish() {
    // Set before the panel opens. When it closes, the subscription made in Awake starts the
    // rebuild.
    finishparent::bonusWords = {Epanl::Ewnum, Etextps::total};
    finishparent::Open();
}

void gameCtroP::skiplevel() {
    // Must run while guan still names the level being left, since both the newest-level test and
    // the pack progress read it.
    success(true);
    ++ShareClass::guan;
    sucClear();
}

void gameCtroP::nextbtn() {
    // Does nothing while some word has no letter showing at all; one filled cell in every word is
    // enough to go on.
    for (auto& word : valuearr)
        if (std::all_of(word.begin(), word.end(), [](ValueParent* c) { return c->Vtype == 0; })) return;
    skiplevel();
}

void gameCtroP::buykeybtn() {
    auto& guides = *GameServices::current().guides;
    // During the booster guide the purchase is left to the guide, so the normal price check and
    // charge are bypassed.
    if (!guides.BoosterGuideRunning()) {
        GameScene::buykeybtn();
        return;
    }
    PlaySound::Play(SoundEffect::Click);
    guides.BoosterGuideBuy();
}

void gameCtroP::CiJieshi(ValueParent& cell) {
    if (ShareClass::languenow != 0) return;
    // A negative answer turns into a huge number through the cast and is stopped by the range test
    // below.
    const size_t n = size_t(cell.RandomGetBelongWord());
    if (n >= vstr.size() || n >= valuearr.size()) return;
    auto& dictionary = *GameServices::current().dictionary;
    if (tanchuang::nowPopup()) {
        // Only the definition tutorial gives way to the look-up, which it makes free.
        if (auto word = GameServices::current().guides->DefinitionGuideTap())
            dictionary.OpenMeaning(*word, {});
        return;
    }
    // Passes on which letters are still hidden: TEA with only the E showing gives 0 and 2.
    std::vector<int> empty;
    for (size_t k = 0; k < valuearr[n].size(); ++k)
        if (valuearr[n][k]->Vtype == 0) empty.push_back(int(k));
    dictionary.OpenMeaning(vstr[n], empty);
}
