#pragma once
// Sizes its object to the preferred size of what it holds (a layout group's children, a text),
// per axis. The pivot stays put, so a list with its pivot at the top grows downwards.
#include "engine/core/Component.h"
#include "engine/serial/Fields.h"

namespace engine {

class ContentSizeFitter : public Component {
    ORVANTA_COMPONENT(ContentSizeFitter)
public:
    enum class Fit { Unconstrained, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void fields(Fields& f) override { f("horizontalFit", horizontalFit)("verticalFit", verticalFit); }
    void OnEnable() override { fitNow(); }
    // A layout group on the same object fits first and then lays out; alone it fits here.
    void LateUpdate() override;
    void fitNow();
};

void to_json(nlohmann::json& j, const ContentSizeFitter::Fit& v);
void from_json(const nlohmann::json& j, ContentSizeFitter::Fit& v);

}  // namespace engine
