/*
 * Runs ConfigUpdater against a local server and checks which configuration wins: a valid download,
 * else the cached file, else the built-in copy. UpdateApp starts the work and the engine's frames
 * carry it on until isUpdateOver, so the tests loop over frames with a limit in real time. The
 * configurations carry different NewAppID values, and that id together with source() tells where
 * the applied one came from. The cache file is read back each time, since only a valid download
 * may replace it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/files/DataFolder.h"
#include "game/core/config/ConfigUpdater.h"
#include "game/core/state/GameContext.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using Source = ConfigUpdater::Source;
using testing_support::DevServerProcess;
using testing_support::TempDir;

// The three bytes that mark a text as UTF-8.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kServed = R"({"Update": {"NewAppID": "from-server"}, "Strategies": {"Cost": 1}})";
// Differs from the served text in its id, so a result can be traced to the cache.
const std::string kValidCache = R"({"Update": {"NewAppID": "from-cache"}, "Strategies": {}})";

enum class Cache { Absent, Empty, Valid, Invalid };

std::optional<std::string> cacheText(Cache cache) {
    switch (cache) {
        case Cache::Absent:
            return std::nullopt;
        case Cache::Empty:
            return "";
        case Cache::Valid:
            return kValidCache;
        case Cache::Invalid:
            // Parses as JSON but has no Strategies, so it is refused by the validity check and not
            // by the parser.
            return R"({"Update": {"NewAppID": "from-cache"}})";
    }
    return std::nullopt;
}

// One server for every row; each row picks its fault through the host setting.
class ConfigUpdaterTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        configDir_ = new TempDir;
        // The server is given this path on its command line, so the file is written before the
        // process starts.
        ASSERT_TRUE(engine::writeFileAtomic(*configDir_ / "served.json", kServed));
        // A slow reply takes 20 seconds, longer than the 15 second limit of the loops. A run
        // against it can therefore end in time only through the updater's own time-out.
        server_ =
            new DevServerProcess({"--config", (*configDir_ / "served.json").string(), "--slow-ms", "20000"});
    }
    static void TearDownTestSuite() {
        // The server goes before the folder that holds its file.
        delete server_;
        delete configDir_;
    }

    struct Outcome {
        Source source;
        std::string appId;  // NewAppID of the applied configuration
        std::optional<std::string> cacheAfter;
        int applied = 0;
    };

    // Runs the start-up download against `host` with the given cache, frame by frame.
    Outcome run(const std::string& host, Cache cache, double frameSeconds) {
        // A new folder for each run keeps one row's cache from reaching the next. It is declared
        // before the engine, so it is removed only after the engine is gone.
        TempDir dir;
        engine::EngineOptions options;
        options.dataDir = dir / "data";
        // The test keeps its own pointer to the clock, because the options are moved into the
        // engine while the clock must still be advanced.
        auto clock = std::make_shared<engine::ManualFrameClock>();
        options.clock = clock;
        options.settings.set("server.contentHost", host);
        engine::Engine engine(std::move(options));
        auto cacheFile = dir / "data" / "space_config";
        // This tests the optional and not the text: Cache::Empty holds "" and still writes a file
        // of no bytes, while Cache::Absent writes none.
        if (auto text = cacheText(cache)) {
            EXPECT_TRUE(engine::writeFileAtomic(cacheFile, *text));
        }

        Outcome outcome{};
        // Counts the calls as well as keeping the id, so a configuration applied twice would be
        // noticed.
        ConfigUpdater updater(engine, [&](Server::Data::ConfigClass config) {
            ++outcome.applied;
            outcome.appId = orEmpty(config.update().NewAppID);
        });
        updater.UpdateApp();
        // Real time limits the loop, because replies arrive in real time and the frame clock may
        // be standing still.
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!updater.isUpdateOver() && std::chrono::steady_clock::now() < guard) {
            // With 0 seconds per frame the updater's time-out cannot run out, however slow the
            // machine is. With 0.1 it comes after a number of frames instead of a real wait.
            clock->advance(frameSeconds);
            engine.frame();
        }
        EXPECT_TRUE(updater.isUpdateOver());
        outcome.source = updater.source();
        outcome.cacheAfter = engine::readFile(cacheFile);
        return outcome;
    }

    static TempDir* configDir_;
    static DevServerProcess* server_;
};
TempDir* ConfigUpdaterTest::configDir_ = nullptr;
DevServerProcess* ConfigUpdaterTest::server_ = nullptr;

TEST_F(ConfigUpdaterTest, FallsBackFromTheDownloadToTheCacheToTheBuiltInCopy) {
    // Port 0 means the server did not come up; without this check every row would look like a
    // failed download.
    ASSERT_GT(server_->port(), 0);
    const std::string builtInId = "com.orvanta.legacy";
    struct Download {
        const char* name;
        std::string host;
        bool valid;
        double frameSeconds = 0;  // frame time only runs where the time-out is the point
    };
    // The part after /fault/ chooses how the server answers. The rows cover failures on the way
    // (an error status, no listener, no reply in time) and replies that arrive but cannot be used.
    const std::vector<Download> downloads{
        {"ok", server_->url(), true},
        {"ok without a byte-order mark", server_->url() + "/fault/no-bom", true},
        {"HTTP 500", server_->url() + "/fault/500", false},
        {"no server", "http://127.0.0.1:1", false},
        {"timed out", server_->url() + "/fault/slow", false, 0.1},
        {"empty", server_->url() + "/fault/empty", false},
        {"only the byte-order mark", server_->url() + "/fault/bom-only", false},
        {"not JSON", server_->url() + "/fault/not-json", false},
        {"no Update", server_->url() + "/fault/no-update", false},
        {"no Strategies", server_->url() + "/fault/no-strategies", false},
    };
    for (const auto& download : downloads) {
        // Each of the ten downloads meets each of the four cache states, 40 runs in all, since the
        // outcome depends on both.
        for (Cache cache : {Cache::Absent, Cache::Empty, Cache::Valid, Cache::Invalid}) {
            SCOPED_TRACE(std::string(download.name) + ", cache " + std::to_string(int(cache)));
            Outcome outcome = run(download.host, cache, download.frameSeconds);
            EXPECT_EQ(outcome.applied, 1);
            if (download.valid) {
                EXPECT_EQ(outcome.source, Source::Download);
                EXPECT_EQ(outcome.appId, "from-server");
                EXPECT_EQ(outcome.cacheAfter, kServed);  // stored without the mark
            } else {
                // An empty and an invalid cache count the same as none: both lead to the built-in
                // copy.
                bool cacheUsable = cache == Cache::Valid;
                EXPECT_EQ(outcome.source, cacheUsable ? Source::Cache : Source::BuiltIn);
                EXPECT_EQ(outcome.appId, cacheUsable ? "from-cache" : builtInId);
                // A failed download must neither overwrite nor remove the file, even one that
                // could not be used.
                EXPECT_EQ(outcome.cacheAfter, cacheText(cache));  // untouched
            }
        }
    }
}

TEST_F(ConfigUpdaterTest, AValidDownloadAfterAFailedStartReplacesTheCache) {
    ASSERT_GT(server_->port(), 0);
    // One folder shared by both runs, as with two launches of the same installation.
    TempDir dir;
    // Each call builds a new engine and updater, so only the files in the folder carry over from
    // one run to the next.
    auto runOnce = [&](const std::string& host) {
        engine::EngineOptions options;
        options.dataDir = dir / "data";
        options.clock = std::make_shared<engine::ManualFrameClock>();
        options.settings.set("server.contentHost", host);
        engine::Engine engine(std::move(options));
        // No callback is given, as only the source and the cache file matter here.
        ConfigUpdater updater(engine, nullptr);
        updater.UpdateApp();
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!updater.isUpdateOver() && std::chrono::steady_clock::now() < guard) engine.frame();
        return updater.source();
    };
    ASSERT_TRUE(engine::writeFileAtomic(dir / "data" / "space_config", kValidCache));
    // The first run fails to download and lives on the cache; the second must still try the server
    // and then replace the file.
    EXPECT_EQ(runOnce(server_->url() + "/fault/500"), Source::Cache);
    EXPECT_EQ(engine::readFile(dir / "data" / "space_config"), kValidCache);
    EXPECT_EQ(runOnce(server_->url() + "/"), Source::Download);  // a trailing "/" on the host is fine
    EXPECT_EQ(engine::readFile(dir / "data" / "space_config"), kServed);
}

TEST(ConfigUpdater, TheByteOrderMarkIsRemovedOnlyWhenThere) {
    EXPECT_EQ(ConfigUpdater::WithoutByteOrderMark(kBom + "{}"), "{}");
    EXPECT_EQ(ConfigUpdater::WithoutByteOrderMark("{}"), "{}");
    // Three bytes long like the mark but with other content, so a check of length alone would fail
    // here.
    EXPECT_EQ(ConfigUpdater::WithoutByteOrderMark("abc"), "abc");
    EXPECT_EQ(ConfigUpdater::WithoutByteOrderMark(kBom), "");
    // Two of the three bytes are not a mark and stay in the text.
    EXPECT_EQ(ConfigUpdater::WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

TEST(ConfigUpdater, WithoutAnyServerSettingTheCacheOrBuiltInCopyIsUsedAtOnce) {
    TempDir dir;
    engine::EngineOptions options;
    options.dataDir = dir / "data";
    options.clock = std::make_shared<engine::ManualFrameClock>();
    engine::Engine engine(std::move(options));
    std::string appId;
    ConfigUpdater updater(engine, [&](Server::Data::ConfigClass c) { appId = orEmpty(c.update().NewAppID); });
    updater.UpdateApp();
    // No frame has run since UpdateApp: without a host there is nothing to wait for, and the
    // update is over when the call returns.
    EXPECT_TRUE(updater.isUpdateOver());
    EXPECT_EQ(updater.source(), Source::BuiltIn);
    EXPECT_EQ(appId, "com.orvanta.legacy");
    // Falling back to the built-in copy does not write it to the cache.
    EXPECT_FALSE(engine::readFile(dir / "data" / "space_config"));
}

}  // namespace

#include "tests/game/ConfigFixture.h"

namespace {

// These tests need the facade and the game's state, which the suite above does without.
class StartUpConfigTest : public game_testing::ConfigFixture {};

TEST_F(StartUpConfigTest, TheDownloadedConfigurationIsAppliedToTheFacade) {
    DevServerProcess server;  // serves the built-in copy
    ASSERT_GT(server.port(), 0);
    eng->settings().set("server.contentHost", server.url());
    // The fixture has already filled in the built-in configuration. It is emptied so that one
    // found later must have come from the updater.
    facade->config.reset();
    // Country and install day are set before the update, because applying the configuration works
    // out the player's profile from them.
    fakeDevice().info.networkCountry = "de";
    installedDaysAgo(2);

    // Without a callback argument the result goes to the facade, unlike the tests above that catch
    // it themselves.
    ConfigUpdater updater(*eng);
    updater.UpdateApp();
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!updater.isUpdateOver() && std::chrono::steady_clock::now() < guard) frame(0);
    ASSERT_TRUE(updater.isUpdateOver());
    EXPECT_EQ(updater.source(), Source::Download);

    ASSERT_TRUE(facade->config);
    EXPECT_EQ(facade->contry, "de");
    EXPECT_TRUE(facade->ContryA);
    EXPECT_EQ(facade->Rtype, 1);
    EXPECT_TRUE(chelue::usertype);    // early player in a pay country
    EXPECT_EQ(chelue::freenumb, 20);  // the paying profile's first video row
    // Applying the configuration also settles the day's offer, and the stored id must match the
    // one in use.
    EXPECT_EQ(chelue::buyid, PrefKeys::TodayspecialId.GetInt());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(GameContext::prefs().GetInt("HestraInstallState", -1), 0);
    EXPECT_TRUE(engine::readFile(eng->dataDir() / "space_config"));
}

}  // namespace

namespace {

// A configuration past its size limit is refused as it arrives, and the cache keeps the last good
// one; a cache that cannot be used says so before the built-in copy takes over.
TEST(ConfigUpdaterLimits, AnOversizedDownloadIsRefusedAndARejectedCacheIsLogged) {
    testing_support::LocalHttpServer server;
    // Well-formed and complete apart from its size: the id alone fills the limit and the text
    // around it goes beyond, so size is the one ground for refusal.
    const std::string huge = R"({"Update": {"NewAppID": ")" +
                             std::string(ConfigUpdater::kMaxConfigBytes, 'x') + R"("}, "Strategies": {}})";
    server.routes().Get(
        std::string(ConfigUpdater::kConfigPath),
        [&](const httplib::Request&, httplib::Response& res) { res.set_content(huge, "application/json"); });
    ASSERT_TRUE(server.start());
    ::setenv("no_proxy", "127.0.0.1", 1);
    struct Row {
        std::string cache;
        std::string appId;
        const char* logged;
    };
    // The first row looks for the message about the oversized download, the second for the one
    // about the cut-off cache. An empty appId means the id is not compared in that row.
    const Row rows[] = {
        {kValidCache, "from-cache", "larger than"},
        {"{\"Update\": ", "", "the cached configuration"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cache);
        TempDir dir;
        engine::EngineOptions options;
        options.dataDir = dir / "data";
        auto clock = std::make_shared<engine::ManualFrameClock>();
        options.clock = clock;
        options.settings.set("server.contentHost", "http://127.0.0.1:" + std::to_string(server.port()));
        engine::Engine engine(std::move(options));
        // The file has to be there before UpdateApp, which looks for it when the download fails.
        ASSERT_TRUE(engine::writeFileAtomic(dir / "data" / "space_config", row.cache));
        testing_support::LogCapture log;
        // A starting value that no configuration here uses, so a callback that never ran cannot
        // pass for the cached id.
        std::string appId = "none";
        ConfigUpdater updater(engine,
                              [&](Server::Data::ConfigClass c) { appId = orEmpty(c.update().NewAppID); });
        updater.UpdateApp();
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!updater.isUpdateOver() && std::chrono::steady_clock::now() < guard) {
            // Frame time moves slowly here, as the refusal and not the time-out is meant to end
            // the download.
            clock->advance(0.01);
            engine.frame();
        }
        EXPECT_TRUE(log.contains(row.logged));
        EXPECT_NE(updater.source(), Source::Download);
        if (!row.appId.empty()) {
            EXPECT_EQ(appId, row.appId);
        }
        // Holds for both rows: even a cache that was rejected stays on disk as it was.
        EXPECT_EQ(engine::readFile(dir / "data" / "space_config"), row.cache) << "the cache is not replaced";
    }
}

}  // namespace
