#pragma once
// The board's layout: the grid of crossing words inside the grid area and the slots of the letter
// wheel. One lazily made instance; the grid area is static, set when the board scene starts.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/content/LevelBean.h"

class ValueParent;
class valueKeyarry;

class Generalfunction {
public:
    // Width and height available for the grid (the area less 30 units on each side).
    static inline float panx = 0;
    static inline float pany = 0;

    std::vector<engine::Vec2> position;  // the wheel slots
    int vnum = 0;
    int vl = 0;

    static Generalfunction& instance();

    // The grid area's size; also labels the scene for the sprite maps.
    static void setPanV(engine::Vec2 size);

    // Where every cell of a level goes, before any cell exists. A crossing square has one
    // entry in `squares` shared by the words through it.
    struct GridPlan {
        float size = 0;
        float x0 = 0;
        float y0 = 0;
        std::vector<std::string> words;
        // Per word, per letter: the index into `squares`.
        std::vector<std::vector<int>> cells;
        std::vector<engine::Vec2> squares;  // anchored position of each distinct square
    };
    static GridPlan Plan(const quelt::model::LevelBean& level, float width, float height);

    // Lays the level out with cells from the pool; returns the cell size.
    float CrossValue(std::vector<std::vector<ValueParent*>>& cells, std::vector<std::string>& words,
                     const quelt::model::LevelBean& level, valueKeyarry& pool);
    // Places one word's cells from (x, y), one pitch apart.
    static void Vpailie(const std::vector<ValueParent*>& cells, float x, float y, float size, bool vertical);

    // Slots for `count` keys on a circle of `radius`, clockwise, then in shuffled order.
    void InitPosition(int count, int radius);
    // The slots in a new random order.
    void suiji();
    // The slots in their drawing order, unshuffled.
    static std::vector<engine::Vec2> WheelSlots(int count, float radius);

    // Shorter words first, equal lengths in culture-aware order.
    static void cipaixu(std::vector<std::string>& words);

    // Seeds the shuffles (tests).
    static void Seed(unsigned seed) { rng().seed(seed); }
    static std::mt19937& rng();
};
