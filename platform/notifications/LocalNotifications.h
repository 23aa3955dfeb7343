#pragma once
// Reminders the system shows at a set wall-clock time while the game is closed.
#include <string>
#include <vector>

#include "engine/time/Clock.h"

namespace platform {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    engine::Clock::time_point fireTime;

    bool operator==(const LocalNotification&) const = default;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // A notification with the id of a scheduled one replaces it.
    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void cancelAll() = 0;
    // Scheduled notifications in fire-time order.
    virtual std::vector<LocalNotification> scheduled() const = 0;
};

// Puts `notification` into `list`, replacing one of the same id and keeping fire-time order.
void insertNotification(std::vector<LocalNotification>& list, const LocalNotification& notification);
// The list that inserting `notifications` one by one gives, in O(n log n) rather than O(n^2).
std::vector<LocalNotification> orderedNotifications(std::vector<LocalNotification> notifications);

}  // namespace platform
