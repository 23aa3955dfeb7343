#pragma once
// Puts the strategy configuration in place at start-up: downloads "WordServer/newquelt.json" from
// the content server (setting "server.contentHost"), and when that fails, is empty, is not JSON
// or lacks "Update" or "Strategies", falls back to the cached copy "space_config" in the data
// folder, and when that is missing or invalid too, to the built-in "Config/BeanConfig". The cache
// is rewritten only after a valid download. Exactly one configuration is applied per start.
//
// The start-up scene runs UpdateApp() and waits until isUpdateOver().
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "game/core/config/ConfigClass.h"
#include "game/core/util/HttpWaitUtil.h"

class ConfigUpdater {
public:
    static constexpr std::string_view kConfigPath = "/WordServer/newquelt.json";
    static constexpr std::string_view kCacheFile = "space_config";
    static constexpr std::string_view kBuiltInPath = "Config/BeanConfig";
    static constexpr std::string_view kHostSetting = "server.contentHost";
    // The built-in copy is 8 KB; a download or cache past this is refused (and not cached).
    static constexpr std::size_t kMaxConfigBytes = 2u << 20;

    enum class Source { None, Download, Cache, BuiltIn, Defaults };
    // Receives the checked configuration (the facade stores and applies it).
    using Apply = std::function<void(Server::Data::ConfigClass)>;

    // Applies to the facade NewCelue::single, which the start-up scene creates first.
    explicit ConfigUpdater(engine::Engine& engine);
    ConfigUpdater(engine::Engine& engine, Apply apply);

    // Starts the download; the fall-back runs in the frame the download ends.
    void UpdateApp();
    bool isUpdateOver() const { return updateOver_; }
    // Where the applied configuration came from.
    Source source() const { return source_; }

    // Parses `text`; when it is a valid document, repairs its short or malformed fields from the
    // built-in copy and applies it. False (nothing applied) otherwise.
    bool SetUpdateConfig(std::string_view text);

    // The download's text: the body without a leading UTF-8 byte-order mark.
    static std::string_view WithoutByteOrderMark(std::string_view body);
    // The built-in configuration, parsed once.
    const Server::Data::ConfigClass& BuiltIn();

private:
    void downloadEnded(bool success);
    void fallBack();
    bool applyFrom(Source source, std::string_view text);
    std::filesystem::path cacheFile() const;

    engine::Engine& engine_;
    Apply apply_;
    std::shared_ptr<engine::HttpRequest> download_;
    std::unique_ptr<kvUtil::HttpWaitUtil> wait_;
    std::optional<Server::Data::ConfigClass> builtIn_;
    Source source_ = Source::None;
    bool updateOver_ = false;
};
