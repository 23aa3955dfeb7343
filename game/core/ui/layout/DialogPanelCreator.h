#pragma once
// Builds the tall shop dialog out of pieces to fill its parent: a top piece, as many centre pieces
// of one step as fit into the height above 650 units, and a bottom piece stretched by what is left.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

class DialogPanelCreator : public engine::Component {
    ORVANTA_COMPONENT(DialogPanelCreator)
public:
    // Template paths of the three pieces.
    std::string topTemplate, centreTemplate, bottomTemplate;
    bool UseCustomStep = false;
    int customStep = 140;
    std::vector<engine::Handle<engine::GameObject>> dialogPanelLists;

    // The height the top and bottom pieces take; centre pieces fill what is above it.
    static constexpr int kFixedHeight = 650;
    static constexpr float kWidth = 1000;
    static constexpr float kBottomBase = 250;

    void fields(engine::Fields& f) override {
        f("topTemplate", topTemplate)("centreTemplate", centreTemplate)("bottomTemplate", bottomTemplate)(
            "UseCustomStep", UseCustomStep)("customStep", customStep);
    }

    void CreatePanel();
    // The divisor of `t` among 130..150 nearest to 140 (the smaller on a tie), else 140.
    static int ChooseStep(int t);
    int ChooseStep() const;

private:
    engine::GameObject* piece(const std::string& path, engine::GameObject* parent);
    int filled() const;  // the parent's height above the fixed part, never below 0
};
