#pragma once
// Enum fields in templates, written by name ("Sliced") or by number. An unknown name throws a
// json type error, which the field reader logs and answers with the default.
#include <cstddef>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

template <class E, size_t N>
void enumToJson(nlohmann::json& j, E value, const std::pair<E, const char*> (&names)[N]) {
    for (auto& [v, name] : names)
        if (v == value) {
            j = name;
            return;
        }
    j = int(value);
}

template <class E, size_t N>
void enumFromJson(const nlohmann::json& j, E& value, const std::pair<E, const char*> (&names)[N]) {
    if (j.is_number_integer() && j.get<int>() >= 0 && size_t(j.get<int>()) < N) {
        value = names[j.get<int>()].first;
        return;
    }
    if (j.is_string())
        for (auto& [v, name] : names)
            if (j.get<std::string>() == name) {
                value = v;
                return;
            }
    throw nlohmann::json::type_error::create(302, "unknown name " + j.dump(), &j);
}

}  // namespace engine
