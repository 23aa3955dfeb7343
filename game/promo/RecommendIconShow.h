#pragma once
// The home screen's icon of a sibling app that is not installed: it cycles through the missing
// ones every 10 seconds and opens the shown app's store page when tapped. The installed state is
// what start-up stored under the four keys of ShareClass::isAppsInstalledArr.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"

class RecommendIconShow : public engine::Component {
    ORVANTA_COMPONENT(RecommendIconShow)
public:
    static constexpr double kChangeSeconds = 10;
    static constexpr double kFlipSeconds = 0.2;
    // By index, as the keys of ShareClass::isAppsInstalledArr.
    static constexpr std::array<std::string_view, 4> kPackages{"com.hestra.app", "com.zelmor.app",
                                                               "com.vantix.app", "com.quorbel.app"};

    std::vector<std::string> iconList;  // one sprite per app, by index
    engine::Handle<engine::Image> recommendIconImage;
    engine::Handle<engine::GameObject> starParticle;
    std::array<bool, 4> isInstalledArrs{};
    int iconIndex = 4;

    void fields(engine::Fields& f) override;
    void Start() override;

    void ChangeIcon();
    void OnRecommendBtnClick();

private:
    engine::Task Cycle();
    engine::Task Flip();
    void ShowSprite();
    void SparkleScale(float scale);

    engine::Subscription click_;
};
