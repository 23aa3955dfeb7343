#pragma once
// The letter-hint booster of the theme (and daily) board: once a level it reveals every cell of
// one letter the game chooses. It also owns the price labels of both hint buttons and the flight
// of a revealed letter, which the ordinary hint uses for its single cell.
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/puzzle/board/point.h"

class GameScene;
class ValueParent;

class Mulhint : public engine::Component {
    ORVANTA_COMPONENT(Mulhint)
public:
    // Which board the component sits on; the classic board has no letter hint.
    enum class Board { Classic, Theme, Daily };
    // How a letter hint is paid, in this order of precedence.
    enum class Payment { Guide, FreeToken, Coins, Shop };

    engine::Handle<engine::GameObject> mulhintTran, hintTran;
    engine::Handle<engine::Text> mulText, coinText, luckL, hinttext, luckh;
    engine::Handle<engine::GameObject> hintobj, hintpg;

    std::string seletkey;  // the chosen letter; empty before the first choice
    int coinnum = 0;
    bool btncanUse = false, DailyBtnCanUse = false;
    int fhactionflag = 0;
    bool isyd = false;
    std::vector<ValueParent*> hintV;

    static inline engine::Handle<Mulhint> single;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void init(bool flag);
    void mulhintbtn();
    // The ordinary hint's reveal of one cell.
    void hint(point p);
    void fhKuang();
    // 0 the hint button's price, 1 the letter-hint button's.
    void replaceText(int type);
    void hintEndIsTrue();

    Board boardKind() const;
    // The letter for this level from the wheel and the grid words; none without any.
    static std::optional<std::string> SelectLetterSecond(const std::vector<std::string>& wheel,
                                                         const std::vector<std::string>& gridWords,
                                                         std::mt19937& random);
    // Letters that occur once on the wheel (all repeated ones when none does) and whether any repeats.
    static std::pair<std::vector<std::string>, bool> keyletter(const std::vector<std::string>& wheel);
    // Occurrences of each candidate over the grid words, in candidate order; absent ones left out.
    static std::vector<std::pair<std::string, int>> getKeyNumdic(const std::vector<std::string>& candidates,
                                                                 const std::vector<std::string>& gridWords);
    static Payment ChoosePayment(bool guided, int freeTokens, int coins, int price);
    // Every (word, letter) position whose letter is `letter`, in level order.
    static std::vector<point> GetValueSelect(const std::vector<std::string>& gridWords,
                                             const std::string& letter);

    // The random source of the letter choice (tests seed it).
    static std::mt19937& Random();

private:
    void hintaction(point p, engine::GameObject* from);
    engine::Task landLetter(engine::Handle<ValueParent> cell, std::string letter);
    void pulse();
    void pulseDone();
    GameScene* board() const;
    engine::TweenHandle d;
    bool pulsing_ = false;
};
