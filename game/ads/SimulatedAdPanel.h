#pragma once
// The desktop's stand-in for an ad network's full-screen ad: a dark screen above everything
// that names the kind of ad, counts a video down to its reward, and goes with its close button.
// The simulated SDKs present on it from their own threads; what they ask waits for the next
// frame. The player may close a video early, and then it earns nothing.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/ads/AdScreen.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

class SimulatedAdPanel : public engine::Component {
    ORVANTA_COMPONENT(SimulatedAdPanel)
public:
    // Seconds a video runs before its reward is earned.
    static constexpr double kVideoSeconds = 5;

    // What the simulators present on; holds their requests until the panel takes them.
    class Screen : public platform::AdScreen {
    public:
        void present(platform::AdFormat format, std::function<void(bool watched)> closed) override;

    private:
        friend class SimulatedAdPanel;
        struct Request {
            platform::AdFormat format;
            std::function<void(bool)> closed;
        };
        std::optional<Request> take();
        std::mutex mutex_;
        std::deque<Request> requests_;
    };

    // The panel on its own persistent canvas above every scene, taking the requests of `screen`.
    static SimulatedAdPanel& Create(engine::Engine& eng, std::shared_ptr<Screen> screen);

    void Update() override;
    void OnDestroy() override;

    bool Showing() const { return showing_.has_value(); }
    // The close button: reports the ad closed and hides the panel.
    void Close();

private:
    struct Shown {
        platform::AdFormat format;
        std::function<void(bool)> closed;
        double left;  // seconds of video still to watch
    };
    void build();
    void show(Screen::Request request);
    void refreshCountdown();

    std::shared_ptr<Screen> screen_;
    std::optional<Shown> showing_;
    engine::Handle<engine::GameObject> view_;
    engine::Handle<engine::Text> kind_;
    engine::Handle<engine::Text> countdown_;
};
