/*
 * Draws one level cell as newest, done or locked and opens the board for it. init works out the
 * state once from the newest level and the level count; ToGame checks the same figures again at
 * the tap, then stores the level in ShareClass::guan before loading the scene.
 */
#include "game/puzzle/map/theme_gL.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/map/ListTexts.h"

void theme_gL::fields(engine::Fields& f) {
    f("guannum", guannum)("levelT", levelT)("fzhuangtai", fzhuangtai)("fsprite", fsprite)("dangqIm", dangqIm)(
        "PassedIm", PassedIm)("xian", xian);
}

void theme_gL::status(size_t sprite) {
    // An index beyond the list or an empty name leaves the current status image, so a cell may
    // come with fewer sprites.
    if (!fzhuangtai || sprite >= fsprite.size() || fsprite[sprite].empty()) return;
    if (auto loaded = engine().resources().loadSprite(fsprite[sprite])) fzhuangtai->setSprite(loaded);
}

void theme_gL::init(int num) {
    guannum = num;
    state = ListLayout::StateOf(num, ListTexts::Newest(), ListTexts::LevelCount());
    if (levelT) levelT->text = ListTexts::LevelLabel(num);
    auto* button = gameObject().GetComponent<engine::Button>();
    switch (state) {
        case LevelState::Newest:
            if (dangqIm) dangqIm->SetActive(true);
            status(0);
            break;
        case LevelState::Done:
            if (PassedIm) {
                PassedIm->gameObject().SetActive(true);
                // The stamp is copied at this moment, so passspr has to be set before the cells
                // are initialised.
                if (passspr) PassedIm->setSprite(passspr);
            }
            status(1);
            break;
        case LevelState::Locked:
            if (levelT) levelT->color = kLockedText;
            break;
    }
    if (!button) return;
    // A locked cell is subscribed too; the disabled button and the check in ToGame keep it from
    // opening.
    button->interactable = state != LevelState::Locked;
    click_ = engine::Subscription(button->onClick, [this] { ToGame(); });
}

void theme_gL::ToGame() {
    if (!ListLayout::CanOpen(guannum, ListTexts::Newest(), ListTexts::LevelCount())) return;
    PlaySound::Play(SoundEffect::Click);
    ShareClass::guan = guannum;
    PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::Game2));
}
