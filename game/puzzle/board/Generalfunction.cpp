/*
 * Works out where a level's grid cells and wheel keys go. Plan picks one cell size that fits both
 * directions, centres the grid and gives each distinct square an index; CrossValue then takes one
 * pooled cell per square and positions the cells word by word. setPanV has to run before
 * CrossValue, since panx and pany start at zero. The wheel half computes slots on a circle and
 * shuffles them with one generator shared by all callers.
 */
#include "game/puzzle/board/Generalfunction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/text/Collator.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/board/Letters.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/board/valueKeyarry.h"

namespace {
constexpr float kGap = 1.1f;  // a cell plus a tenth of a cell between neighbours
constexpr float kMaxCell = 145;
constexpr float kMargin = 30;
}  // namespace

Generalfunction& Generalfunction::instance() {
    static Generalfunction one;
    return one;
}

std::mt19937& Generalfunction::rng() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

void Generalfunction::setPanV(engine::Vec2 size) {
    panx = size.x - 2 * kMargin;
    pany = size.y - 2 * kMargin;
    // The area is already stored here, so layout works without a game context; only the scene
    // label is skipped.
    if (!GameContext::IsSet()) return;
    ShareClass::scen(ShareClass::Theme != 0 ? GameContext::engine().scenes().activeSceneName() : "Game");
}

Generalfunction::GridPlan Generalfunction::Plan(const quelt::model::LevelBean& level, float width, float height) {
    GridPlan plan;
    // The last cell has no gap after it, so 10 columns span 10 * 1.1 - 0.1 = 10.9 cell sizes.
    float columns = level.columnLength * kGap - 0.1f;
    float rows = level.rowLength * kGap - 0.1f;
    // The tighter direction decides, up to the cap: a width of 545 over 10 columns allows 50,
    // whatever larger size the height would permit.
    plan.size = std::min({width / columns, height / rows, kMaxCell});
    // Half the spare width centres the grid, and half a cell more moves from the grid's edge to
    // the middle of the first column. y0 mirrors this with a minus sign, as rows run downwards.
    plan.x0 = kMargin + (width - columns * plan.size) / 2 + plan.size / 2;
    plan.y0 = -(kMargin + (height - rows * plan.size) / 2 + plan.size / 2);
    std::vector<int> squareOfKey;  // grid square key -> index into squares, -1 when none
    for (const auto& item : level.PuzzleItems) {
        plan.words.push_back(item.puzzle);
        auto& cells = plan.cells.emplace_back();
        // Row-major key, so crossing words meet at the same number. With 5 columns, column 2 of
        // row 1 is key 7; a vertical word goes on to 12 and 17, a horizontal one to 8 and 9.
        int key = item.column + level.columnLength * item.row;
        int step = item.IsVertical() ? level.columnLength : 1;
        size_t n = board::LetterCount(item.puzzle);
        for (size_t i = 0; i < n; ++i, key += step) {
            // The key is used as an index, so a negative one is clamped to 0, and the table grows
            // on demand for keys past its end.
            if (key < 0) key = 0;
            if (size_t(key) >= squareOfKey.size()) squareOfKey.resize(size_t(key) + 1, -1);
            // The first word through a square fixes its position; later words only reuse the
            // index.
            if (squareOfKey[size_t(key)] < 0) {
                squareOfKey[size_t(key)] = int(plan.squares.size());
                float x = plan.x0 + plan.size * float(item.column) * kGap;
                float y = plan.y0 - plan.size * float(item.row) * kGap;
                float along = float(i) * plan.size * kGap;
                plan.squares.push_back(item.IsVertical() ? engine::Vec2{x, y - along} : engine::Vec2{x + along, y});
            }
            cells.push_back(squareOfKey[size_t(key)]);
        }
    }
    return plan;
}

float Generalfunction::CrossValue(std::vector<std::vector<ValueParent*>>& cells, std::vector<std::string>& words,
                                  const quelt::model::LevelBean& level, valueKeyarry& pool) {
    GridPlan plan = Plan(level, panx, pany);
    std::vector<ValueParent*> squares(plan.squares.size(), nullptr);
    // words, cells and level.PuzzleItems share one order, so w means the same word in all three.
    words = plan.words;
    cells.assign(plan.cells.size(), {});
    for (size_t w = 0; w < plan.cells.size(); ++w) {
        for (int square : plan.cells[w]) {
            // Taking the cell on first use makes crossing words hold the same ValueParent pointer.
            if (!squares[size_t(square)]) squares[size_t(square)] = pool.Getvbtn();
            cells[w].push_back(squares[size_t(square)]);
        }
        const auto& item = level.PuzzleItems[w];
        Vpailie(cells[w], plan.x0 + plan.size * float(item.column) * kGap, plan.y0 - plan.size * float(item.row) * kGap,
                plan.size, item.IsVertical());
    }
    return plan.size;
}

void Generalfunction::Vpailie(const std::vector<ValueParent*>& cells, float x, float y, float size, bool vertical) {
    for (size_t i = 0; i < cells.size(); ++i) {
        // A null entry is skipped but still uses up its pitch, so the letters after it keep their
        // places.
        if (!cells[i]) continue;
        float along = float(i) * size * kGap;
        cells[i]->setSize(size);
        if (vertical)
            cells[i]->setPosition(x, y - along);
        else
            cells[i]->setPosition(x + along, y);
    }
}

std::vector<engine::Vec2> Generalfunction::WheelSlots(int count, float radius) {
    std::vector<engine::Vec2> slots;
    if (count <= 0) return slots;
    // Sine gives x and cosine y, so angle 0 is the top and growing angles run clockwise. Odd
    // counts start at the top, even ones a quarter turn earlier: 4 keys go left, top, right,
    // bottom.
    double start = count % 2 == 1 ? 0 : -std::numbers::pi / 2;
    for (int i = 0; i < count; ++i) {
        double a = start + 2 * std::numbers::pi * i / count;
        slots.push_back({float(radius * std::sin(a)), float(radius * std::cos(a))});
    }
    return slots;
}

void Generalfunction::InitPosition(int count, int radius) {
    vnum = count;
    vl = radius;
    position = WheelSlots(count, float(radius));
    suiji();
}

// Moves a random slot from the first n to the end, then repeats with n one smaller, so slots
// already drawn gather at the back and are not drawn again. From A B C, drawing B gives A C B, and
// the next draw is between A and C. An empty list skips the loop.
void Generalfunction::suiji() {
    for (size_t n = position.size(); n >= 1; --n) {
        std::uniform_int_distribution<size_t> pick(0, n - 1);
        size_t r = pick(rng());
        engine::Vec2 slot = position[r];
        position.erase(position.begin() + std::ptrdiff_t(r));
        position.push_back(slot);
    }
}

void Generalfunction::cipaixu(std::vector<std::string>& words) {
    engine::Collator collator("");
    // Bubble sort: each pass carries the greatest remaining word to the end, so the inner range
    // shrinks by i. Writing i + 1 < size() avoids the unsigned wrap that size() - 1 would give on
    // an empty list.
    for (size_t i = 0; i + 1 < words.size(); ++i)
        for (size_t j = 0; j + 1 < words.size() - i; ++j) {
            size_t a = board::LetterCount(words[j]), b = board::LetterCount(words[j + 1]);
            if (a > b || (a == b && collator.compare(words[j], words[j + 1]) > 0)) std::swap(words[j], words[j + 1]);
        }
}
