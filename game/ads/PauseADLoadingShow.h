#pragma once
// The resume interstitial: when the player comes back from the background, a short spinner over
// a dimming mask and then an interstitial, unless the game itself sent the player away, a
// level-end interstitial is under way, or the pacing says no. One per scene that offers it.
#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"

class Epanl;

namespace engine {
class Image;
class GameObject;
}  // namespace engine

class PauseADLoadingShow : public engine::Component {
    ORVANTA_COMPONENT(PauseADLoadingShow)
public:
    // Editor data: the mask, the spinner, the scene's bonus-word panel, the spinner's base time.
    engine::Handle<engine::GameObject> zheImage;
    engine::Handle<engine::GameObject> loadingImage;
    engine::Handle<Epanl> epanl;
    float waitTime = 2;

    static inline PauseADLoadingShow* Instance = nullptr;
    // The spinner is up: screens ignore input and the back key. Cleared from the SDK's thread too.
    static inline std::atomic<bool> isLoadingShow{false};
    static inline std::atomic<bool> isFullScreenAdShowing{false};
    static inline std::atomic<bool> hasSet{false};

    void fields(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void LoadingShow();
    void LoadingShowCompelete();
    static void OnFullScreenAdShow() { isFullScreenAdShowing = true; }
    static void ResetStatics();

private:
    void Completion(bool shown);
    void hideMask();
    engine::Task spin(float seconds);
    engine::Subscription onShow_;
};
