#pragma once
// The level-complete panel: plays the level's rewards in order (leaves to the leaf counter, bonus
// coins, the Finish sound, the interstitial, the Next group, the tree's growth), and moves on to
// the next level from Next or the back key. A replay of an earlier level is celebrated but pays
// no leaves and no chapter box.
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

    int userType = 0;
    bool blockEsc = true;
    int suyadd = 0;
    engine::Handle<engine::Image> Treeimage;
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

protected:
    bool nextShown() const { return nextbtn && nextbtn->alpha == 1; }
    void setActive(engine::Handle<engine::GameObject>& object, bool active);
};

// The classic look: no reward sequence of its own; the template's starting look decides Next.
class finishpanl : public finishparent {
    ORVANTA_COMPONENT(finishpanl)
public:
    void sucaction() override;
};
