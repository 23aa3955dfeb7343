/*
 * Puts the game onto an engine and takes it off again. Set-up registers the component types,
 * points the contexts at the engine and the platform, replaces the Null in each service slot with
 * the real service, and then loads the first scene. Taking it off undoes the attachment in an
 * order that keeps half-destroyed services out of reach, and finishes by resetting the static
 * state. What must survive between the two is held in two file-wide pointers: the set of services
 * and the relay for simulated ads.
 */
#include "game/GameSetup.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/ui/RegisterComponents.h"
#include "game/GameServices.h"
#include "game/ads/ABStrategies.h"
#include "game/ads/AD.h"
#include "game/ads/NativeAdArea.h"
#include "game/ads/PauseADLoadingShow.h"
#include "game/ads/SimulatedAdPanel.h"
#include "game/analytics/AnalyticeManager.h"
#include "game/core/config/RegisterConfigResets.h"
#include "game/core/config/tuisong.h"
#include "game/core/content/ContentServices.h"
#include "game/core/devtools/RegisterDevComponents.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/RegisterStateResets.h"
#include "game/core/ui/RegisterUiComponents.h"
#include "game/core/ui/Splash.h"
#include "game/core/util/DelayManager.h"
#include "game/core/util/PlatformContext.h"
#include "game/core/util/StaticResets.h"
#include "game/core/util/jiluActivetime.h"
#include "game/daily/DailyChallenge.h"
#include "game/daily/RegisterDailyComponents.h"
#include "game/meta/RegisterMetaComponents.h"
#include "game/meta/rating/Rating.h"
#include "game/meta/rewards/Rewards.h"
#include "game/meta/shop/Shop.h"
#include "game/meta/cloud/Myfb.h"
#include "game/meta/settings/Panels.h"
#include "game/meta/settings/RegisterSettingsComponents.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/RegisterMiniGameComponents.h"
#include "game/promo/PushManager.h"
#include "game/promo/PushPromotion.h"
#include "game/promo/RegisterPromoComponents.h"
#include "game/puzzle/board/RegisterBoardComponents.h"
#include "game/puzzle/dictionary/Dictionary.h"
#include "game/puzzle/dictionary/RegisterDictionaryComponents.h"
#include "game/puzzle/finish/RegisterFinishComponents.h"
#include "game/puzzle/hints/Guides.h"
#include "game/puzzle/map/RegisterMapComponents.h"

namespace game {
namespace {
// The subsystems' services of the attached game.
std::unique_ptr<GameServices> services_;
// Where the simulated ad SDKs show their full-screen ads, while the game is attached.
std::shared_ptr<platform::AdScreenRelay> adScreen_;
}  // namespace

// The engine's own types go in first, then the game's, folder by folder. A new component type has
// to be added here or in its folder's function, so that it is in the registry by the time a scene
// is loaded.
void registerComponents(engine::Engine& eng) {
    engine::registerEngineComponents(eng.registry());
    auto& r = eng.registry();
    r.add<tuisong>();
    r.add<DelayManager>();
    r.add<jiluActivetime>();
    r.add<Splash>();
    r.add<PauseADLoadingShow>();
    r.add<NativeAdArea>();
    ContentServices::RegisterComponents(r);
    registerUiComponents(r);
    registerDevComponents(r);
    registerBoardComponents(r);
    registerFinishComponents(r);
    registerHintComponents(r);
    registerMapComponents(r);
    registerDictionaryComponents(r);
    registerMiniGameComponents(r);
    registerDailyComponents(r);
    registerMetaComponents(r);
    registerPromoComponents(r);
    registerSettingsComponents(r);
    Rewards::RegisterComponents(r);
}

// The contexts are set before any service is built, because services reach the engine and the
// platform through them. AD, for one, asks PlatformContext for the device when it loads its
// banner.
void attach(engine::Engine& eng, platform::Services& services) {
    GameContext::Set(&eng);
    PlatformContext::Set(&services);
    // Starts with a Null in every slot, so a service asked for before its provide() below still
    // answers.
    services_ = std::make_unique<GameServices>();
    services_->strategies.provide(std::make_unique<ABStrategies>());
    services_->analytics.provide(std::make_unique<AnalyticeManager>(services, &eng));
    // From here current() returns this set. Strategies and analytics are already real at this
    // point; the services built below can reach both, and find Nulls in the slots that come after
    // them.
    GameServices::Set(services_.get());
    // Raw pointers: `services` keeps ownership of both SDKs and must outlive the game. Either may
    // be null, in which case AD sets nothing up and shows no ads.
    services_->ads.provide(std::make_unique<AD>(eng, services.mediationAds.get(), services.mobileAds.get(),
                                                AD::Settings::fromSettings(eng.settings())));
    services_->miniGames.provide(std::make_unique<MiniGames>());
    services_->daily.provide(std::make_unique<DailyChallenge>());
    services_->guides.provide(std::make_unique<Guides>());
    services_->shop.provide(std::make_unique<Shop>(services.store.get()));
    services_->rating.provide(std::make_unique<Rating>());
    services_->promotion.provide(std::make_unique<PushPromotion>());
    services_->rewards.provide(std::make_unique<Rewards>());
    // Present when ads are simulated. The panel and the relay share one Screen, and a copy of the
    // relay's pointer is kept so that detach can take the presenter out again.
    if (services.adScreen) {
        auto screen = std::make_shared<SimulatedAdPanel::Screen>();
        SimulatedAdPanel::Create(eng, screen);
        adScreen_ = services.adScreen;
        adScreen_->setPresenter(std::move(screen));
    }
    services_->dictionary.provide(std::make_unique<Dictionary>());
    services_->panels.provide(std::make_unique<Panels>());
    services_->saveSync.provide(std::make_unique<Myfb>(eng, services.social.get()));
    ContentServices::Install();
}

// The functions called here register resets, and ResetAll at the end runs them. A new folder's
// registration therefore has to stand above ResetAll, or its state keeps its old values in this
// call. Ads and promotion add theirs in place.
void resetStatics() {
    registerStateResets();
    registerConfigResets();
    ContentServices::RegisterResets();
    registerUiResets();
    registerBoardResets();
    registerFinishResets();
    registerHintResets();
    StaticResets::Add("ads", [] {
        PauseADLoadingShow::ResetStatics();
        NativeAdArea::IsNativeAdShowing = false;
    });
    registerDictionaryResets();
    registerMiniGameResets();
    registerDailyResets();
    registerMetaResets();
    StaticResets::Add("promotion", [] { PushUtil::PushManager::ResetStatics(); });
    registerSettingsResets();
    Rewards::RegisterResets();
    StaticResets::ResetAll();
}

// Also works when nothing is attached: the relay is tested first, and resetting an empty pointer
// does nothing.
void detach() {
    // The platform may keep the relay after the game has gone, so the presenter is taken out
    // before this side lets go of it.
    if (adScreen_) adScreen_->setPresenter(nullptr);
    adScreen_.reset();
    // Comes before the services are destroyed: a destructor that calls current() then gets the
    // Nulls and not the set being torn down.
    GameServices::Set(nullptr);
    services_.reset();
    // The contexts outlast the services, so the destructors above still find them set.
    PlatformContext::Set(nullptr);
    GameContext::Set(nullptr);
    // Last, so that whatever the destructors changed in static state is reset too.
    resetStatics();
}

// The order matters: the scene needs its component types registered, and its components may ask
// for services as soon as it loads.
void setUp(engine::Engine& eng, platform::Services& services) {
    registerComponents(eng);
    attach(eng, services);
    eng.scenes().LoadScene("Splash");
}

}  // namespace game
