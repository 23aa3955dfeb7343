/*
 * Writes the log lines of the singleton template, so the header itself needs no logging include.
 */
#include "game/core/util/PersistentSingleton.h"

#include "engine/core/Log.h"

namespace quelt::utils::singleton_log {
namespace {
constexpr std::string_view kTag = "Singleton";
}

// Instance() calls this before it takes the lock, on each request made after the registered object
// was destroyed.
void quitting(std::string_view typeName) {
    engine::Log::warning(kTag,
                         "[Singleton] Instance '" + std::string(typeName) +
                             "' already destroyed on application quit. Won't create again - returning null.");
}

// Only logs: Instance() goes on with the first object found, active scene before persistent scene.
void duplicates() {
    engine::Log::error(
        kTag,
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
}

void destroyed(std::string_view typeName) {
    engine::Log::debug(kTag, std::string(typeName) + "onDestory");
}

}  // namespace quelt::utils::singleton_log
