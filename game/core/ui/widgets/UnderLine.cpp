/*
 * Sets the translated link text, then measures it to choose how many underscores to write beneath
 * it.
 */
#include "game/core/ui/widgets/UnderLine.h"

#include <algorithm>
#include <cmath>

#include "game/core/ui/UiHooks.h"

int UnderLine::UnderscoreCount(float textWidth, float underscoreWidth) {
    if (!(underscoreWidth > 0) || !(textWidth > 0)) return 1;
    return std::max(int(std::nearbyint(textWidth / underscoreWidth)), 1);
}

void UnderLine::OnEnable() {
    if (!URL || !URL_UderLine) return;
    URL->text = UiHooks::current().GetStringByKey(UnderLineKey, UnderLineKey);
    // A single "_" is laid out first to learn its width; text 98 wide over underscores 10 wide
    // gives 10.
    URL_UderLine->text = "_";
    const float underscore = URL_UderLine->preferredWidth();
    URL_UderLine->text = std::string(size_t(UnderscoreCount(URL->preferredWidth(), underscore)), '_');
}
