#pragma once
// Runs once at start-up: notes a new app version (the update reminder counts again) and writes
// the first-run defaults of a new player.
#include <string>
#include <string_view>

class GameData {
public:
    static constexpr std::string_view kAppVersion = "4.8";

    explicit GameData(std::string version = std::string(kAppVersion)) : version_(std::move(version)) {}

    void Start() const;
    // The version as a number: "4.8" is 4.8; a version with more parts puts every later digit
    // after the point ("4.8.1" is 4.81, "10.2.3" is 10.23). With fewer than two digits, the
    // number stored at the last start.
    float GetVersionNum() const;

private:
    std::string version_;
};
