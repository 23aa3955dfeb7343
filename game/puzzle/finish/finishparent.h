#pragma once
// The level-complete panel: plays the level's rewards in order (leaves to the leaf counter, bonus
// coins, the Finish sound, the interstitial, the Next group, the tree's growth), and moves on to
// the next level from Next or the back key. A replay of an earlier level is celebrated but pays
// no leaves and no chapter box.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class finishparent : public tanchuang {
    ORVANTA_COMPONENT(finishparent)
public:
    static constexpr const char* kTemplate = "finishpanl";
    // The level just finished completed its pack.
    static inline bool pageFflag = false;
    // The level just finished was the newest one (set by the board; a replay clears it).
    static inline bool passedNewest = false;
    // The bonus words of the level just finished, set by the board before it opens the panel:
    // found on this level, and listed by the bonus-word panel for it (the coins paid).
    struct BonusWords {
        int found;
        int listed;
    };
    static inline BonusWords bonusWords{};
    // Raised once the panel has closed, before the after-finish popups: the board builds its
    // next level.
    static inline engine::Event<> closed;

    int userType = 0;
    bool blockEsc = true;
    bool pagechange = true;
    int suyadd = 0;
    bool isShowPushSys = false;
    engine::Handle<engine::Image> Treeimage;
    engine::Handle<engine::Image> title;
    engine::Handle<engine::Image> titlebj;
    // Backing sprites of the title: normal, chapter complete.
    std::vector<std::string> titlebjSpr;
    engine::Handle<engine::GameObject> levelCpanl;
    engine::Handle<engine::GameObject> suyeaddP;
    engine::Handle<engine::Text> suyenumText;
    engine::Handle<engine::GameObject> BonusP;
    engine::Handle<engine::GameObject> BonusaddP;
    engine::Handle<engine::Text> BonusNumtext;
    engine::Handle<engine::CanvasGroup> nextbtn;
    engine::Handle<engine::GameObject> dicBtnObj;
    engine::Handle<engine::GameObject> successlizi;
    engine::Handle<engine::GameObject> successlizi1;
    engine::Handle<engine::GameObject> ribbonParticleRoot;
    engine::Handle<engine::GameObject> Againobj;
    // The Next buttons (one per video style in the theme look, one in the classic look) and the
    // lucky-wheel button; their clicks are bound when the panel starts.
    std::vector<engine::Handle<engine::GameObject>> nextBtnObjs;
    engine::Handle<engine::GameObject> luckBtnObj;

    void fields(engine::Fields& f) override;
    void Start() override;

    static engine::GameObject* Open();

    void tyback() override;
    void callback() override;
    virtual void sucaction();
    virtual engine::Task NextBtnGroupAnim();
    virtual float Pagefinish() { return 0; }
    engine::Task successator();
    void next();
    void luckopen();
    void ShowFinishDictinary();
    // Promotion tiles on this panel, by the newest level.
    static bool ShouldShowPushItem();

protected:
    bool nextShown() const { return nextbtn && nextbtn->alpha == 1; }
    static void setActive(const engine::Handle<engine::GameObject>& object, bool active);
    // Coins through the wallet, flying from `from`; straight into the store without one.
    static void grant(int coins, engine::GameObject* from, float delay);
    // The bonus words' coins, flying after `delay`; nothing when none was found.
    void payBonusWords(float delay);
    // Runs `action` on a click of the object's button.
    void bindClick(const engine::Handle<engine::GameObject>& object, std::function<void()> action);
    virtual void bindButtons();
    void hideParticles();
    static int newestLevel();
};

// The classic look: no reward sequence of its own beyond the bonus coins; the template's
// starting look decides Next.
class finishpanl : public finishparent {
    ORVANTA_COMPONENT(finishpanl)
public:
    engine::Handle<engine::GameObject> rect;
    // The pack's reward in the classic look: the coin spin, offered when the level ends its pack.
    engine::Handle<engine::GameObject> spinBtnObj;

    void fields(engine::Fields& f) override;
    void sucaction() override;
    void OpenSpin();

protected:
    void bindButtons() override;
};
