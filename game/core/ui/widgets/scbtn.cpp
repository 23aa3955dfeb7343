/*
 * Press shows sprite 1 on white, release sprite 0 on colour a, each before the base handler runs.
 */
#include "game/core/ui/widgets/scbtn.h"

void scbtn::show(size_t sprite, engine::Color backdrop) {
    if (btn && sprite < btnspr.size()) btn->setSprite(btnspr[sprite]);
    if (selfim) selfim->color = backdrop;
}

void scbtn::OnPointerDown() {
    show(1, engine::Color::white());
    buttonevent::OnPointerDown();
}

void scbtn::OnPointerUp() {
    show(0, a);
    buttonevent::OnPointerUp();
}
