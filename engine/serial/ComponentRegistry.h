#pragma once
// Component types by their registered name, so templates and scenes can name them.
// Registration is explicit (registerEngineComponents, and the game's own list), not by
// static initialisers, which static libraries would drop.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void add() {
        add(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    void add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }
    bool has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
    std::unique_ptr<Component> create(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
