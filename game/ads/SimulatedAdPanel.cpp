/*
 * Shows simulated full-screen ads one at a time. Screen::present queues a request under a mutex
 * from whichever thread calls it; Update takes the oldest when nothing is showing, show puts it on
 * screen, and Close hides it and tells its callback whether the ad was watched. Only the queue is
 * guarded: showing_ and the widgets have no lock and belong to the thread that runs Update.
 */
#include "game/ads/SimulatedAdPanel.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr std::string_view kTag = "Ads";
// Above every scene's canvases and the curtain.
constexpr int kSortingOrder = 30000;

std::string_view KindName(platform::AdFormat format) {
    using platform::AdFormat;
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::RewardedVideo:
            return "Reward video";
        case AdFormat::RewardedInterstitial:
            return "Rewarded interstitial";
        case AdFormat::AppOpen:
            return "App-open ad";
        default:
            return "Ad";
    }
}

// Anchors at the parent's corners with a zero sizeDelta give the parent's own size. The returned
// reference lets a caller adjust that, as the close icon does: -50 inside a 150 square button
// leaves a 100 square icon.
engine::RectTransform& Stretch(engine::GameObject& o) {
    auto& r = o.rectTransform();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    r.anchoredPosition = {0, 0};
    return r;
}

// The label is 120 narrower than its parent and twice its font size tall: size 96 gives 192.
engine::Text& Label(engine::Engine& eng, engine::GameObject& parent, std::string name, float y, int size) {
    engine::GameObject* o = eng.createObject(std::move(name), &parent);
    auto& r = o->rectTransform();
    r.anchorMin = {0, 0.5f};
    r.anchorMax = {1, 0.5f};
    r.sizeDelta = {-120, float(size) * 2};
    r.anchoredPosition = {0, y};
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = engine::Text::Anchor::MiddleCenter;
    text->color = engine::Color::rgba8(236, 239, 244);
    text->raycastTarget = false;
    return *text;
}
}  // namespace

void SimulatedAdPanel::Screen::present(platform::AdFormat format, std::function<void(bool watched)> closed) {
    std::lock_guard lock(mutex_);
    requests_.push_back({format, std::move(closed)});
}

// Moves the request out and unlocks before returning, so its callback later runs without the mutex
// and may itself call present.
std::optional<SimulatedAdPanel::Screen::Request> SimulatedAdPanel::Screen::take() {
    std::lock_guard lock(mutex_);
    if (requests_.empty()) return std::nullopt;
    Request request = std::move(requests_.front());
    requests_.pop_front();
    return request;
}

SimulatedAdPanel& SimulatedAdPanel::Create(engine::Engine& eng, std::shared_ptr<Screen> screen) {
    engine::GameObject* root = eng.createObject("SimulatedAd");
    eng.DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    // The component sits on the root, not on the view that build hides, so it can go on updating
    // while no ad is up and pick up the next request.
    auto* panel = root->AddComponent<SimulatedAdPanel>();
    panel->screen_ = std::move(screen);
    panel->build();
    return *panel;
}

void SimulatedAdPanel::build() {
    engine::Engine& eng = engine();
    engine::GameObject* view = eng.createObject("Ad", &gameObject());
    Stretch(*view);
    // The shade takes every touch, so nothing under the ad reacts to them.
    auto* shade = view->AddComponent<engine::Image>();
    shade->color = engine::Color::rgba8(18, 20, 26);
    view_ = engine::Handle<engine::GameObject>(view);

    engine::GameObject* art = eng.createObject("Art", view);
    art->rectTransform().sizeDelta = {260, 260};
    art->rectTransform().anchoredPosition = {0, 520};
    auto* film = art->AddComponent<engine::Image>();
    film->setSprite(std::string_view("Sprite/icons#film"));
    film->preserveAspect = true;
    film->raycastTarget = false;
    Label(eng, *view, "Title", 260, 96).text = "Test ad";
    kind_ = engine::Handle<engine::Text>(&Label(eng, *view, "Kind", 110, 64));
    countdown_ = engine::Handle<engine::Text>(&Label(eng, *view, "Countdown", -120, 52));

    engine::GameObject* close = eng.createObject("Close", view);
    auto& r = close->rectTransform();
    r.anchorMin = r.anchorMax = {1, 1};
    r.pivot = {1, 1};
    r.sizeDelta = {150, 150};
    r.anchoredPosition = {-40, -60};
    auto* backing = close->AddComponent<engine::Image>();
    backing->color = engine::Color::rgba8(62, 68, 82);
    engine::GameObject* cross = eng.createObject("Icon", close);
    Stretch(*cross).sizeDelta = {-50, -50};
    auto* icon = cross->AddComponent<engine::Image>();
    icon->setSprite(std::string_view("Sprite/icons#close"));
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    auto* button = close->AddComponent<engine::Button>();
    button->onClick.add([this] { Close(); });
    view->SetActive(false);
}

void SimulatedAdPanel::Update() {
    // One ad holds the panel until it is closed; further requests wait in the queue. The countdown
    // runs on unscaled time and stops at 0.
    if (showing_) {
        if (showing_->left > 0) {
            showing_->left = std::max(0.0, showing_->left - engine().time().unscaledDeltaTime);
            refreshCountdown();
        }
        return;
    }
    if (!screen_) return;
    if (auto request = screen_->take()) show(std::move(*request));
}

void SimulatedAdPanel::show(Screen::Request request) {
    const bool video = platform::isRewarded(request.format);
    // A format without a reward starts with 0 seconds left, so closing it at once still counts as
    // watched; a rewarded one starts at 5.
    showing_ = Shown{request.format, std::move(request.closed), video ? kVideoSeconds : 0};
    engine::Log::info(kTag, "showing a test " + std::string(platform::adFormatName(request.format)));
    if (kind_) kind_->text = std::string(KindName(request.format));
    refreshCountdown();
    if (view_) view_->SetActive(true);
}

// Rounds up, so the text never shows 0 while time is left: 4.2 reads as 5 s and 0.3 as 1 s.
void SimulatedAdPanel::refreshCountdown() {
    if (!countdown_ || !showing_) return;
    if (!platform::isRewarded(showing_->format))
        countdown_->text = "Close the ad to go back to the game";
    else if (showing_->left > 0)
        countdown_->text = "Reward in " + std::to_string(int(std::ceil(showing_->left))) + " s";
    else
        countdown_->text = "Reward earned";
}

void SimulatedAdPanel::Close() {
    if (!showing_) return;
    Shown shown = std::move(*showing_);
    // Emptied before the callback runs, so a callback that asks Showing or calls Close again finds
    // no ad, and none is reported closed twice. With 2 seconds left the callback gets false, at 0
    // it gets true. It must hold a function, as calling an empty std::function throws.
    showing_.reset();
    if (view_) view_->SetActive(false);
    shown.closed(shown.left <= 0);
}

void SimulatedAdPanel::OnDestroy() {
    // The game is going: an ad still on screen is closed, so the simulator is not left waiting.
    Close();
    // Drains the queue, so the callbacks of requests that were never shown run too.
    while (screen_)
        if (auto request = screen_->take())
            request->closed(true);
        else
            break;
}
