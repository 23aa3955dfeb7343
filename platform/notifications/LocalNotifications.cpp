/*
 * Two ways to reach the same list, with unique ids sorted by fire time: one inserts a single
 * notification, the other puts a whole batch in order at once.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <unordered_set>

namespace platform {

void insertNotification(std::vector<LocalNotification>& list, const LocalNotification& notification) {
    // Erasing comes before the search because it invalidates iterators into the vector.
    std::erase_if(list, [&](const LocalNotification& n) { return n.id == notification.id; });
    // upper_bound finds the first strictly later entry, so a new one lands behind those of equal
    // time: 10 put into 5, 10, 20 goes just before 20.
    auto later = std::upper_bound(list.begin(), list.end(), notification.fireTime,
                                  [](auto t, const LocalNotification& n) { return t < n.fireTime; });
    list.insert(later, notification);
}

std::vector<LocalNotification> orderedNotifications(std::vector<LocalNotification> notifications) {
    // A later one of the same id replaces the earlier; equal times keep their order.
    std::unordered_set<int> seen;
    std::vector<LocalNotification> kept;
    kept.reserve(notifications.size());
    // Walking backwards meets the last entry of each id first. Ids 1, 2, 1 keep the second 1 and
    // then 2; the reverse below gives 2, 1, the order single inserts would leave for equal times.
    for (auto it = notifications.rbegin(); it != notifications.rend(); ++it)
        if (seen.insert(it->id).second) kept.push_back(std::move(*it));
    std::reverse(kept.begin(), kept.end());
    std::stable_sort(kept.begin(), kept.end(), [](const LocalNotification& a, const LocalNotification& b) {
        return a.fireTime < b.fireTime;
    });
    return kept;
}

}  // namespace platform
