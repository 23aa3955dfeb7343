/*
 * Drives the mini games through presses, moves and frame steps on a headless app, choosing each
 * move from the public state of the game. Every action resolves an object to a screen point, sends
 * the input, then steps frames so the game can react. The waits are bounded and throw when the
 * expected state does not come, so a stuck game fails the test instead of hanging it.
 */
#include "tests/game/minigames/MiniGamePlayer.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "game/core/config/ConfigUpdater.h"
#include "game/core/util/WordText.h"
#include "game/minigames/DataManager.h"

namespace minigame_testing {
using quelt::utils::WordText;

void MiniGamePlayer::useBuiltInConfiguration(NewCelue& celue) {
    auto text = app_.engine().resources().loadText(ConfigUpdater::kBuiltInPath);
    if (!text) throw std::runtime_error("no built-in configuration");
    auto config = Server::Data::ConfigClass::Parse(*text);
    if (!config) throw std::runtime_error("the built-in configuration does not parse");
    celue.Apply(std::move(*config));
}

engine::Vec2 MiniGamePlayer::at(engine::GameObject& object) const {
    auto where = testing_support::HeadlessApp::screenCenterOf(object);
    if (!where) throw std::runtime_error(object.name() + " is off the canvas");
    return *where;
}

void MiniGamePlayer::tap(engine::GameObject& object) {
    app_.tap(at(object));
    app_.step();
}

// Each leg is four equal moves with a frame after each, so the keys in between see the finger
// pass: from x 100 to 300 it visits 150, 200, 250 and 300. A stop's position is read when its leg
// begins, which matters when objects move during the drag.
void MiniGamePlayer::drag(engine::GameObject& from, const std::vector<engine::GameObject*>& path) {
    engine::Vec2 last = at(from);
    app_.press(last);
    app_.step(2);
    for (auto* stop : path) {
        const engine::Vec2 to = stop ? at(*stop) : engine::Vec2{5, 5};
        for (int i = 1; i <= 4; ++i) {
            app_.move(last + (to - last) * (float(i) / 4));
            app_.step();
        }
        last = to;
        app_.step(2);
    }
    app_.release(last);
    app_.step();
}

// Each round finds the first wrong place i and swaps in its letter from a later tile that is not
// already right. For COWBOY shown as OOWBCY, i is 0 and C sits at 4, so one swap solves it. A swap
// settles at least place i, so the word length is enough as a bound.
void MiniGamePlayer::solve(LetterSwapControl& game) {
    auto tile = [&](int index) -> LetterSwapBtn& {
        for (auto& t : game.WordList)
            if (t && t->Index == index) return *t;
        throw std::runtime_error("no tile at " + std::to_string(index));
    };
    std::vector<std::string> want;
    // Split by code point, so an accented letter of two bytes still matches one tile.
    for (char32_t c : WordText::ToCodePoints(game.word)) want.push_back(WordText::ToUtf8({&c, 1}));
    for (size_t guard = 0; guard < want.size(); ++guard) {
        size_t i = 0;
        while (i < want.size() && game.wrongWord[i] == want[i]) ++i;
        if (i == want.size()) return;
        size_t j = i + 1;
        while (j < want.size() && (game.wrongWord[j] != want[i] || game.wrongWord[j] == want[j])) ++j;
        if (j == want.size()) {
            j = i + 1;
            while (game.wrongWord[j] != want[i]) ++j;
        }
        tap(tile(int(i)).gameObject());
        tap(tile(int(j)).gameObject());
        // Taps made during a swap are ignored, so the next pair has to wait for this one to land.
        app_.runFor(LetterSwapControl::kSwapSeconds + 0.1);
    }
}

void MiniGamePlayer::waitForMoles(MoleAttackControl& game) {
    auto risen = [&] {
        for (int i = 0; i < game.MolesInPlay(); ++i)
            if (!game.MoleList[size_t(i)]->Risen()) return false;
        // A mole already hit also blocks the wait, because isSelected is shared by all moles.
        return !MoleCtrl::isSelected;
    };
    if (!app_.runUntil(risen, 5)) throw std::runtime_error("the moles did not rise");
}

MoleCtrl& MiniGamePlayer::wrongMole(MoleAttackControl& game) {
    for (int i = 0; i < game.MolesInPlay(); ++i)
        if (game.MoleList[size_t(i)]->isWrong) return *game.MoleList[size_t(i)];
    throw std::runtime_error("no mole shows the misspelled word");
}

MoleCtrl& MiniGamePlayer::rightMole(MoleAttackControl& game) {
    for (int i = 0; i < game.MolesInPlay(); ++i)
        if (!game.MoleList[size_t(i)]->isWrong) return *game.MoleList[size_t(i)];
    throw std::runtime_error("every mole shows the misspelled word");
}

// Inactive cards are skipped, so an index that is no longer on show throws instead of dragging
// from a hidden object.
Entry& MiniGamePlayer::card(LigatureControl& game, bool left, int pair) {
    for (auto& c : left ? game.LeftEntryList : game.RightEntryList)
        if (c && c->Index == pair && c->gameObject().activeSelf()) return *c;
    throw std::runtime_error("no card of pair " + std::to_string(pair));
}

void MiniGamePlayer::link(LigatureControl& game, int leftPair, int rightPair) {
    drag(card(game, true, leftPair).gameObject(), {&card(game, false, rightPair).gameObject()});
}

// At each start key the longest run is tried first, down to three letters: five keys give lengths
// 5, 4, 3, then 4, 3, then 3. Only the first listed word is swiped, and the result is whether the
// score rose, so a swipe that does not score also returns false.
bool MiniGamePlayer::swipeAWord(SwipeControl& game) {
    for (auto& row : game.WordLineList) {
        if (!row || row->isLock) continue;
        const float y = row->rectTransform().anchoredPosition.y;
        // High enough to take presses, and not about to leave the top during the swipe.
        if (y < SwipeControl::kLowestPress + 100 || y > -300) continue;
        std::vector<std::string> keys;
        for (auto& k : row->WordKeyList) keys.push_back(k->Key);
        for (size_t from = 0; from < keys.size(); ++from)
            for (size_t n = keys.size() - from; n >= 3; --n) {
                std::string word;
                for (size_t k = from; k < from + n; ++k) word += keys[k];
                if (!DataManager::WordList().count(word)) continue;
                std::vector<engine::GameObject*> path;
                // The first key is left out of the path because drag already presses on it.
                for (size_t k = from + 1; k < from + n; ++k)
                    path.push_back(&row->WordKeyList[k]->gameObject());
                const int before = game.score;
                drag(row->WordKeyList[from]->gameObject(), path);
                return game.score > before;
            }
    }
    return false;
}

// Starts from the hearts already lost and gives each remaining one its own time limit, so it also
// works halfway through a game.
void MiniGamePlayer::runOutOfHearts(MiniGameCtrl& game) {
    // A turn's timer may wait for its word to slide in first.
    for (int h = game.HeartIndex; h < int(game.HeartArr.size()); ++h)
        if (!app_.runUntil([&] { return game.HeartIndex > h; }, game.TurnSeconds() + 3))
            throw std::runtime_error("heart " + std::to_string(h) + " was not lost");
    app_.runFor(0.5);
}

}  // namespace minigame_testing
