/*
 * Hands the board's component types to the engine's registry and adds one callback that puts the
 * board's static state back to its start. The two functions are independent of each other.
 */
#include "game/puzzle/board/RegisterBoardComponents.h"
#include "game/core/util/StaticResets.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/board/HintshakeP.h"
#include "game/puzzle/board/KeyParent.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/puzzle/board/Epanl.h"
#include "game/puzzle/board/GUIBezierPath.h"
#include "game/puzzle/board/Game2Control.h"
#include "game/puzzle/board/GameControl.h"
#include "game/puzzle/board/GameSlect.h"
#include "game/puzzle/board/HintshakeP.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/Theme_change.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/board/guli.h"
#include "game/puzzle/board/lines.h"
#include "game/puzzle/board/themebtn.h"
#include "game/puzzle/board/tishi.h"
#include "game/puzzle/board/valueKeyarry.h"
#include "game/puzzle/board/xsTextP.h"

void registerBoardComponents(engine::ComponentRegistry& registry) {
    registry.add<GameControl>();
    registry.add<Game2Control>();
    registry.add<valueKeyarry>();
    registry.add<Valuebtn>();
    registry.add<Vthemes>();
    // KeyParent and ValueParent are left out: they are the shared bases, and scenes hold their
    // skins, here keyBtn and Kthemes, above Valuebtn and Vthemes.
    registry.add<keyBtn>();
    registry.add<Kthemes>();
    registry.add<xsText>();
    registry.add<xtthems>();
    registry.add<tishi>();
    registry.add<hintBtnshake>();
    registry.add<theme_hintshake>();
    registry.add<guli>();
    registry.add<Epanl>();
    registry.add<Etextps>();
    registry.add<Evaluepanl>();
    registry.add<guliimage>();
    registry.add<GameSlect>();
    registry.add<Theme_change>();
    registry.add<themebtn>();

    registry.add<GUIBezierPath>();
    registry.add<lines>();
    registry.add<sline>();
    registry.add<Xline>();
}

void registerBoardResets() {
    // Nothing is reset at this point; the callback is only handed over. It captures nothing and
    // touches only static state, so it needs no live board when it runs.
    StaticResets::Add("puzzle/board", [] {
        KeyParent::ResetStatics();
        HintshakeP::clear();
        GameScene::isLevelChange = false;
    });
}
