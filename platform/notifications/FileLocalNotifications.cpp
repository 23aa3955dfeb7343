/*
 * Keeps a notification list in memory and mirrors it to a JSON file. The constructor loads the
 * file once; after that each schedule or cancelAll changes the list first and then writes all of
 * it out again. Loading tolerates damage: a document of the wrong shape gives an empty list, and a
 * bad entry is skipped and counted while the others survive.
 */
#include "platform/notifications/FileLocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/serial/JsonLimits.h"
#include "platform/common/UtcTime.h"

namespace platform {
namespace {
constexpr std::string_view kTag = "Notifications";
// The game schedules a handful; this is room for a few hundred thousand.
constexpr std::size_t kMaxFileBytes = 64u << 20;

nlohmann::json toJson(const LocalNotification& n) {
    return {{"id", n.id}, {"title", n.title}, {"text", n.text}, {"fireTime", formatIsoTime(n.fireTime)}};
}

// A missing key or a value of another type gives an empty string, so an entry without a title or
// text still loads.
std::string stringField(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only the integer id and a readable fire time are required; without either the entry is
// malformed.
std::optional<LocalNotification> fromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    auto id = j.find("id");
    auto fireTime = parseIsoTime(stringField(j, "fireTime"));
    if (id == j.end() || !id->is_number_integer() || !fireTime) return std::nullopt;
    return LocalNotification{id->get<int>(), stringField(j, "title"), stringField(j, "text"), *fireTime};
}
}  // namespace

FileLocalNotifications::FileLocalNotifications(std::filesystem::path dataFolder)
    : file_(std::move(dataFolder) / "notifications.json") {
    // Loading must come before any change, since save writes only what the list holds and would
    // drop the entries of the last run.
    load();
}

void FileLocalNotifications::schedule(const LocalNotification& notification) {
    insertNotification(list_, notification);
    save();
}

void FileLocalNotifications::cancelAll() {
    list_.clear();
    save();
}

void FileLocalNotifications::load() {
    auto text = engine::readFile(file_, kMaxFileBytes);
    if (!text) return;
    auto document = engine::parseJson(*text);
    auto items = document.is_object() ? document.find("notifications") : document.end();
    if (items == document.end() || !items->is_array()) {
        engine::Log::error(kTag, file_.string() + " is damaged; starting with no notifications");
        // The damaged file stays on disk until the next schedule or cancelAll rewrites it.
        return;
    }
    std::vector<LocalNotification> read;
    read.reserve(items->size());
    std::size_t malformed = 0;
    for (const auto& item : *items) {
        if (auto notification = fromJson(item))
            read.push_back(std::move(*notification));
        else
            ++malformed;
    }
    if (malformed > 0)
        engine::Log::warning(
            kTag, "skipped " + std::to_string(malformed) + " malformed notifications in " + file_.string());
    // The file may have been edited by hand, so order and unique ids are restored here rather than
    // assumed.
    list_ = orderedNotifications(std::move(read));
}

void FileLocalNotifications::save() const {
    // Starting from an explicit array makes an empty list save as []; a default null value would
    // be rejected by load as damaged.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& n : list_) items.push_back(toJson(n));
    nlohmann::json document = {{"notifications", items}};
    // By default dump throws on invalid UTF-8; with the replace handler a bad byte in a title
    // becomes the replacement character and the save goes on.
    engine::writeFileAtomic(file_,
                            document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace platform
