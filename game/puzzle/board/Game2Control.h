#pragma once
// The theme board (and the base of the daily board): keys that fly in after a short wait, a
// level that ends by itself when every cell is already revealed, keys that shrink one after
// another before the level-complete panel, the booster cover, and the timed skip button.
#include <string>

#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/Text.h"
#include "game/puzzle/board/GameScene.h"

class Game2Control : public gameCtroP {
    ORVANTA_COMPONENT(Game2Control)
public:
    static constexpr int kRadius = 260;
    static constexpr int kBoosterLevel = 16;

    engine::Handle<engine::GameObject> zheimobj;       // the booster button's cover
    engine::Handle<engine::GameObject> keybuyTextobj;  // the booster price text object
    std::string buykeySpr;                             // the cover's sprite from level index 16
    engine::Handle<engine::Text> frequencyBtnText;     // the booster price label
    engine::Handle<engine::GameObject> skipBtnTrans;   // the skip button
    engine::TaskHandle skipBtnRoutine;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    void initGame() override;
    void BeforSuccess() override;
    void OnSkipLevelPlay() override;
    void buykeySet(bool disabled) override;

    void InitSkipLevel();
    void OnSkipLevelBtnClick();
    // Ends a level whose cells are all revealed already (a restored level).
    void CheckAllValueBtnState();
    engine::Task PlayKeyAnimation();

private:
    void setUpLevel();
    void startKeyAnimation();
    engine::Task ShowSkipBtn(double after);
    engine::Task shrinkKeys();
    engine::Task revealAll();

    engine::TaskHandle keyAnimation_;
    engine::Event<>::Id skipClick_ = 0;
};
