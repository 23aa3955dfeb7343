#pragma once
// The development server as the game's content host, serving the strategy configuration, the
// promotion configuration and the sibling apps' packs; for start-up roads that show the strip.
#include <string>

#include "engine/Engine.h"
#include "game/promo/PushManager.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/HeadlessApp.h"

namespace promo_testing {

class PromotionServer {
public:
    bool up() const { return server_.port() > 0; }
    // Options of an app whose content host is this server.
    testing_support::HeadlessOptions options() const;
    // The promotion's downloads are in flight: a road gives them wall time with the clock standing.
    static bool Downloading(engine::Engine& engine);

private:
    testing_support::DevServerProcess server_;
};

inline testing_support::HeadlessOptions PromotionServer::options() const {
    ::setenv("no_proxy", "127.0.0.1", 1);
    testing_support::HeadlessOptions options;
    options.settings = {"server.contentHost=" + server_.url()};
    return options;
}

inline bool PromotionServer::Downloading(engine::Engine& engine) {
    auto* manager = engine.FindObjectOfType<PushUtil::PushManager>();
    return manager && manager->PassesFinished() < manager->Passes();
}

}  // namespace promo_testing
