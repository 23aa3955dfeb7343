#pragma once
// Enums in templates and scenes are written as names ("middleCenter"); an unknown name is a bad
// value (logged by the field reader, the default kept).
#include <initializer_list>
#include <string>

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

}  // namespace engine

// JSON conversions for an enum, found by argument-dependent lookup; use it in the enum's
// namespace with the table of names: ORVANTA_ENUM_JSON(Dir, {{Dir::Up, "up"}, {Dir::Down, "down"}})
#define ORVANTA_ENUM_JSON(E, ...)                                                                       \
    inline void to_json(nlohmann::json& j, const E& e) { ::engine::enumToJson<E>(j, e, __VA_ARGS__); } \
    inline void from_json(const nlohmann::json& j, E& e) { ::engine::enumFromJson<E>(j, e, __VA_ARGS__); }
