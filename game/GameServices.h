#pragma once
// Every subsystem's service as the rest of the game reaches it, and the popup chains the
// subsystems add their links to. game::attach creates the one set and game::detach destroys it;
// a service that is not built yet is its Null stand-in, which logs and counts its calls. While no
// set is attached (a test that builds only a piece of the game), a set of Nulls answers.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/ads/AdService.h"
#include "game/ads/StrategyService.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/ui/PopupChain.h"
#include "game/daily/DailyService.h"
#include "game/meta/cloud/SaveSyncService.h"
#include "game/meta/rating/RatingService.h"
#include "game/meta/rewards/RewardService.h"
#include "game/meta/settings/PanelService.h"
#include "game/meta/shop/ShopService.h"
#include "game/minigames/MiniGameService.h"
#include "game/promo/PromotionService.h"
#include "game/puzzle/dictionary/DictionaryService.h"
#include "game/puzzle/hints/GuideService.h"

// One service: starts as the subsystem's Null, and takes the real one (or a test's fake).
template <class Service>
class ServiceSlot {
public:
    explicit ServiceSlot(std::unique_ptr<Service> null) : service_(std::move(null)) {}
    Service* operator->() const { return service_.get(); }
    Service& operator*() const { return *service_; }
    // Takes `service` in place of the one before; returns it for the caller to keep using.
    template <class T>
    T& provide(std::unique_ptr<T> service) {
        T& kept = *service;
        service_ = std::move(service);
        return kept;
    }

private:
    std::unique_ptr<Service> service_;
};

class GameServices {
public:
    // Every service its Null, every chain with the links of the subsystems built so far.
    GameServices();
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    ServiceSlot<AdService> ads;
    ServiceSlot<AnalyticsService> analytics;  // with attribution
    ServiceSlot<StrategyService> strategies;
    ServiceSlot<ShopService> shop;  // with its offers
    ServiceSlot<RewardService> rewards;
    ServiceSlot<SaveSyncService> saveSync;
    ServiceSlot<PanelService> panels;  // pause and settings
    ServiceSlot<RatingService> rating;  // with quit and the update reminder
    ServiceSlot<GuideService> guides;  // with the hint discount and the skip offer
    ServiceSlot<DictionaryService> dictionary;
    ServiceSlot<DailyService> daily;
    ServiceSlot<MiniGameService> miniGames;
    ServiceSlot<PromotionService> promotion;

    // The home's popups as it wakes or comes back to the front; the level start's; the ones
    // after the level-complete panel has closed.
    PopupChain homeChain{"HomeChain"};
    PopupChain levelStartChain{"LevelStartChain"};
    PopupChain afterFinishChain{"AfterFinishChain"};

    // "Service.Method" -> calls, of every method of a Null stand-in called so far.
    std::map<std::string, int> NullCalls() const;

    // The attached set, or the process-wide set of Nulls while none is attached.
    static GameServices& current();
    // game::attach and test fixtures; the caller keeps ownership, nullptr detaches.
    static void Set(GameServices* services);

private:
    std::vector<engine::Subscription> subscriptions_;
};
