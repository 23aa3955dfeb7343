#pragma once
// Enums in templates and scenes are written as names ("middleCenter"); an unknown name is a bad
// value (a json type error, which the field reader logs and answers with the default).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

template <class E>
struct EnumName {
    E value;
    const char* name;
};

template <class E>
void enumToJson(nlohmann::json& j, E value, std::initializer_list<EnumName<E>> names) {
    j = nullptr;
    for (auto& n : names)
        if (n.value == value) j = n.name;
}

template <class E>
void enumFromJson(const nlohmann::json& j, E& value, std::initializer_list<EnumName<E>> names) {
    if (j.is_string())
        for (auto& n : names)
            if (j.get<std::string>() == n.name) {
                value = n.value;
                return;
            }
    throw nlohmann::json::type_error::create(302, "unknown name", &j);
}

// Tables of pairs also accept the enum's number (its index in the table).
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

// JSON conversions for an enum, found by argument-dependent lookup; use it in the enum's
// namespace with the table of names: ORVANTA_ENUM_JSON(Dir, {{Dir::Up, "up"}, {Dir::Down, "down"}})
#define ORVANTA_ENUM_JSON(E, ...)                                                                       \
    inline void to_json(nlohmann::json& j, const E& e) { ::engine::enumToJson<E>(j, e, __VA_ARGS__); } \
    inline void from_json(const nlohmann::json& j, E& e) { ::engine::enumFromJson<E>(j, e, __VA_ARGS__); }
