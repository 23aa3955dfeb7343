/*
 * Decides whether a gift is due, opens its panel and pays it on the first tap. giftday runs before
 * the panel opens and leaves its verdict in the static startcoin, which Start reads for the
 * message and GiftCoins for the amount. giftbtn pays and closes after a delay; guan closes without
 * paying.
 */
#include "game/meta/rewards/giftPanl.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/ui/UITweens.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/tuisong.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/CultureInfo.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/rewards/Daily.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/RewardRules.h"

namespace {
constexpr std::string_view kTag = "giftPanl";
}

bool giftPanl::giftday() {
    startcoin = false;
    std::optional<std::string> stored;
    // Read before the key is changed below, since startcoin depends on whether a day existed at
    // the start.
    if (PrefKeys::giftday.Exists()) stored = PrefKeys::giftday.GetString();
    if (!RewardRules::GiftDue(stored, DateTime::Now())) return false;
    if (stored) {
        // A day that cannot be read is replaced like a missing one, so the next gift has a day.
        if (!CultureInfo::CurrentCulture().Parse(*stored)) PrefKeys::giftday.Delete();
        Daily::dailytype = 0;
    }
    // True for a missing day and for an unreadable one just deleted; a readable day is not
    // rewritten here. Only the missing one makes a welcome gift, as stored is still set for the
    // other.
    if (!PrefKeys::giftday.Exists()) {
        PrefKeys::giftday.SetString(TimeConvertTool::TodayShortDate());
        startcoin = !stored;
    }
    tuisong::genxingGiftday();
    if (SkinnedLoads::Open(PanelOpen::GiftPanl)) return true;
    engine::Log::error(kTag, "the gift panel did not open");
    return false;
}

int giftPanl::GiftCoins() {
    // The India test comes first, so it pays 500 for the welcome gift too.
    if (NewCelue::IndiaTest) return kIndiaCoins;
    if (!startcoin) return kGiftCoins;
    if (!NewCelue::single) {
        engine::Log::error(kTag, "no configuration: the welcome gift pays the plain gift's coins");
        return kGiftCoins;
    }
    return NewCelue::single->GetInitCoins();
}

void giftPanl::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("giftiamge", giftiamge)("guanbtn", guanbtn)("gifttext", gifttext)("content", content);
}

void giftPanl::Start() {
    if (content)
        content->text = startcoin
                            ? RewardPanel::text("Giftcontent1", "Welcome! Here is a gift to start with.")
                            : RewardPanel::text("Giftcontent", "A gift for you! Tap to open it.");
    if (gifttext) gifttext->gameObject().SetActive(false);
    // Loops without end, so both giftbtn and guan kill it.
    if (giftiamge)
        breathing_ =
            engine().tweens().play(engine::Tween::Sequence()
                                       .Append(engine::tweenScale(giftiamge->rectTransform(), 1.1f, 0.5))
                                       .Append(engine::tweenScale(giftiamge->rectTransform(), 1.f, 0.5))
                                       .SetLoops(-1));
    RewardPanel::bindClick(giftiamge ? &giftiamge->gameObject() : nullptr, *this, [this] { giftbtn(); });
    RewardPanel::bindClick(guanbtn ? &guanbtn->gameObject() : nullptr, *this, [this] { guan(); });
}

void giftPanl::giftbtn() {
    if (opened_ || closing()) return;
    // Set before paying, so a second tap during the 1.5 s wait pays nothing.
    opened_ = true;
    breathing_.Kill();
    if (giftiamge) giftiamge->interactable = false;
    const int coins = GiftCoins();
    engine::Log::info(kTag, "the gift pays " + std::to_string(coins) + " coins");
    RewardPanel::pay(coins, giftiamge ? &giftiamge->gameObject() : nullptr, 0);
    if (gifttext) {
        gifttext->text = engine::format(RewardPanel::text("giftcoin", "+{0} coins"), coins);
        gifttext->gameObject().SetActive(true);
    }
    // The handle is a parameter, not a capture: a parameter is copied into the coroutine's frame,
    // while captures die with the temporary lambda. After the wait the panel may be gone or
    // already closing, hence both checks.
    StartCoroutine([](engine::Handle<giftPanl> self) -> engine::Task {
        co_await engine::WaitSeconds{kCloseAfterGift};
        if (self && !self->closing()) self->backAction();
    }(engine::Handle<giftPanl>(this)));
}

void giftPanl::guan() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    breathing_.Kill();
    backAction();
}

void giftPanl::callback() {
    ShareClass::zhepanlset(false);
    gameObject().SetActive(false);
}
