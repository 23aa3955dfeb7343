#include "game/core/ui/PopupChain.h"

#include "engine/core/Log.h"

void PopupChain::add(std::string linkName, Link link) {
    links_.push_back({std::move(linkName), std::move(link)});
}

std::string PopupChain::run() const {
    return runFrom(0);
}

std::string PopupChain::runAfter(std::string_view linkName) const {
    for (size_t i = 0; i < links_.size(); ++i)
        if (links_[i].name == linkName) return runFrom(i + 1);
    engine::Log::error(name_, "no link '" + std::string(linkName) + "' to go on after");
    return {};
}

std::vector<std::string> PopupChain::linkNames() const {
    std::vector<std::string> names;
    for (const auto& entry : links_) names.push_back(entry.name);
    return names;
}

std::string PopupChain::runFrom(size_t first) const {
    // A link may add or replace links of its own chain; the run goes over the list as it stood.
    const auto links = links_;
    for (size_t i = first; i < links.size(); ++i)
        if (links[i].link()) return links[i].name;
    return {};
}
