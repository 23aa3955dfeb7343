/*
 * Takes a native-ad card through its life: Init makes it invisible and fills its texts after a
 * delay, ShowNativeAdPanel fades it in, and HideNativeAdPanel fades it out and destroys it. The
 * SDK's report that the ad is up only sets the atomic isShow; the next Update acts on it, so the
 * widgets are not touched from the SDK's thread. The static IsNativeAdShowing tells code outside
 * the card that one is up.
 */
#include "game/ads/NativeAdArea.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace {
constexpr std::string_view kTag = "Ads";

void setText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void NativeAdArea::fields(engine::Fields& f) {
    f("content", content)("group", group)("imageMediaBackground", imageMediaBackground)("rectLoading",
                                                                                        rectLoading);
    f("rectMedia", rectMedia)("rectCallToAction", rectCallToAction)("rectIcon", rectIcon);
    f("textAdName", textAdName)("textSponsored", textSponsored)("textBody", textBody)("textCallToAction",
                                                                                      textCallToAction);
    f("adChoices", adChoices);
}

void NativeAdArea::Start() {
    shown_ = engine::Subscription(nativeAdShown, [this] { OnNativeAdShow(); });
}

void NativeAdArea::OnDestroy() {
    // The callback holds a bare this, so the subscription must go before the component does.
    shown_ = {};
    // A card destroyed with its popup is no longer on screen.
    IsNativeAdShowing = false;
}

// Counts UTF-8 characters, not bytes: a name of at most 20 bytes cannot exceed 20 characters and
// returns at once. Twelve two-byte characters make 24 bytes, but the loop reaches the end after 12
// and the name stays whole; 25 ASCII letters stop at cut 20 and get the dots.
std::string NativeAdArea::ShownName(const std::string& advertiserName) {
    if (advertiserName.size() <= kNameLength) return advertiserName;
    // Cut on a character boundary, not inside a multi-byte one.
    size_t cut = 0, characters = 0;
    while (cut < advertiserName.size() && characters < kNameLength) {
        ++cut;
        while (cut < advertiserName.size() &&
               (static_cast<unsigned char>(advertiserName[cut]) & 0xC0) == 0x80)
            ++cut;
        ++characters;
    }
    return cut < advertiserName.size() ? advertiserName.substr(0, cut) + "..." : advertiserName;
}

void NativeAdArea::ShowNativeAdPanel() {
    IsNativeAdShowing = true;
    if (group) {
        group->blocksRaycasts = true;
        engine().tweens().play(engine::tweenAlpha(*group, 1, kFade).SetEase(engine::Ease::InOutSine));
    }
    spinning_ = true;
}

void NativeAdArea::Init(std::shared_ptr<const NativeAd> ad) {
    if (group) group->alpha = 0;
    if (rectLoading) rectLoading->rectTransform().localRotation = 0;
    if (content) content->SetActive(true);
    engine::Handle<NativeAdArea> self(this);
    // The handle and the ad are parameters, not captures: a coroutine frame keeps its own copies
    // of parameters, while captures would die with this temporary lambda. The handle is tested
    // after the wait because the card may be gone by then.
    StartCoroutine([](engine::Handle<NativeAdArea> card, std::shared_ptr<const NativeAd> ad) -> engine::Task {
        co_await engine::WaitSeconds{kFillDelay};
        if (card) card->fill(std::move(ad));
    }(self, std::move(ad)));
}

void NativeAdArea::fill(std::shared_ptr<const NativeAd> ad) {
    nativeAndroidObject = ad;
    if (!ad) {
        engine::Log::debug(kTag, "no native ad for the card: it keeps its spinner");
        return;
    }
    setText(textAdName, ShownName(ad->advertiserName));
    setText(textSponsored, ad->sponsored.empty() ? "Ad" : ad->sponsored);
    setText(textBody, ad->body);
    setText(textCallToAction, ad->callToAction);
    if (adChoices) adChoices->SetActive(true);
}

void NativeAdArea::Update() {
    if (spinning_ && rectLoading)
        rectLoading->rectTransform().localRotation -= 360.f * engine().time().unscaledDeltaTime;
    // Reads and clears the flag in one step, so a report arriving from the SDK's thread in between
    // is not lost.
    if (!isShow.exchange(false)) return;
    if (imageMediaBackground) imageMediaBackground->color = {0, 0, 0, 1};
    if (rectLoading) engine::Destroy(rectLoading.get());
    spinning_ = false;
}

void NativeAdArea::HideNativeAdPanel() {
    IsNativeAdShowing = false;
    if (nativeAndroidObject) {
        // A real SDK loads a fresh ad into the one given back; nothing is held here.
        engine::Log::debug(kTag, "native ad given back for a fresh one");
        nativeAndroidObject.reset();
    }
    engine::GameObject* card = &gameObject();
    if (!group) {
        engine::Destroy(card);
        return;
    }
    // The card may be destroyed some other way during the 0.25 second fade, so the callback asks
    // the life record before it uses the raw pointer.
    engine().tweens().play(engine::tweenAlpha(*group, 0, kFade)
                               .SetEase(engine::Ease::InOutSine)
                               .OnComplete([card, life = card->life()] {
                                   if (life->alive) engine::Destroy(card);
                               }));
}
