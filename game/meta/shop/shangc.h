#pragma once
// The classic-look coin shop: 960 wide, taller while the offer block shows. The sixth pack's
// picture changes while an offer runs; a big spender's layout has a picture of its own.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/meta/shop/shangcParent.h"

class shangc : public shangcParent {
    ORVANTA_COMPONENT(shangc)
public:
    engine::Handle<engine::GameObject> limit;  // the offer's English-only note
    // The sixth pack's picture in the ordinary and in the big spender's layout.
    engine::Handle<engine::Image> imgbtn6, imnew;
    // Its sprites without and with an offer.
    std::vector<std::string> spr;

    void fields(engine::Fields& f) override;

protected:
    void timerunend() override;
    void offerShown() override;
    void layoutChosen(bool big) override;

private:
    void sixthPicture(size_t sprite);

    engine::Image* sixth_ = nullptr;
};
