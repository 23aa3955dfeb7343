#include "game/core/ui/RegisterUiComponents.h"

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

void registerUiComponents(engine::ComponentRegistry& registry) {
    using namespace Orvanta2::Animation;
    registry.add<tanchuang>();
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
}
