#pragma once
// The native-ad card of the free-coins and reward popups: a media area, the advertiser's name, a
// "sponsored" label, the ad's text, a call-to-action and the ad-choices icon, over a spinner
// until the ad is on screen. The ad's own view is drawn by the SDK over the card's areas; the
// card gives the areas and the texts and fades in and out. Only players of the native-ad group
// get one, and the SDK client makes no native-ad object, so in the game no ad reaches a card.
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// What the SDK tells of one native ad.
struct NativeAd {
    std::string advertiserName;
    std::string sponsored = "Ad";
    std::string body;
    std::string callToAction;
};

class NativeAdArea : public engine::Component {
    ORVANTA_COMPONENT(NativeAdArea)
public:
    // Longer advertiser names are cut to this many characters and "...".
    static constexpr size_t kNameLength = 20;
    static constexpr double kFade = 0.25;
    static constexpr double kFillDelay = 0.5;

    // Editor data.
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::CanvasGroup> group;
    engine::Handle<engine::Image> imageMediaBackground;
    engine::Handle<engine::GameObject> rectLoading;
    engine::Handle<engine::GameObject> rectMedia, rectCallToAction, rectIcon;
    engine::Handle<engine::Text> textAdName, textSponsored, textBody, textCallToAction;
    engine::Handle<engine::GameObject> adChoices;

    // A card is on screen: the resume interstitial waits meanwhile.
    static inline std::atomic<bool> IsNativeAdShowing{false};
    // The SDK reports an ad on screen, on one of its threads.
    static inline engine::Event<> nativeAdShown;

    void fields(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowNativeAdPanel();
    // Binds the card to `ad` (none: the card keeps its spinner); filled half a second later.
    void Init(std::shared_ptr<const NativeAd> ad);
    // Fades the card out, hands its ad back for a fresh one, and destroys it.
    void HideNativeAdPanel();
    void OnNativeAdShow() { isShow = true; }

    static std::string ShownName(const std::string& advertiserName);

    std::shared_ptr<const NativeAd> nativeAndroidObject;
    std::atomic<bool> isShow{false};

private:
    void fill(std::shared_ptr<const NativeAd> ad);
    engine::Subscription shown_;
    bool spinning_ = false;
};
