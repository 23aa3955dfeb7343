#pragma once
// Scheduled notifications kept in memory, for tests to read.
#include "platform/notifications/LocalNotifications.h"

namespace platform {

class FakeLocalNotifications : public LocalNotifications {
public:
    void schedule(const LocalNotification& notification) override { insertNotification(list_, notification); }
    void cancelAll() override { list_.clear(); }
    std::vector<LocalNotification> scheduled() const override { return list_; }

private:
    std::vector<LocalNotification> list_;
};

}  // namespace platform
