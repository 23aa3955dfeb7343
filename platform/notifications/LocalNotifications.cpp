#include "platform/notifications/LocalNotifications.h"

#include <algorithm>

namespace platform {

void insertNotification(std::vector<LocalNotification>& list, const LocalNotification& notification) {
    std::erase_if(list, [&](const LocalNotification& n) { return n.id == notification.id; });
    auto later = std::upper_bound(list.begin(), list.end(), notification.fireTime,
                                  [](auto t, const LocalNotification& n) { return t < n.fireTime; });
    list.insert(later, notification);
}

}  // namespace platform
