#pragma once
// The game's settings: assets/settings.json, then the user's file, then --set key=value, each
// overriding the one before. Keys are dotted paths ("server.contentHost"). Values that are
// secrets are read like any other but must never be logged.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
public:
    Settings() = default;
    explicit Settings(nlohmann::json values) : values_(std::move(values)) {}

    // Merges a JSON file into the settings; a missing file is fine, one that cannot be read, is
    // malformed or nests deeper than kMaxJsonDepth is logged and skipped.
    bool mergeFile(const std::filesystem::path& file);
    // Merges "key=value"; the value is JSON when it parses as JSON, else a plain string.
    bool mergeAssignment(std::string_view assignment);
    void set(std::string_view key, nlohmann::json value);

    const nlohmann::json* find(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    long long getInt(std::string_view key, long long fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    const nlohmann::json& all() const { return values_; }

    // Given: the player named the user file (--settings), so its absence is worth a log line.
    enum class UserFile { Default, Given };

    // The game's usual sources in order: the packaged defaults, the user's file, then the
    // command line's key=value assignments. A source that cannot be read is logged and skipped.
    static Settings load(const std::filesystem::path& defaults, const std::filesystem::path& userFile,
                         const std::vector<std::string>& assignments, UserFile kind = UserFile::Default);
    // $XDG_CONFIG_HOME/orvanta/settings.json, else ~/.config/orvanta/settings.json.
    static std::filesystem::path defaultUserFile();

private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
