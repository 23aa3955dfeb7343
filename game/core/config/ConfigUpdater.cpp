/*
 * Tries the download, the cached copy, the built-in copy and finally repaired defaults, and hands
 * the first usable configuration to the apply callback. UpdateApp starts the request;
 * downloadEnded finishes the run, at once when no host is set. Candidates pass through applyFrom,
 * whose source_ check lets one win, and SetUpdateConfig, which parses, repairs and applies.
 * updateOver_ is set last, so a scene polling it finds the outcome settled.
 */
#include "game/core/config/ConfigUpdater.h"

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "game/core/config/ConfigCheck.h"
#include "game/core/config/NewCelue.h"

namespace {
constexpr std::string_view kTag = "Config";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Trailing slashes go because kConfigPath begins with one. A host that is empty or all slashes
// gives an empty string, which UpdateApp takes as no server.
std::string configUrl(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host.empty() ? std::string() : host + std::string(ConfigUpdater::kConfigPath);
}

const char* sourceName(ConfigUpdater::Source source) {
    switch (source) {
        case ConfigUpdater::Source::Download:
            return "the download";
        case ConfigUpdater::Source::Cache:
            return "the cached copy";
        case ConfigUpdater::Source::BuiltIn:
            return "the built-in copy";
        case ConfigUpdater::Source::Defaults:
            return "empty defaults";
        case ConfigUpdater::Source::None:
            break;
    }
    return "nothing";
}
}  // namespace

ConfigUpdater::ConfigUpdater(engine::Engine& engine)
    : ConfigUpdater(engine, [](Server::Data::ConfigClass config) {
          // The facade is looked up when a configuration arrives, not at construction, so it may
          // be created after the updater.
          if (NewCelue::single)
              NewCelue::single->Apply(std::move(config));
          else
              engine::Log::error(kTag, "no configuration facade to apply the configuration to");
      }) {}

ConfigUpdater::ConfigUpdater(engine::Engine& engine, Apply apply)
    : engine_(engine), apply_(std::move(apply)) {}

std::filesystem::path ConfigUpdater::cacheFile() const {
    return engine_.dataDir() / std::string(kCacheFile);
}

std::string_view ConfigUpdater::WithoutByteOrderMark(std::string_view body) {
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    return body;
}

const Server::Data::ConfigClass& ConfigUpdater::BuiltIn() {
    if (!builtIn_) {
        auto text = engine_.resources().loadText(kBuiltInPath);
        auto parsed = text ? Server::Data::ConfigClass::Parse(WithoutByteOrderMark(*text)) : std::nullopt;
        if (parsed && parsed->IsValid()) {
            builtIn_ = std::move(parsed);
        } else {
            engine::Log::error(kTag, "the built-in configuration is missing or invalid");
            // An empty configuration is kept on failure, so the file is not loaded again and the
            // error is logged once.
            builtIn_.emplace();
        }
    }
    return *builtIn_;
}

void ConfigUpdater::UpdateApp() {
    // wait_ is not cleared when the request ends, so a second call does nothing during or after
    // the download.
    if (wait_ || updateOver_) return;
    std::string url = configUrl(engine_.settings().getString(kHostSetting));
    if (url.empty()) {
        engine::Log::warning(kTag, "no content server is set");
        return downloadEnded(false);
    }
    download_ = engine_.http().get(url, kMaxConfigBytes);
    wait_ = kvUtil::HttpWaitUtil::DoHttpRequest(engine_, download_,
                                                [this](bool success) { downloadEnded(success); });
}

void ConfigUpdater::downloadEnded(bool success) {
    // The text is copied because download_, which holds the body, is released before parsing and
    // caching.
    std::string text =
        success && download_ ? std::string(WithoutByteOrderMark(download_->body())) : std::string();
    download_.reset();
    if (!text.empty() && applyFrom(Source::Download, text)) {
        // The cache receives the downloaded text before repair but without its byte-order mark,
        // which is why fallBack strips none from it.
        if (!engine::writeFileAtomic(cacheFile(), text))
            engine::Log::warning(kTag, "the configuration cache could not be updated");
    } else {
        if (success) engine::Log::warning(kTag, "the downloaded configuration is empty or invalid");
        fallBack();
    }
    engine::Log::info(kTag, std::string("configuration from ") + sourceName(source_));
    updateOver_ = true;
}

void ConfigUpdater::fallBack() {
    if (auto cached = engine::readFile(cacheFile(), kMaxConfigBytes);
        cached && !cached->empty() && applyFrom(Source::Cache, *cached))
        return;
    // The error_code overload keeps a file system error from throwing. A cache that does not exist
    // yet falls through without a warning.
    std::error_code ec;
    if (std::filesystem::exists(cacheFile(), ec))
        engine::Log::warning(kTag, "the cached configuration " + cacheFile().string() +
                                       " is empty, too large or invalid; using the built-in copy");
    if (auto builtIn = engine_.resources().loadText(kBuiltInPath);
        builtIn && applyFrom(Source::BuiltIn, WithoutByteOrderMark(*builtIn)))
        return;
    // Only a broken installation gets here; the game still needs a configuration to run on.
    Server::Data::ConfigClass defaults;
    defaults.Update.emplace();
    defaults.Strategies.emplace();
    ConfigCheck::RepairFrom(defaults, BuiltIn());
    source_ = Source::Defaults;
    if (apply_) apply_(std::move(defaults));
}

bool ConfigUpdater::applyFrom(Source source, std::string_view text) {
    if (source_ != Source::None) return false;  // applied once per start
    if (!SetUpdateConfig(text)) return false;
    source_ = source;
    return true;
}

// Called directly, this skips the once-per-start check and leaves source_ unchanged; applyFrom
// adds both.
bool ConfigUpdater::SetUpdateConfig(std::string_view text) {
    auto config = Server::Data::ConfigClass::Parse(text);
    if (!config || !config->IsValid()) return false;
    ConfigCheck::RepairFrom(*config, BuiltIn());
    if (apply_) apply_(std::move(*config));
    return true;
}
