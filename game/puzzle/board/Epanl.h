#pragma once
// The bonus-word panel: the level's bonus words found so far (restored ones included), opened from
// the board's bonus button. It is part of the board scene and only hidden when closed.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class Etextps : public engine::Component {
    ORVANTA_COMPONENT(Etextps)
public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::GameObject> jibText;  // the coin badge

    // Entries added since the level started: the coins the level-complete panel pays.
    static inline int total = 0;

    void fields(engine::Fields& f) override { f("text", text)("jibText", jibText); }
};

class Epanl : public tanchuang {
    ORVANTA_COMPONENT(Epanl)
public:
    engine::Handle<engine::GameObject> valuePanl;
    engine::Handle<engine::GameObject> Gridtran;
    engine::Handle<engine::GameObject> Etextp;
    std::vector<engine::Handle<Etextps>> dangq;
    std::vector<engine::Handle<Etextps>> yubei;
    engine::Handle<engine::Text> Ewordnum;
    std::vector<std::string> Ew;
    std::vector<std::string> EwF;
    engine::Handle<engine::GameObject> ebtn;
    engine::Handle<engine::GameObject> dijbtn;
    std::string ystr;

    // Bonus words found on this level, restored ones included.
    static inline int Ewnum = 0;
    static inline engine::Handle<Epanl> single;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;
    void tyback() override { dianji(false); }

    // Level start: the level's bonus words and the ones found before.
    void init(int level, bool newest);
    // The daily puzzle's start: its bonus words are kept under the daily key of the language.
    void initDaily(int level);
    // 0 not a bonus word of the level, 1 a new one (recorded and stored), 2 found before.
    int containtype(const std::string& word);
    void dianji(bool open);
    void clear();

private:
    void add(const std::string& word);
    void showCount();
    void bindButton();
    void restore(int level, const std::vector<std::string>& found);
    bool daily_ = false;
    engine::TweenHandle anim_;
    engine::Event<>::Id clickSub_ = 0;
    bool subscribed_ = false;
};

// Closes the bonus-word panel on a tap that both starts and ends outside it.
class Evaluepanl : public engine::Component {
    ORVANTA_COMPONENT(Evaluepanl)
public:
    engine::Handle<Epanl> e;
    bool flag = false;

    void fields(engine::Fields& f) override { f("e", e); }
    void OnEnable() override;
    void Update() override;

private:
    bool pressed_ = false;  // the touch began while the panel was open (not the tap that opened it)
    // A click whose press and release fall in one frame opens the panel in that frame: its press
    // is the opening tap's, not one on the open panel.
    long long openedFrame_ = -1;
};
