/*
 * Fills a theme page's title and pack cells through the shared FillPackPage.
 */
#include "game/puzzle/map/theme_pageP.h"

#include "game/puzzle/map/PackPage.h"

void theme_pageP::setNum(int num) { FillPackPage(num, titleT, pagel); }
