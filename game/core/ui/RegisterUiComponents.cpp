/*
 * Tells the engine which UI component classes exist and gives StaticResets a callback that puts
 * the UI framework's static values back to their starting state. The two functions do not depend
 * on each other.
 */
#include "game/core/ui/RegisterUiComponents.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/layout/CanvasFitter.h"
#include "game/core/ui/layout/GameCanvasMatch.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/StaticResets.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/animation/AnchorPosAnim.h"
#include "game/core/ui/animation/ParallelAnimGroup.h"
#include "game/core/ui/animation/ScaleAnim.h"
#include "game/core/ui/animation/StarAnchorAnim.h"
#include "game/core/ui/animation/StarScaleAnim.h"
#include "game/core/ui/animation/TouchEventManager.h"
#include "game/core/ui/layout/BackgroundAdjust.h"
#include "game/core/ui/layout/BtnInBottomAdjust.h"
#include "game/core/ui/layout/CanvasFitter.h"
#include "game/core/ui/layout/DialogPanelCreator.h"
#include "game/core/ui/layout/GameCanvasMatch.h"
#include "game/core/ui/layout/PanelBottomAdjust.h"
#include "game/core/ui/sound/BGM.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/ui/widgets/AskFrends.h"
#include "game/core/ui/widgets/BottomImage.h"
#include "game/core/ui/widgets/Buttonclick.h"
#include "game/core/ui/widgets/Destroyobj.h"
#include "game/core/ui/widgets/FingerAnim.h"
#include "game/core/ui/widgets/Flowlight.h"
#include "game/core/ui/widgets/LoadingText.h"
#include "game/core/ui/widgets/MoreXAnim.h"
#include "game/core/ui/widgets/RotateAnimation.h"
#include "game/core/ui/widgets/Saoguangbtn.h"
#include "game/core/ui/widgets/Theme_LeafAnim.h"
#include "game/core/ui/widgets/UnderLine.h"
#include "game/core/ui/widgets/WindowsAnim.h"
#include "game/core/ui/widgets/buttonevent.h"
#include "game/core/ui/widgets/donghua.h"
#include "game/core/ui/widgets/maxsudongh.h"
#include "game/core/ui/widgets/myScrollbar.h"
#include "game/core/ui/widgets/playbtn.h"
#include "game/core/ui/widgets/saoguang.h"
#include "game/core/ui/widgets/scbtn.h"

// A new UI component needs its include above and its own add line here; this function registers
// nothing by itself beyond the classes it lists.
void registerUiComponents(engine::ComponentRegistry& registry) {
    using namespace Orvanta2::Animation;
    registry.add<tanchuang>();
    // This one is also created in code by PreLoading::instance(). Its Awake destroys a second
    // copy, so a scene that carries the component as well still ends up with a single cache.
    registry.add<PreLoading>();
    registry.add<TransitionCtrl>();
    registry.add<PlaySound>();
    registry.add<BGM>();
    registry.add<GameCanvasMatch>();
    registry.add<quelt::utils::CanvasFitter>();
    registry.add<BtnInBottomAdjust>();
    registry.add<PanelBottomAdjust>();
    registry.add<BackgroundAdjust>();
    registry.add<DialogPanelCreator>();
    registry.add<AnchorPosAnim>();
    registry.add<StarAnchorAnim>();
    registry.add<ScaleAnim>();
    registry.add<StarScaleAnim>();
    registry.add<SceneTransferAnimationGroup>();
    registry.add<ParallelAnimGroup>();
    registry.add<TouchEventManager>();
    registry.add<buttonevent>();
    registry.add<btnOnclick>();
    registry.add<Saoguangbtn>();
    registry.add<scbtn>();
    registry.add<Theme_LeafAnim>();
    registry.add<WindowsAnim>();
    registry.add<donghua>();
    registry.add<maxsudongh>();
    registry.add<saoguang>();
    registry.add<FingerAnim>();
    registry.add<MoreXAnim>();
    registry.add<playbtn>();
    registry.add<Buttonclick>();
    registry.add<myScrollbar>();
    registry.add<Flowlight>();
    registry.add<UnderLine>();
    registry.add<LoadingText>();
    registry.add<quelt::utils::RotateAnimation>();
    registry.add<Destroyobj>();
    registry.add<BottomImage>();
    registry.add<AskFrends>();
}

void registerUiResets() {
    // The lambda captures nothing and touches static members alone, so it depends on no panel or
    // screen object being alive when it runs.
    StaticResets::Add("core/ui", [] {
        tanchuang::nowList.clear();
        // Splash uses this index to choose its background and progress bar, after calling
        // ThemeManager::Init.
        ThemeManager::themeIndex = 0;
        // A portrait size of 1080 by 1920 stands in until Splash::GetCanvasSize writes the
        // measured size of its background image. When that image is missing, these values stay in
        // force.
        GameCanvasMatch::canvasSize_x = 1080;
        GameCanvasMatch::canvasSize_y = 1920;
        quelt::utils::CanvasFitter::CanvasWidthOrHeightValue = 1;
    });
}
