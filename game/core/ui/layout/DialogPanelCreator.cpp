/*
 * CreatePanel clears the earlier pieces, measures the parent, and lays the top, bottom and centre
 * pieces under it. The parent's height less kFixedHeight is split into equal steps, and the bottom
 * piece absorbs the remainder.
 */
#include "game/core/ui/layout/DialogPanelCreator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace {
constexpr std::string_view kTag = "DialogPanelCreator";
constexpr int kPreferredStep = 140;
constexpr int kStepReach = 10;
}  // namespace

int DialogPanelCreator::ChooseStep(int t) {
    // A height of 600 gives 150, its only divisor in reach; 0 gives 140.
    for (int d = 0; d <= kStepReach; ++d)
        for (int step : {kPreferredStep - d, kPreferredStep + d})
            if (t % step == 0) return step;
    return kPreferredStep;
}

int DialogPanelCreator::filled() const {
    engine::GameObject* parent = gameObject().parent();
    float height = parent ? parent->rectTransform().size().y : 0;
    return std::max(int(height - kFixedHeight), 0);
}

int DialogPanelCreator::ChooseStep() const { return ChooseStep(filled()); }

engine::GameObject* DialogPanelCreator::piece(const std::string& path, engine::GameObject* parent) {
    engine::GameObject* made = engine().Instantiate(path, parent);
    dialogPanelLists.emplace_back(made);
    return made;
}

void DialogPanelCreator::CreatePanel() {
    for (auto& old : dialogPanelLists) engine::Destroy(old.get());
    dialogPanelLists.clear();
    engine::GameObject* parent = gameObject().parent();
    if (!parent) {
        engine::Log::warning(kTag, "'" + gameObject().name() + "' has no parent to fill");
        return;
    }
    const int t = filled();
    piece(topTemplate, parent);
    engine::GameObject* bottom = piece(bottomTemplate, parent);
    // A custom step of 0 or less is ignored, which keeps the divisions below from dividing by
    // zero.
    const int step = UseCustomStep && customStep > 0 ? customStep : ChooseStep(t);
    // For 1000 no step in reach divides evenly, so 140 gives seven centre pieces and a bottom of
    // 250 + 20.
    if (t % step != 0) bottom->rectTransform().setSize({kWidth, float(t % step) + kBottomBase});
    for (int i = 0; i < t / step; ++i) {
        engine::GameObject* centre = piece(centreTemplate, parent);
        centre->rectTransform().setSize({kWidth, float(step)});
        // Offsets count down from the template's own position.
        centre->rectTransform().anchoredPosition.y -= float(step * i);
    }
}
