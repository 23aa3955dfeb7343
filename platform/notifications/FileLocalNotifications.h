#pragma once
// Notifications kept in "notifications.json" of the data folder, so they outlive the game
// as they do on the phone. Every change rewrites the file atomically.
#include <filesystem>

#include "platform/notifications/LocalNotifications.h"

namespace platform {

class FileLocalNotifications : public LocalNotifications {
public:
    explicit FileLocalNotifications(std::filesystem::path dataFolder);

    void schedule(const LocalNotification& notification) override;
    void cancelAll() override;
    std::vector<LocalNotification> scheduled() const override { return list_; }

private:
    void load();
    void save() const;

    std::filesystem::path file_;
    std::vector<LocalNotification> list_;
};

}  // namespace platform
