#pragma once
// The theme-look coin shop: 940 wide; its rows pop in one after another, the last first. Its
// background is built to the panel's height: of base and middle pieces in the default skin
// (mianbsz), of the dialog pieces in skin 1 (DialogPanelCreator), where the title stands on the
// dialog.
#include <vector>

#include "game/core/ui/layout/DialogPanelCreator.h"
#include "game/meta/shop/mianbsz.h"
#include "game/meta/shop/shangcParent.h"

class theme_shangc : public shangcParent {
    ORVANTA_COMPONENT(theme_shangc)
public:
    engine::Handle<mianbsz> mianb;
    engine::Handle<DialogPanelCreator> panelCreator;
    engine::Handle<engine::GameObject> panelRect_New, titleRect;
    // The rows that pop in, top to bottom (the shown layout's).
    std::vector<engine::Handle<engine::GameObject>> tranArr;

    void fields(engine::Fields& f) override;
    void OnEnable() override;

    // When row `i` of `count` starts to pop in.
    static double RowDelay(int i, int count) { return (count - 1 - i) * 0.05; }

protected:
    void timerunend() override;
    void offerShown() override;
    void layoutChosen(bool big) override;

private:
    // Sizes the panel and its skin-1 panel, and builds the skin's background for them.
    void resize(float height, float newSkinHeight);
};
