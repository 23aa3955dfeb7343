#pragma once
// The month's four chests as the calendar's chest panel and the daily finish panel both show
// them: each chest icon has a tick "gou" (filled once collected) and a text "Text" (the coins of
// an earned chest, the star count towards the next target).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace daily {

enum class Chest { Open, Earned, Collected };

// Chest `chest` with `stars` stars in the month and `earned` the chests waiting to be collected.
Chest StateOf(const std::vector<int>& earned, int stars, int chest);

// Ticks the collected chests, shows the earned chests' coins and the next target's "stars/target";
// the next target's index, or -1 when all four are reached.
int ShowChests(const std::vector<engine::Handle<engine::GameObject>>& chests, const std::vector<int>& earned,
               int stars);
// The next target's text after the bar has grown to `stars`.
void ShowProgress(engine::GameObject* chest, int index, int stars);

// The month's name in the interface language, and the panels' "{0} BONUS" title with it.
std::string MonthName();
std::string MonthBonusTitle(const std::string& monthName);

}  // namespace daily
