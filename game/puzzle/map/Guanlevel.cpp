/*
 * Fills one cell of the classic level list and opens its level when clicked. set works out the
 * state from the player's progress, and that state decides the locked label and whether the button
 * reacts; guanbtn then hands the level to the board scene through ShareClass.
 */
#include "game/puzzle/map/Guanlevel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/map/ListTexts.h"

void Guanlevel::fields(engine::Fields& f) {
    f("levelT", levelT)("levelS", levelS)("yuanG", yuanG)("yuan", yuan)("guan", guan);
}

void Guanlevel::set(int n, int num) {
    guan = n;
    state = ListLayout::StateOf(n, ListTexts::Newest(), ListTexts::LevelCount());
    if (yuan) {
        // Ten pictures repeat in turn: number 1 uses g2, 9 uses g10 and 10 uses g1.
        const std::string picture = "g" + std::to_string(num % 10 + 1);
        if (MySprite::ScenSpritedir.contains(picture)) yuan->setSprite(MySprite::GetScenSprite(picture));
    }
    if (levelT) levelT->text = ListTexts::LevelLabel(n);
    if (yuanG) yuanG->text = std::to_string(num);
    if (levelS) {
        levelS->text = ListTexts::Text("Locked", "Locked");
        levelS->gameObject().SetActive(state == LevelState::Locked);
    }
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->interactable = state != LevelState::Locked;
        click_ = engine::Subscription(button->onClick, [this] { guanbtn(); });
    }
}

void Guanlevel::guanbtn() {
    // Checked again with the progress at the time of the click, not with the state stored by set.
    if (!ListLayout::CanOpen(guan, ListTexts::Newest(), ListTexts::LevelCount())) return;
    PlaySound::Play(SoundEffect::Click);
    // Stored before the load starts, so the choice is in place when the board scene comes up.
    ShareClass::guan = guan;
    PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::Game));
}
