/*
 * Fills a set of services with their Nulls, strings the popups into three chains and passes
 * level-passed events on to analytics and strategies. A chain runs its links in the order added
 * here; a link that returns true has taken the turn and stops it, false lets the next link try.
 * The links and event handlers look a service up through its slot when they run, so filling a slot
 * afterwards needs no new link. One file-wide pointer names the attached set, and current() falls
 * back to a set of Nulls while it is null.
 */
#include "game/GameServices.h"

#include "engine/core/Log.h"
#include "game/ads/NullAdService.h"
#include "game/ads/NullStrategyService.h"
#include "game/analytics/NullAnalyticsService.h"
#include "game/core/config/chelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/tanchuang.h"
#include "game/daily/NullDailyService.h"
#include "game/meta/cloud/NullSaveSyncService.h"
#include "game/meta/rating/NullRatingService.h"
#include "game/meta/rewards/NullRewardService.h"
#include "game/meta/settings/NullPanelService.h"
#include "game/meta/shop/NullShopService.h"
#include "game/minigames/NullMiniGameService.h"
#include "game/promo/NullPromotionService.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/dictionary/NullDictionaryService.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/hints/NullGuideService.h"

using quelt::model::LevelManager;

namespace {
// Not owned: whoever called Set destroys the set. Null while none is attached.
GameServices* attached = nullptr;

// Adds one slot's counts to `calls`. A service that does not derive from NullService fails the
// cast and adds nothing. Counts are summed, so 2 and 3 calls under the same "Service.Method" key
// end up as 5.
template <class Service>
void addNullCalls(const ServiceSlot<Service>& slot, std::map<std::string, int>& calls) {
    const auto* null = dynamic_cast<const NullService*>(&*slot);
    if (!null) return;
    for (const auto& [method, count] : null->Calls())
        calls[std::string(null->ServiceName()) + "." + method] += count;
}
}  // namespace

// The links and most of the handlers capture `this`, so the set has to stay at the address where
// it was built.
GameServices::GameServices()
    : ads(std::make_unique<NullAdService>()),
      analytics(std::make_unique<NullAnalyticsService>()),
      strategies(std::make_unique<NullStrategyService>()),
      shop(std::make_unique<NullShopService>()),
      rewards(std::make_unique<NullRewardService>()),
      saveSync(std::make_unique<NullSaveSyncService>()),
      panels(std::make_unique<NullPanelService>()),
      rating(std::make_unique<NullRatingService>()),
      guides(std::make_unique<NullGuideService>()),
      dictionary(std::make_unique<NullDictionaryService>()),
      daily(std::make_unique<NullDailyService>()),
      miniGames(std::make_unique<NullMiniGameService>()),
      promotion(std::make_unique<NullPromotionService>()) {
    // The links go through the slots, so a service provided later is the one asked.
    homeChain.add("hint discount", [this] {
        // A popup that already holds the overlay keeps the chain back until the next time.
        if (ShareClass::zhepanl && ShareClass::zhepanl->activeSelf()) return true;
        return guides->OpenHintDiscount();
    });
    homeChain.add("update reminder", [this] { return rating->gxts(); });
    // The gift ends the chain; only when none is due may the login box open, and from the home
    // only after two days (the level-complete panel offers it after one).
    homeChain.add("periodic gift", [this] { return rewards->OpenGiftIfDue(); });
    homeChain.add("login box", [this] {
        if (rewards->LoginBoxType() <= 1) return false;
        rewards->OpenLoginBox();
        return true;
    });

    // Not a popup: it refreshes what is known about the cached reward ad and returns false, so the
    // chain goes on to the guides.
    levelStartChain.add("ad cache", [this] {
        ads->Cache();
        return false;
    });
    levelStartChain.add("letter-hint guide", [this] { return guides->LetterHintGuide(); });
    levelStartChain.add("booster guide", [this] { return guides->BoosterGuide(); });
    // Needs the daily button on show and the stored flag still at 0. The flag is just read here,
    // not set.
    levelStartChain.add("daily invitation", [this] {
        if (!ShareClass::IsDailyBtnShow() || PrefKeys::Orvanta_IsDailyOpenDialogHasShow.GetInt() != 0)
            return false;
        return daily->OpenInvitation();
    });
    levelStartChain.add("rating", [this] { return rating->OpenRate(); });
    levelStartChain.add("remove-ads offer", [this] { return shop->OpenRemoveAdsOffer(); });
    levelStartChain.add("hint-discount badge", [this] { return guides->OpenDiscountBadge(); });

    afterFinishChain.add("login box", [this] {
        // Not over a chapter celebration, another popup or a pending rating request.
        if (finishparent::pageFflag || rewards->LoginBoxType() <= 0 || tanchuang::ishaveNowPopup() ||
            rating->RatePending())
            return false;
        // A nonzero value opens the box at any level and without SpecialCheck. At zero the latest
        // level counts: 3 leaves the box shut, 4 runs SpecialCheck and then opens it.
        if (chelue::dayanz() != 0) {
            rewards->OpenLoginBox();
            return true;
        }
        if (LevelManager::GetLatestLevel() <= 3) return false;
        shop->SpecialCheck();
        rewards->OpenLoginBox();
        return true;
    });

    // subscriptions_ is the last member declared and so the first destroyed: the handlers are gone
    // before the slots they call through.
    subscriptions_.emplace_back(LevelManager::levelPassed,
                                [this](int level) { analytics->LogLevelPassed(level); });
    subscriptions_.emplace_back(LevelManager::levelPassed,
                                [this](int level) { strategies->LevelPassed(level); });
    subscriptions_.emplace_back(LevelManager::levelPassed,
                                [this](int level) { analytics->AttributionWinCount(level); });
    subscriptions_.emplace_back(LevelManager::levelPassed, [](int) { GameScene::isLevelChange = false; });
}

GameServices::~GameServices() {
    // A set that is not the attached one, such as one already replaced by Set, leaves the pointer
    // alone.
    if (attached == this) attached = nullptr;
}

// Reads the services that sit in the slots now. Calls made to a Null before provide() replaced it
// are gone with that Null. A new service slot needs its own line here to be counted.
std::map<std::string, int> GameServices::NullCalls() const {
    std::map<std::string, int> calls;
    addNullCalls(ads, calls);
    addNullCalls(analytics, calls);
    addNullCalls(strategies, calls);
    addNullCalls(shop, calls);
    addNullCalls(rewards, calls);
    addNullCalls(saveSync, calls);
    addNullCalls(panels, calls);
    addNullCalls(rating, calls);
    addNullCalls(guides, calls);
    addNullCalls(dictionary, calls);
    addNullCalls(daily, calls);
    addNullCalls(miniGames, calls);
    addNullCalls(promotion, calls);
    return calls;
}

// The fallback set is built on the first call that finds nothing attached and then lives until the
// process ends. Don't keep the reference across a Set, since the next call may answer with another
// set.
GameServices& GameServices::current() {
    if (attached) return *attached;
    static GameServices unattached;
    return unattached;
}

// Swaps the pointer and destroys nothing, neither the former set nor the new one.
void GameServices::Set(GameServices* services) {
    attached = services;
}
