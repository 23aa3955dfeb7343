#pragma once
// An ordered sequence of popups (the home's, the level start's, the one after the level-complete
// panel). Each subsystem adds its own links at start-up; a run asks them in order and the first
// that opens a panel ends it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class PopupChain {
public:
    // True when the link opened a panel.
    using Link = std::function<bool()>;

    explicit PopupChain(std::string name) : name_(std::move(name)) {}

    void add(std::string linkName, Link link);
    // Runs every link in order until one opens a panel; the name of that link, empty when none did.
    std::string run() const;
    // Runs the links that come after `linkName` (the rest of the chain once a panel has closed).
    std::string runAfter(std::string_view linkName) const;

    std::vector<std::string> linkNames() const;

private:
    std::string runFrom(size_t first) const;

    struct Entry {
        std::string name;
        Link link;
    };
    std::string name_;
    std::vector<Entry> links_;
};
