/*
 * Settles which puzzle the daily board plays, restores its progress and records the solved day.
 * wakeinit decides whether the day is new for the language; GetCombinedLevelBean then reads the
 * stored level index back or draws a new one, and initguanword lays that level out in the grid.
 * The steps meet in the static levelIndex, the IsNewDaily and IsFirstIn flags and the daily
 * preference keys, so the login check has to run before a level is asked for. Found words are
 * written by jiluJINdu and read back by initvf until success deletes them.
 */
#include "game/daily/DailyGameController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/GameServices.h"
#include "game/core/content/CombinedLevelBean.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/devtools/testEvent.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/daily/DailyController.h"
#include "game/daily/DailyPause.h"
#include "game/puzzle/board/Epanl.h"
#include "game/puzzle/board/FinishWord.h"
#include "game/puzzle/board/Generalfunction.h"
#include "game/puzzle/board/Letters.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/board/valueKeyarry.h"
#include "game/puzzle/finish/finishparent.h"

using quelt::model::CombinedLevelBean;
using quelt::model::LevelManager;

namespace {
constexpr const char* kTag = "Daily";

// The least a level must have to be laid out; Draw's last resort asks for nothing more.
bool playable(const CombinedLevelBean& level) {
    return !level.levelBean.PuzzleItems.empty() && !level.levelBean.words.empty();
}

// An index outside the table takes the nearest row: 20 becomes 16 and -1 becomes 0.
int language() {
    return std::clamp(ShareClass::languenow, 0, int(DailyGameController::kDrawRules.size()) - 1);
}
}  // namespace

// The row position is the language index, so rows can't be reordered on their own. Polish, at row
// 8, draws from level 64 up and wants at least 6 letters and 6 words.
const std::array<DailyGameController::DrawRule, 17> DailyGameController::kDrawRules{{
    {403, 7, 10},  // English
    {161, 7, 10},  // German
    {91, 7, 10},   // French
    {83, 7, 10},   // Italian
    {94, 7, 10},   // Spanish
    {177, 7, 10},  // Dutch
    {205, 7, 10},  // Danish
    {500, 7, 10},  // Portuguese
    {64, 6, 6},    // Polish
    {182, 7, 10},  // Swedish
    {611, 7, 10},  // Hungarian
    {43, 6, 6},    // Czech
    {71, 6, 6},    // Norwegian
    {57, 6, 6},    // Finnish
    {26, 6, 6},    // Russian
    {243, 6, 9},   // Thai
    {600, 7, 10},  // Japanese
}};

// Both minimums are inclusive: under {64, 6, 6} a level with exactly 6 letters and 6 grid items
// passes.
bool DailyGameController::Qualifies(const CombinedLevelBean& level, const DrawRule& rule) {
    return playable(level) && int(board::LetterCount(level.levelBean.words)) >= rule.minLetters &&
           int(level.levelBean.PuzzleItems.size()) >= rule.minWords;
}

std::optional<int> DailyGameController::Draw(int language, int count, const LevelAt& level,
                                             RandomEngine& random) {
    // Leaves before a random number is asked for from an empty range.
    if (count <= 0) return std::nullopt;
    // Clamped here as well, since Draw is public and takes whatever language its caller passes.
    // With English, 300 levels are fewer than 403, so lowest drops to 0; with 1000 levels it stays
    // 403.
    const DrawRule& rule = kDrawRules[size_t(std::clamp(language, 0, int(kDrawRules.size()) - 1))];
    // A list shorter than the table expects draws from its whole length.
    const int lowest = rule.lowest < count ? rule.lowest : 0;
    // A null record counts as a miss, so a gap in the list can't stop the draw.
    auto qualifies = [&](int i) {
        const CombinedLevelBean* bean = level(i);
        return bean && Qualifies(*bean, rule);
    };
    // Misses are not remembered, so an index may come up twice; that is why running out of tries
    // doesn't prove that no level fits.
    for (int t = 0; t < kDrawTries; ++t)
        if (int i = RandomRange(random, lowest, count); qualifies(i)) return i;
    // Finds a fitting level at or above lowest whenever there is one, however rare.
    for (int i = lowest; i < count; ++i)
        if (qualifies(i)) return i;
    engine::Log::warning(kTag, "no level of " + std::to_string(count) + " has " +
                                   std::to_string(rule.minLetters) + " letters and " +
                                   std::to_string(rule.minWords) + " words; any playable level is taken");
    // Starts at 0 rather than lowest, so the levels the table normally holds back are considered
    // too.
    for (int i = 0; i < count; ++i)
        if (const CombinedLevelBean* bean = level(i); bean && playable(*bean)) return i;
    return std::nullopt;
}

// The two references only hand the language's minimums back to the caller; Draw looks the rule up
// itself. The result is -1 when the list has nothing playable.
int DailyGameController::GetRandomLevelIndex(int& minKeyNum, int& minWordNum) {
    const DrawRule& rule = kDrawRules[size_t(language())];
    minKeyNum = rule.minLetters;
    minWordNum = rule.minWords;
    auto provider = LevelManager::GetLevelProvider();
    auto drawn = Draw(
        language(), provider->GetTotalLevelCount(), [&](int i) { return provider->GetLevel(i); }, random);
    return drawn.value_or(-1);
}

const CombinedLevelBean* DailyGameController::GetCombinedLevelBean() {
    auto& prefs = engine().prefs();
    auto provider = LevelManager::GetLevelProvider();
    const size_t lang = size_t(ShareClass::languenow);
    // Both flags must be set. The bounds check comes first, so a language without an entry takes
    // the stored path instead of reading past the array.
    const bool firstOfDay =
        lang < ShareClass::IsNewDaily.size() && ShareClass::IsNewDaily[lang] && ShareClass::IsFirstIn[lang];
    if (!firstOfDay) {
        // Without a stored index this is level 0, which is played if it has words and grid items.
        levelIndex = prefs.GetInt(ShareClass::DailyLevelIndex(), 0);
        const CombinedLevelBean* stored = provider->GetLevel(levelIndex);
        if (stored && playable(*stored)) return stored;
        // A stored index past the list (a shorter list after an update) gets a new draw.
        engine::Log::warning(
            kTag, "today's level " + std::to_string(levelIndex) + " is not in the list; drawn again");
    }
    int minKeys = 0, minWords = 0;
    levelIndex = GetRandomLevelIndex(minKeys, minWords);
    if (levelIndex < 0) return nullptr;
    // Stored at once, so that leaving the board and coming back gives the same puzzle.
    prefs.SetInt(ShareClass::DailyLevelIndex(), levelIndex);
    prefs.SetInt(ShareClass::DailyBtnState(), 1);
    // A new level has nothing found yet.
    prefs.DeleteKey(ShareClass::DailyFinishWord());
    // Cleared only after a successful draw: when none is found the function has already returned,
    // and the next call tries again.
    if (lang < ShareClass::IsFirstIn.size()) ShareClass::IsFirstIn[lang] = false;
    return provider->GetLevel(levelIndex);
}

void DailyGameController::fields(engine::Fields& f) {
    Game2Control::fields(f);
    f("dailyMenuBtn", dailyMenuBtn);
}

void DailyGameController::Start() {
    if (dailyMenuBtn) menuClick_ = engine::Subscription(dailyMenuBtn->onClick, [] { DailyPause::openbtn(); });
    if (frequencyBtnText)
        frequencyBtnText->text = std::to_string(GameServices::current().strategies->BoosterPrice());
    // The theme board's own start (the day's roll-over, the new-player event) is not the daily's.
    GameScene::Start();
}

void DailyGameController::wakeinit() {
    single = this;
    // The whole new-day check: on a new day it also resets every language's daily keys.
    TimeConvertTool::UpdateLoginTime();
    const std::string today = TimeConvertTool::TodayShortDate();
    auto& prefs = engine().prefs();
    const size_t lang = size_t(ShareClass::languenow);
    // A missing login key reads as an empty string, so the first run counts as a new day. The flag
    // is only raised here, not lowered.
    if (prefs.GetString(ShareClass::LastLoginTime(), "") != today && lang < ShareClass::IsNewDaily.size())
        ShareClass::IsNewDaily[lang] = true;
    prefs.SetString(ShareClass::LastLoginTime(), today);
}

void DailyGameController::initGame() {
    try {
        // Without a level nothing below can be built, and the way home may already have been
        // taken.
        if (!initguanword()) return;
        keyReady(kRadius);
        StartCoroutine(PlayKeyAnimation());
        GameReady();
        initkeySyNum();
        auto& guides = *GameServices::current().guides;
        guides.HintTokenSize(Vsize, false);
        if (LevelManager::GetLatestLevel() <= 0 && !engine().prefs().HasKey("huaciyd"))
            guides.FirstSwipeGuide();
    } catch (const std::exception& e) {
        engine::Log::error(kTag, std::string("daily board set-up failed: ") + e.what());
        testEvent::Gaevent(e.what());
        // Started here too, because an exception from initguanword or keyReady skips the call
        // above.
        StartCoroutine(PlayKeyAnimation());
    }
}

bool DailyGameController::initguanword() {
    // Called for its effect on levelIndex, which usableLevel checks next; the returned record
    // itself is not used.
    if (!GetCombinedLevelBean()) {
        level_ = nullptr;
        engine::Log::error(kTag, "the level list has no level to play today; back to the home screen");
        GoHome();
        return false;
    }
    if (!usableLevel(levelIndex) || !vkarry) return false;
    if (title) title->text.clear();
    Vsize = Generalfunction::instance().CrossValue(valuearr, vstr, level_->levelBean, *vkarry);
    // wordLength runs parallel to vstr: entry i is the letter count of word i.
    wordLength.clear();
    for (const auto& w : vstr) wordLength.push_back(int(board::LetterCount(w)));
    // A cell that sits in two words is visited once for each, so it gets both word indexes, while
    // onTap is merely set again to the same handler.
    for (size_t i = 0; i < valuearr.size(); ++i)
        for (ValueParent* cell : valuearr[i]) {
            cell->AddBelongWord(int(i));
            cell->onTap = [this](ValueParent& tapped) { CiJieshi(tapped); };
        }
    return true;
}

void DailyGameController::initSpecal() {
    spWnum = -1;
    for (auto& word : valuearr)
        for (ValueParent* cell : word) cell->setxing();
}

// The count and the found words are emptied before finishw replays the saved string, so nothing is
// counted twice if this runs again.
void DailyGameController::initvf() {
    vfnum = 0;
    vstrF.clear();
    auto& prefs = engine().prefs();
    if (prefs.HasKey(ShareClass::DailyFinishWord())) finishw(prefs.GetString(ShareClass::DailyFinishWord()));
}

void DailyGameController::initEpanl() {
    if (epanl) epanl->initDaily(levelIndex);
}

void DailyGameController::jiluJINdu() {
    auto& prefs = engine().prefs();
    // Once the puzzle is solved a late save must not bring the finished words back, so the key is
    // removed instead of written.
    if (sucflag) {
        prefs.DeleteKey(ShareClass::DailyFinishWord());
        return;
    }
    // A board that was never laid out would otherwise overwrite the stored progress with an empty
    // one.
    if (valuearr.empty()) return;
    prefs.SetString(ShareClass::DailyFinishWord(), progressString());
}

// The base set-up comes first, so that the daily flag written by buykeySuccess has the last word.
void DailyGameController::initkeySyNum() {
    GameScene::initkeySyNum();
    keybuySet(engine().prefs().GetInt(ShareClass::IsDailyKeyNumUsed(), 0) == 1, false);
}

void DailyGameController::buykeySuccess() {
    engine().prefs().SetInt(ShareClass::IsDailyKeyNumUsed(), 1);
}

void DailyGameController::Pausebtn() {
    DailyPauseBtn();
}

void DailyGameController::success(bool skip) {
    auto& services = GameServices::current();
    auto& prefs = engine().prefs();
    prefs.DeleteKey(ShareClass::DailyFinishWord());
    LevelManager::GetBonusWordProvider()->DeleteLatestDailyBonusWord();
    prefs.DeleteKey(PrefKeys::skiplevelnum4_4.name);
    finishparent::pageFflag = false;
    prefs.SetInt(ShareClass::IsDailyComplete(), 1);
    DailyController::isShowPlayNotice = false;
    // Runs after the preference changes above, so the synchronised state already includes the
    // completed day.
    services.saveSync->SynchronizeData("update");
    // A skipped puzzle is recorded as completed like a solved one, but asks for no interstitial
    // and doesn't go through startSuccesstor.
    if (skip) return;
    services.ads->RequestInterstitial();
    startSuccesstor();
}

void DailyGameController::ADfinish() {
    SkinnedLoads::Open(PanelOpen::dailyfinish);
}
