#pragma once
// The theme-mode home, scene "Start2" ("Start2_New" in skin 1): where every new player starts and
// where the theme board, the daily calendar and the mini games come back to. Draws the word tree,
// holds the board scene loaded in the background until Play, leads to the daily calendar, the
// collected words, the mini games and the settings, starts the home popup chain and takes the
// back key. The scene needs a leaf counter (suye) so the leaf total exists before the tree is drawn.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneManager.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Theme_start : public engine::Component {
    ORVANTA_COMPONENT(Theme_start)
public:
    // The daily button leads on from this many levels completed (and the invitation seen).
    static constexpr int kDailyUnlockLevel = 21;
    static constexpr float kTipFade = 2;

    engine::Handle<engine::GameObject> zhepanl;
    engine::Handle<engine::Image> su;
    engine::Handle<engine::Text> sujdText;
    engine::Handle<engine::GameObject> sumax;
    engine::Handle<engine::GameObject> treeTrans;
    // The scale the tree pops to; the banner layout lowers it when room is short.
    engine::Vec2 treeScale{1, 1};
    engine::Handle<engine::GameObject> lizi;
    engine::Handle<engine::CanvasGroup> tipCG;
    engine::Handle<engine::Text> tipText;
    // The buttons, bound to the handlers below.
    engine::Handle<engine::Button> playBtn, dailyBtn, dailyLinkBtn, vocabularyBtn, miniGameBtn, settingBtn;

    std::shared_ptr<engine::AsyncOperation> async;

    static inline engine::Handle<Theme_start> Instance;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void play();
    void OnDailyBtnClick();
    void daily();
    void OnVocabularyBtnClick();
    void OnMiniGameBtnClick();
    void setbtn();
    void languageChange() { SunumRefresh(); }
    void zhenpset(bool shown);
    void Discount_backevent();
    void SunumRefresh();

    // Every level of the current language is completed.
    static bool AllLevelsDone();
    // The banner layout's tree scale, for the live theme home.
    static void SetTreeScale(float scale);

private:
    engine::Task popTree();
    engine::Task activateBoard();
    void bind(engine::Handle<engine::Button>& button, void (Theme_start::*handler)());

    bool passedOn_ = false;
    bool playing_ = false;
    engine::Subscription changed_, discountClosed_, overlay_;
};
