/*
 * Keeps a list of folder names with their reset callbacks, in the order of first registration.
 */
#include "game/core/util/StaticResets.h"

#include <string>
#include <utility>
#include <vector>

namespace {
struct Entry {
    std::string folder;
    std::function<void()> reset;
};
// A function-local static, so Add also works while other files' globals are being initialised.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}
}  // namespace

void StaticResets::Add(std::string_view folder, std::function<void()> reset) {
    for (auto& entry : entries())
        if (entry.folder == folder) {
            // Replaced in place, so the folder keeps its turn in ResetAll.
            entry.reset = std::move(reset);
            return;
        }
    entries().push_back({std::string(folder), std::move(reset)});
}

void StaticResets::ResetAll() {
    // A reset must not add a new folder, since growing the vector would invalidate this loop.
    for (const auto& entry : entries()) entry.reset();
}
