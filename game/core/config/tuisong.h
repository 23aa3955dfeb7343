#pragma once
// Scene component of the home screens: refreshes the daily strategy every 600 seconds and
// schedules the local notifications when the app goes to the background or quits; a return to
// the game cancels them.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class tuisong : public engine::Component {
    ORVANTA_COMPONENT(tuisong)
public:
    static constexpr float kRefreshSeconds = 600;
    static constexpr std::string_view kTitle = "Orvanta";

    // A grid word the player has not found yet, set by the board; none when there is none.
    static inline std::optional<std::string> tui_word;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Today's offer again, then the login box's due check.
    void gengxcelue();

    // Rebuilds the whole schedule: none for players near the last level or who turned them off.
    static void sentNotice();
    // One notification after `delay` seconds; `id` and `type` are not used.
    static void notice(int id, long long delay, const std::string& text);
    static void send(int id, int type, const std::string& text, long long delay);
    // Moves the stored gift day ("giftday") to today + NewCelue::giftday days when it is earlier.
    static void genxingGiftday();
};
