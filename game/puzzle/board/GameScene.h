#pragma once
// Base of the board controllers: the level state (grid words, cells, wheel keys, found words),
// the word check on release, the fill step of a found word, the shuffle and the rebuild for the
// next level. gameCtroP adds level loading, saved progress, the star word and the level end;
// GameControl (classic, GameControl.h) and Game2Control (theme, Game2Control.h) are the boards
// placed in scenes.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/board/point.h"

class KeyParent;
class ValueParent;
class valueKeyarry;
class xsTextP;
class Epanl;

namespace quelt::model {
struct CombinedLevelBean;
}

// How the word check took a swiped word.
enum class WordKind { None, Grid, Found, Bonus, RepeatedBonus, WrongLength, Wrong };

class GameScene : public engine::Component {
public:
    bool isSkip = false;
    float Vsize = 0;
    std::vector<KeyParent*> keylist;
    engine::Handle<engine::Image> zhepanl;
    bool sucflag = false;
    std::vector<std::string> vstr;
    std::vector<std::string> vstrF;
    std::vector<std::vector<ValueParent*>> valuearr;
    point hintPosition;
    std::vector<int> wordLength;
    engine::Handle<valueKeyarry> vkarry;
    engine::Handle<xsTextP> xText;
    engine::Handle<engine::Text> title;
    int vfnum = 0;
    int spWnum = -1;
    engine::Handle<engine::GameObject> zhepanlObj;
    bool isHaveWordsShaking = false;
    std::vector<std::string> bnousWordList;
    engine::Handle<Epanl> epanl;  // the bonus-word panel, when the board has one
    engine::Handle<engine::Button> hintBtn;
    engine::Handle<engine::GameObject> buykprb;    // the badge that flies to each key on a purchase
    engine::Handle<engine::GameObject> buykeyBtn;  // the booster button the badges leave from

    static inline engine::Handle<GameScene> single;
    static inline bool isLevelChange = false;
    // No level to play (past the last one, none at all, or a level that cannot be laid out).
    static void GoHome();

    // The last word check's verdict and the wrong words since the last right one.
    WordKind lastWord = WordKind::None;
    int wrongWords = 0;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool) override {}

    const std::vector<KeyParent*>& getkeylist() const { return keylist; }
    const std::vector<std::string>& LevelWord() const { return vstr; }
    std::vector<std::string>& WordFinish() { return vstrF; }
    const std::vector<std::vector<ValueParent*>>& Wordv() const { return valuearr; }
    int NotFinish() const { return int(vstr.size() - vstrF.size()); }
    std::vector<std::string> GetLevelWord() const { return vstr; }

    // The chain's slots.
    virtual void wakeinit() {}
    virtual void valueArrf();
    virtual void DailyPanduan() { check(false); }
    virtual void setbeforSetValue(int /*n*/) {}
    virtual void BeforSuccess() { success(false); }
    virtual void success(bool /*skip*/) {}
    virtual void skiplevel() {}
    virtual void OnSkipLevelPlay() {}
    virtual void ADfinish() {}
    virtual void initGame() {}
    virtual void hintreport(int /*letter*/, int /*word*/, int /*wordLength*/) {}
    virtual void jiluJINdu() {}
    virtual void nextbtn() {}
    virtual void initkeySyNum();
    // The keys of the word's letters need them once less.
    void GxKeySyforWord(const std::string& word);
    // Booster on or off; the button is disabled when on, up to level index 15, or before its guide.
    void keybuySet(bool on, bool animate);
    // A disabled booster takes no taps.
    virtual void buykeySet(bool disabled);
    // The booster purchase at its price, the shop on a shortfall.
    virtual void buykeybtn();
    void buykeyAction();
    virtual void buykeySuccess();
    bool boosterDisabled = true;
    // Sorts a swiped word that is not a grid word: 1 a new bonus word (now recorded), 2 a bonus
    // word found before, 0 neither.
    virtual int containtype(const std::string& word);

    // The hint button: reveals the next empty cell, free under the hint guide, else paid.
    void hintbtn();
    // The next empty cell in hint order: first letters of every word, then second letters...
    std::optional<point> nextHintCell() const;
    // Shows the hinted cell's letter and fills every word it completes.
    void revealCell(point cell);

    void panduan() { check(true); }
    void havewords(const std::string& word);
    void zhengque(int n);
    void setValue(int n, bool isHint);
    void initSetvalue(int n, const std::string& word);
    void startSuccesstor();
    void testbtn();
    void shuffle();
    void KeyLoadAnimation();
    void sucClear();
    // The back key and the pause button: the board's pause panel.
    virtual void Pausebtn();
    void DailyPauseBtn();
    // The developer bonus-word button: the level's bonus words, one a press, through the check.
    void OnBnousbtnClick();
    static int speNum(const std::string& word);

    // The level being played (null when there is none).
    const quelt::model::CombinedLevelBean* level() const { return level_; }
    // Fill steps still running.
    int fillsRunning() const { return fills_; }

protected:
    void check(bool askSkipOffer);
    void solved();
    void returnToPools();
    void arrangeKeys(bool sound);
    // The level's grid and wheel from `level_`; false (logged, home screen) when it cannot be played.
    bool usableLevel();
    // The same for the level `index` of the language's list.
    bool usableLevel(int index);

    const quelt::model::CombinedLevelBean* level_ = nullptr;
    std::vector<std::string> replayBonus_;  // bonus words of a replayed level, kept in memory only

private:
    engine::Task fill(int n, bool isHint);
    engine::Task nextFrameFinish();
    engine::Task reveal(point cell);
    engine::Task afterbuyKey();
    engine::Task bonusPraise(double delay);
    int fills_ = 0;
    engine::Subscription finishClosed_;
};

class gameCtroP : public GameScene {
public:
    int usehint = 0;

    void wakeinit() override;
    void setbeforSetValue(int n) override;
    void success(bool skip) override;
    void skiplevel() override;
    void ADfinish() override;
    void hintreport(int, int, int) override { ++usehint; }
    void initkeySyNum() override;
    void jiluJINdu() override;
    void nextbtn() override;

    // Loads the level into the grid; false when there is no usable level.
    virtual bool initguanword();
    virtual void keyReady(int radius);
    virtual void initvf();
    virtual void initSpecal();
    void GameReady();
    // The bonus-word panel at the level's start.
    virtual void initEpanl();
    void buykeybtn() override;
    // A tap on a grid cell: the meaning of a word through it (English only).
    void CiJieshi(ValueParent& cell);
    void GenxingTuisWord();
    void finishw(const std::string& saved);
    // Reads ahead the panels a board opens most, so they open without a load on the spot.
    void PreloadSceneWindow();
    static constexpr double kPreloadDelay = 2.0;

protected:
    bool isNewestLevel() const;
    // The grid as the saved progress string: the words, then each cell's letter and state.
    std::string progressString() const;

private:
    engine::Task preloadLater();
    // The solving word advanced the newest level: this play was not a replay.
    bool passedNewest_ = false;
};
