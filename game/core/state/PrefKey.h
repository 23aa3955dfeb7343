#pragma once
// One preference key of the registry: its stored name, value type, the value a reader gets when
// it is missing, and its owner. Flag keys are the ones whose presence alone is what counts; they
// have no default and are never written ahead of time.
#include <string>
#include <string_view>

enum class PrefType { Int, Float, String };

struct PrefKey {
    std::string_view name;
    PrefType type = PrefType::Int;
    bool flag = false;
    int intDefault = 0;
    float floatDefault = 0;
    std::string_view stringDefault;
    std::string_view owner;

    static constexpr PrefKey Int(std::string_view name, int dflt, std::string_view owner) {
        return {name, PrefType::Int, false, dflt, 0, {}, owner};
    }
    static constexpr PrefKey Float(std::string_view name, float dflt, std::string_view owner) {
        return {name, PrefType::Float, false, 0, dflt, {}, owner};
    }
    static constexpr PrefKey String(std::string_view name, std::string_view dflt, std::string_view owner) {
        return {name, PrefType::String, false, 0, 0, dflt, owner};
    }
    static constexpr PrefKey Flag(std::string_view name, PrefType type, std::string_view owner) {
        return {name, type, true, 0, 0, {}, owner};
    }

    // Through the game's preference store (GameContext); a read of a missing key gives the default.
    int GetInt() const;
    float GetFloat() const;
    std::string GetString() const;
    void SetInt(int value) const;
    void SetFloat(float value) const;
    void SetString(std::string_view value) const;
    bool Exists() const;
    void Delete() const;
};
