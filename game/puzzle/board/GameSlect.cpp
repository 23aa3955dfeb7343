/*
 * Connects a scene button's click to a method of the active board through a table of names and
 * member functions. Start checks `call` against the table and subscribes; each click then runs
 * invoke, which looks the name up and calls the matching method. The board is fetched at click
 * time, so a button follows whichever board GameScene::single holds then, and a board action does
 * nothing when it holds none.
 */
#include "game/puzzle/board/GameSlect.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/map/ThemesQiehuan.h"

namespace {
using Handler = void (GameSlect::*)();
constexpr std::pair<std::string_view, Handler> kHandlers[] = {
    {"shuffle", &GameSlect::shuffle},   {"nextbtn", &GameSlect::nextbtn},
    {"testbtn", &GameSlect::testbtn},   {"hintbtn", &GameSlect::hintbtn},
    {"pausebtn", &GameSlect::pausebtn}, {"Buykeybtn", &GameSlect::Buykeybtn},
    {"Bnousbtn", &GameSlect::Bnousbtn}, {"ThemesQiehuan.open", &GameSlect::modeChooser},
};

GameScene* board() {
    return GameScene::single.get();
}
}  // namespace

void GameSlect::Start() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) return;
    bool known = false;
    for (auto& entry : kHandlers) known = known || entry.first == call;
    // An unknown name leaves the button unsubscribed, so a misspelt `call` shows up in the log
    // rather than at the click.
    if (!known) {
        engine::Log::warning("Board", gameObject().name() + ": no board handler named '" + call + "'");
        return;
    }
    click_ = button->onClick.add([this] { invoke(call); });
    subscribed_ = true;
}

void GameSlect::OnDestroy() {
    // click_ holds a real subscription only after Start got as far as adding one.
    if (!subscribed_) return;
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.remove(click_);
}

bool GameSlect::invoke(std::string_view handler) {
    for (auto& [name, method] : kHandlers)
        if (name == handler) {
            (this->*method)();
            // True means the name was found, not that a board acted on it.
            return true;
        }
    return false;
}

void GameSlect::shuffle() {
    if (auto* b = board()) b->shuffle();
}
void GameSlect::nextbtn() {
    if (auto* b = board()) b->nextbtn();
}
void GameSlect::testbtn() {
    if (auto* b = board()) b->testbtn();
}
void GameSlect::hintbtn() {
    if (auto* b = board()) b->hintbtn();
}
void GameSlect::pausebtn() {
    if (auto* b = board()) b->Pausebtn();
}
void GameSlect::Buykeybtn() {
    if (auto* b = board()) b->buykeybtn();
}
void GameSlect::Bnousbtn() {
    if (auto* b = board()) b->OnBnousbtnClick();
}
void GameSlect::modeChooser() {
    ThemesQiehuan::open();
}
