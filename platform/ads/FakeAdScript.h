#pragma once
// What both fake ad SDKs share: the requests the game made, and events a test fires at will.
// Events reach the listener on the thread that fires them.
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/AdListener.h"

namespace platform {

class FakeAdScript {
public:
    void setListener(std::shared_ptr<AdListener> listener);
    void requestLoad(AdFormat format);
    bool isLoaded(AdFormat format) const;
    // Uses up a loaded ad; the test then fires shown, rewarded and closed as it likes.
    bool requestShow(AdFormat format);

    std::vector<AdFormat> loadRequests() const;
    std::vector<AdFormat> showRequests() const;

    void fireLoaded(AdFormat format);
    void fireLoadFailed(AdFormat format, const std::string& error = "no fill");
    void fireShown(AdFormat format);
    void fireRewarded(AdFormat format);
    void fireClosed(AdFormat format);
    // A watched ad as the SDK reports it: shown, rewarded `rewardReports` times (some SDKs
    // report twice), closed, all from a thread of the SDK's own; returns when it has reported.
    void playWatchedFromItsThread(AdFormat format, int rewardReports = 1);

private:
    std::shared_ptr<AdListener> listener() const;

    mutable std::mutex mutex_;
    std::shared_ptr<AdListener> listener_;
    std::array<bool, kAdFormatCount> loaded_{};
    std::vector<AdFormat> loads_;
    std::vector<AdFormat> shows_;
};

}  // namespace platform
