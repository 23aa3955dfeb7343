/*
 * Joins the given lines, one newline after each, replacing the text shown.
 */
#include "game/core/devtools/cheshiEvent.h"

void cheshiEvent::Show(const std::vector<std::string>& strlist) {
    if (!lines) return;
    std::string all;
    for (auto& line : strlist) all += line + "\n";
    lines->text = std::move(all);
}
