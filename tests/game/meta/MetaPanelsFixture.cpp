/*
 * Sets up the services and configuration that panel tests need around a themed board, and finds
 * and taps objects inside the top popup. The constructor parses the built-in configuration and
 * provides the shop and rating before it opens the board. Taps look up their target by path first,
 * so they need an open popup that contains it.
 */
#include "tests/game/meta/MetaPanelsFixture.h"

#include "engine/assets/Resources.h"
#include "game/GameServices.h"
#include "game/core/config/ConfigClass.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/rating/Rating.h"
#include "game/meta/shop/Shop.h"

namespace meta_testing {

MetaPanelsTest::MetaPanelsTest() {
    facade = std::make_unique<NewCelue>();
    engine::Resources builtIn({ORVANTA_ASSETS_DIR});
    // If parsing yields no configuration, `value()` throws and the test ends before a board opens.
    facade->config =
        Server::Data::ConfigClass::Parse(builtIn.loadText("Config/BeanConfig").value_or("")).value();
    PrefKeys::anzhuandate.SetString(TimeConvertTool::TodayShortDate());
    auto& services = GameServices::current();
    services.shop.provide(std::make_unique<Shop>(app->services().store.get()));
    services.rating.provide(std::make_unique<Rating>());
    openBoard("Game2", 0);
}

MetaPanelsTest::~MetaPanelsTest() {
    // Without these explicit resets `facade`, a member of the derived class, would be destroyed
    // before the inherited `app`.
    app.reset();
    facade.reset();
}

platform::FakeStore& MetaPanelsTest::store() {
    return static_cast<platform::FakeStore&>(*app->services().store);
}

engine::GameObject* MetaPanelsTest::inTop(const std::string& path) const {
    tanchuang* panel = tanchuang::nowPopup();
    return panel ? panel->gameObject().find(path) : nullptr;
}

void MetaPanelsTest::tapInTop(const std::string& path, int times) {
    engine::GameObject* target = inTop(path);
    ASSERT_NE(target, nullptr) << path;
    // The position is taken once, so later taps hit the same spot even if the first one closes the
    // panel.
    auto at = testing_support::HeadlessApp::screenCenterOf(*target);
    ASSERT_TRUE(at.has_value());
    for (int i = 0; i < times; ++i) app->tap(*at);
}

bool MetaPanelsTest::overlayShown() const {
    return ShareClass::zhepanl && ShareClass::zhepanl->activeSelf();
}

}  // namespace meta_testing
