/*
 * Hooks the configuration's statics into StaticResets, so that one reset returns them to their
 * starting values.
 */
#include "game/core/config/RegisterConfigResets.h"

#include "game/core/config/NewCelue.h"
#include "game/core/config/chelue.h"
#include "game/core/config/tuisong.h"
#include "game/core/util/StaticResets.h"

void registerConfigResets() {
    StaticResets::Add("core/config", [] {
        chelue::Reset();
        NewCelue::IndiaTest = false;
        // Repeats the initialiser in NewCelue.h, so the two change together.
        NewCelue::giftday = 7;
        tuisong::tui_word.reset();
    });
}
