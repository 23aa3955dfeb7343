#pragma once
// The process-wide state of every folder, put back as a new process would find it. Each folder
// adds its own reset, the way it registers its components; game::detach and the test fixtures
// run the whole list.
#include <functional>
#include <string_view>

class StaticResets {
public:
    // Adds the reset of one folder's state; a folder added before has its reset replaced.
    static void Add(std::string_view folder, std::function<void()> reset);
    // Every reset, in the order the folders were added.
    static void ResetAll();
};
