#pragma once
// Thai vowel and tone marks that a level can show alone on a key or a cell: above their base or
// below it.
namespace game_testing {

struct LoneMark {
    const char* mark;
    bool above;
};

inline constexpr LoneMark kLoneThaiMarks[] = {
    {"\u0E35", true}, {"\u0E34", true}, {"\u0E48", true}, {"\u0E38", false}};

}  // namespace game_testing
