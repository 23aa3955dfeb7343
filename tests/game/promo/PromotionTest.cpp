/*
 * Runs the promotion manager in a headless game against a small local HTTP server and checks what
 * it loads, stores, promotes, shows and reports. A test first fills the server, `prefs` and
 * `installed`, then calls start(), because the manager begins loading as soon as it is created
 * there. firstPassDone() waits for that load in real time with the game clock standing; reloads
 * and reports are then driven with runFor(). The manager has no strip until a scene change, so a
 * test that shows tiles enters the stage once more. The layout and pack checks need no app at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/DataFolder.h"
#include "engine/render/Bitmap.h"
#include "game/GameServices.h"
#include "game/promo/PushAssetPack.h"
#include "game/promo/PushManager.h"
#include "game/promo/PushPanelCtrl.h"
#include "platform/device/FakeDevice.h"
#include "tests/game/FakeServices.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using PushUtil::PushAssetPack;
using PushUtil::PushManager;
using PushUtil::PushPanelCtrl;

const std::string kFolder = "/WordServer/CrossPromote_Quil9R/";

// Builds the smallest useful pack: one tile description and one image. The sprite name in the
// description must equal the name of the image entry, or the tile would refer to an image the pack
// lacks.
std::string tinyPack(const std::string& name) {
    engine::Bitmap image(4, 4, engine::Color{0.2f, 0.5f, 0.9f, 1});
    nlohmann::json tile{{"name", name},
                        {"rect", {{"size", {220, 220}}}},
                        {"components", nlohmann::json::array({{{"type", "Image"}, {"sprite", "icon.png"}}})}};
    auto bytes = PushAssetPack::Write(tile, {{"icon.png", *engine::encodePng(image)}});
    // A failed write gives an empty string.
    return bytes.value_or("");
}

// Each pair is a package id and the pack length announced for it, which a test can set to
// something other than the real length. `extra` must be a JSON object; it is merged last, so its
// keys replace those set here.
std::string configWith(const std::vector<std::pair<std::string, std::size_t>>& apps,
                       const std::string& extra = "") {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [package, size] : apps) list.push_back({{"packageName", package}, {"assetSize", size}});
    nlohmann::json config{{"PushList", list}, {"minPushCount", 1}};
    if (!extra.empty()) config.update(nlohmann::json::parse(extra));
    return config.dump();
}

// The content server's promotion folder: a configuration and packs, each answer counted.
class PromoServer {
public:
    // The route is registered before the server starts, so no request can arrive without a
    // handler.
    PromoServer() {
        server_.routes().Get(kFolder + "([^/]+)",
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 // Requests are answered on the server's own threads while the
                                 // test changes or reads the same members, so every access takes
                                 // this lock.
                                 std::lock_guard lock(mutex_);
                                 const std::string name = req.matches[1].str();
                                 // Counted before the name is looked up, so requests that end in a
                                 // 404 or a failing status are included.
                                 ++hits_[name];
                                 if (name == "PushConfig") {
                                     res.status = configStatus_;
                                     res.set_content(config_, "application/json");
                                 } else if (auto pack = packs_.find(name); pack != packs_.end()) {
                                     res.set_content(pack->second, "application/octet-stream");
                                 } else {
                                     res.status = 404;
                                 }
                             });
        ::setenv("no_proxy", "127.0.0.1", 1);
        // The ASSERT macros cannot be used in a constructor, so a failure is thrown.
        if (!server_.start()) throw std::runtime_error("no port for the promotion server");
    }
    std::string host() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }
    // The status applies to the configuration only. The body is sent along even with a failing
    // status, so a test can pair a valid body with a 500.
    void serveConfig(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        config_ = std::move(body);
        configStatus_ = status;
    }
    void servePack(const std::string& package, std::string bytes) {
        std::lock_guard lock(mutex_);
        packs_[package] = std::move(bytes);
    }
    int hits(const std::string& name) {
        std::lock_guard lock(mutex_);
        // operator[] adds a missing name with a count of 0, so asking about a file that was never
        // requested is fine. It is also why this method is not const.
        return hits_[name];
    }

private:
    testing_support::LocalHttpServer server_;
    std::mutex mutex_;
    std::string config_ = "{}";
    int configStatus_ = 200;
    std::map<std::string, std::string> packs_;
    std::map<std::string, int> hits_;
};

class PromotionTest : public testing::Test {
protected:
    // A game on `host` with a data folder prepared by `prepare`, a canvas scene, and the manager
    // as the shipped template sets it up.
    void start(const std::string& host,
               const std::function<void(const std::filesystem::path&)>& prepare = {}) {
        testing_support::HeadlessOptions options;
        options.settings = {"server.contentHost=" + host};
        // The folder belongs to the test and not to the app, so files can be laid out before the
        // app starts and read after it has gone.
        options.dataDir = dir_ / "data";
        std::filesystem::create_directories(options.dataDir);
        // Runs before the app exists, so a cached configuration or pack is in place for the very
        // first load.
        if (prepare) prepare(options.dataDir);
        options.services = [this](platform::Services& s) {
            static_cast<platform::FakeDevice&>(*s.device).info.installedPackages = installed;
        };
        app = std::make_unique<testing_support::HeadlessApp>(options);
        // Put in place before the manager is created, so that its first reports are recorded too.
        // The services own the object; this pointer only borrows it.
        analytics =
            &GameServices::current().analytics.provide(std::make_unique<game_testing::RecordingAnalytics>());
        app->engine().resources().addMemory("scenes/PromoStage.json", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Canvas"}]}]})");
        // Install states from an earlier run are kept as preferences, so they have to be stored
        // before the manager is instantiated below.
        for (const auto& [key, value] : prefs) app->engine().prefs().SetInt(key, value);
        enterStage();
        app->engine().Instantiate("templates/common/PushManager", nullptr, true);
        app->step();
        manager = PushManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    // Frames with the clock standing until `done`, so frame-time limits never depend on how fast
    // the server or the disk answers.
    bool settle(const std::function<bool()>& done, double wallSeconds = 30) {
        // The limit is in real time because the game clock does not advance in this loop. It only
        // keeps a load that never ends from hanging the test.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            // One frame of zero length: finished work can be picked up, but no game timer moves.
            // The short sleep after it leaves the processor to the threads doing the downloads.
            app->step(1, 0);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Tells only that the pass has ended, also when some packs failed; IsAllAssetLoad() tells
    // whether it was complete.
    bool firstPassDone() {
        return settle([&] { return manager->IsLoadOver(); });
    }

    // Loading the same scene again still counts as a scene change, which is what gives the manager
    // its strip.
    void enterStage() {
        app->engine().scenes().LoadScene("PromoStage");
        app->step();
    }

    std::vector<std::string> promoted() const {
        std::vector<std::string> names;
        // Without a configuration the result is an empty list, so callers can check for that
        // before they use the first entry.
        if (manager->Config())
            for (const auto& item : manager->Config()->PushList) names.push_back(item.packageName);
        return names;
    }
    const std::vector<std::string>& reports() const { return analytics->events; }

    std::filesystem::path dataDir() const { return dir_ / "data"; }

    // Members are destroyed in reverse order, so the app goes first, then the server it talks to,
    // and this folder last.
    testing_support::TempDir dir_;
    PromoServer server;
    std::vector<std::string> installed;
    std::map<std::string, int> prefs;
    std::unique_ptr<testing_support::HeadlessApp> app;
    game_testing::RecordingAnalytics* analytics = nullptr;
    PushManager* manager = nullptr;
};

// The download wins if it arrives with a good status and parses; otherwise the cached file is
// used, and without one the configuration packaged with the game. Only a good download changes the
// cache.
TEST_F(PromotionTest, TheConfigurationComesFromTheServerTheCacheOrThePackage) {
    const std::string served = configWith({{"com.served.app", 1}});
    const std::string cached = configWith({{"com.cached.app", 1}});
    struct Row {
        const char* name;
        std::string body;
        int status;
        bool online;
        bool withCache;
        std::string expectFirst;
        std::string cacheAfter;  // empty: no cache file
    };
    // In the row with status 500 the body is valid, so it is the status that rejects it; in the
    // garbage rows it is the other way round. A first entry of com.hestra.app marks the packaged
    // configuration.
    const std::vector<Row> rows{
        {"online", served, 200, true, true, "com.served.app", served},
        {"cached: the server fails", served, 500, true, true, "com.cached.app", cached},
        {"cached: no server", served, 200, false, true, "com.cached.app", cached},
        {"packaged: no server, no cache", served, 200, false, false, "com.hestra.app", ""},
        {"garbage download keeps the cache", "this is not JSON {", 200, true, true, "com.cached.app", cached},
        {"garbage download, no cache: packaged", "[1, 2", 200, true, false, "com.hestra.app", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A cache written in the previous row would decide this one, so the folder is emptied each
        // time.
        std::filesystem::remove_all(dataDir());
        server.serveConfig(row.body, row.status);
        // Port 1 on the local machine stands for a server that cannot be reached.
        start(row.online ? server.host() : "http://127.0.0.1:1", [&](const std::filesystem::path& data) {
            if (row.withCache) {
                ASSERT_TRUE(engine::writeFileAtomic(data / "PushConfig", cached));
            }
        });
        ASSERT_TRUE(firstPassDone());
        ASSERT_FALSE(promoted().empty());
        EXPECT_EQ(promoted().front(), row.expectFirst);
        auto cache = engine::readFile(dataDir() / "PushConfig");
        // A missing file also reads as an empty string, so the two packaged rows check that the
        // packaged configuration is not written out as a cache.
        EXPECT_EQ(cache.value_or(""), row.cacheAfter);
        // The app is closed before the next row deletes its data folder.
        app.reset();
    }
}

TEST_F(PromotionTest, APackIsDownloadedOnlyWhenItsLengthDiffersAndStoredOnlyWhenItMatches) {
    const std::string pack = tinyPack("Tile");
    server.servePack("com.same.app", pack);
    server.servePack("com.longer.app", pack);
    server.servePack("com.liar.app", pack);
    // The third entry announces 7 bytes more than the server will send, so its download can never
    // match.
    server.serveConfig(configWith(
        {{"com.same.app", pack.size()}, {"com.longer.app", pack.size()}, {"com.liar.app", pack.size() + 7}}));
    start(server.host(), [&](const std::filesystem::path& data) {
        std::filesystem::create_directories(data / "PushAsset");
        // This file already has the announced length and must cause no request. The next one is a
        // single byte too long, which is enough to have it fetched once and replaced.
        ASSERT_TRUE(engine::writeFileAtomic(data / "PushAsset" / "com.same.app", pack));
        ASSERT_TRUE(engine::writeFileAtomic(data / "PushAsset" / "com.longer.app", pack + "x"));
    });
    ASSERT_TRUE(firstPassDone());
    EXPECT_EQ(server.hits("com.same.app"), 0);
    EXPECT_EQ(server.hits("com.longer.app"), 1);
    EXPECT_EQ(engine::readFile(dataDir() / "PushAsset" / "com.longer.app").value_or(""), pack);
    // A reply of another length than announced is not kept, and the pass counts as incomplete.
    EXPECT_EQ(server.hits("com.liar.app"), 1);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "PushAsset" / "com.liar.app"));
    EXPECT_FALSE(manager->IsAllAssetLoad());
    EXPECT_TRUE(manager->HasTile("com.same.app"));
    EXPECT_TRUE(manager->HasTile("com.longer.app"));
    EXPECT_FALSE(manager->HasTile("com.liar.app"));
    // No temporary file may be left in the folder, neither from the stored pack nor from the one
    // that was turned down.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir() / "PushAsset"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(PromotionTest, AnIncompleteLoadRunsAgainEvery45SecondsAtMostFiveTimes) {
    // Offline with a cached configuration and no pack: nothing can complete.
    start("http://127.0.0.1:1", [&](const std::filesystem::path& data) {
        ASSERT_TRUE(engine::writeFileAtomic(data / "PushConfig", configWith({{"com.missing.app", 10}})));
    });
    // Six passes are the first load and five reloads.
    for (int pass = 1; pass <= 6; ++pass) {
        SCOPED_TRACE(pass);
        // Passes() counts passes begun and PassesFinished() passes ended. Both are awaited with
        // the clock standing, so the 45 seconds are measured from the end of a pass.
        ASSERT_TRUE(settle([&] { return manager->Passes() == pass && manager->IsLoadOver(); }));
        ASSERT_TRUE(settle([&] { return manager->PassesFinished() == pass; }));
        if (pass == 6) break;
        // 44.5 seconds must bring no reload, and the further 0.75 takes the total to 45.25, so the
        // reload has to fall between the two. Steps of 0.25 seconds are fine enough to tell them
        // apart.
        app->runFor(44.5, 0.25);
        EXPECT_EQ(manager->Passes(), pass) << "a reload came early";
        app->runFor(0.75, 0.25);
        EXPECT_EQ(manager->Passes(), pass + 1) << "no reload 45 seconds later";
    }
    // 200 seconds would be room for four more intervals of 45, yet no seventh pass may begin.
    app->runFor(200, 1);
    EXPECT_EQ(manager->Passes(), 6);
}

// The stored state is 1 for an app seen as absent and 2 for one seen as installed, and it never
// goes back from 2 to 1. Going from 1 to 2 is reported as an install; an app already installed
// when first seen goes straight to 2 without a report.
TEST_F(PromotionTest, TheInstalledStateMovesOnlyForwardAndDecidesWhatIsPromoted) {
    struct Row {
        const char* package;
        int before;  // 0: no key yet
        bool installedNow;
        bool entryInstallMode;
        int after;
        bool promoted;
        bool installReport;
    };
    // com.was.installed is gone from the device but stays at 2 and is not promoted again.
    // com.shown.anyway is installed and still promoted, because its own entry sets
    // PushMode_Install.
    const std::vector<Row> rows{
        {"com.fresh.absent", 0, false, false, 1, true, false},
        {"com.fresh.installed", 0, true, false, 2, false, false},
        {"com.now.installed", 1, true, false, 2, false, true},
        {"com.still.missing", 1, false, false, 1, true, false},
        {"com.was.installed", 2, false, false, 2, false, false},
        {"com.shown.anyway", 2, true, true, 2, true, false},
    };
    nlohmann::json list = nlohmann::json::array();
    for (const auto& row : rows) {
        list.push_back({{"packageName", row.package}, {"PushMode_Install", row.entryInstallMode}});
        // A 0 leaves the preference unset, which is not the same as storing a 0.
        if (row.before) prefs[row.package] = row.before;
        if (row.installedNow) installed.push_back(row.package);
    }
    server.serveConfig(nlohmann::json{{"PushList", list}}.dump());
    start(server.host());
    ASSERT_TRUE(firstPassDone());
    int promotedCount = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.package);
        EXPECT_EQ(app->engine().prefs().GetInt(row.package), row.after);
        const std::string report = std::string("PushInstalled pkg=") + row.package;
        // Counting exact matches also catches an install that is reported twice.
        EXPECT_EQ(std::count(reports().begin(), reports().end(), report), row.installReport ? 1 : 0);
        promotedCount += row.promoted;
    }
    // Three rows are promoted: com.fresh.absent, com.still.missing and com.shown.anyway.
    EXPECT_EQ(manager->PushCount(), promotedCount);
}

TEST_F(PromotionTest, TheStripIsLaidOutByItsTileCount) {
    PushUtil::PanelSettingData psd;
    psd.DesignSize = {220, 220};
    psd.sizeMode = PushUtil::SizeMode::Custom;
    psd.PanelSize = {1080, 280};
    psd.CellSpacing = {20, 4};
    const float W = 1080;
    struct Row {
        int tiles;
        engine::Vec2 strip, spacing;
    };
    // A recognisable starting value: with a single tile Layout leaves the spacing as it was passed
    // in, so 7 and 7 must come back.
    const engine::Vec2 before{7, 7};
    // Two tiles get 0.66 * 1080 = 712.8 units, and the 272.8 left beside two cells of 220 become
    // the gap. Three get 842.4, of which 182.4 are left and halved to 91.2. Four use the full
    // width, and the remaining 200 times 0.33 give 66. Five fall back to the configured spacing of
    // 20.
    const std::vector<Row> rows{
        {1, {220, 280}, before},
        {2, {0.66f * W, 280}, {0.66f * W - 440, 4}},
        {3, {0.78f * W, 280}, {(0.78f * W - 660) * 0.5f, 4}},
        {4, {W, 280}, {(W - 880) * 0.33f, 4}},
        {5, {W, 280}, {20, 4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tiles);
        engine::Vec2 strip, cell, spacing = before;
        PushPanelCtrl::Layout(row.tiles, W, psd, strip, cell, spacing);
        EXPECT_FLOAT_EQ(strip.x, row.strip.x);
        EXPECT_FLOAT_EQ(strip.y, row.strip.y);
        EXPECT_FLOAT_EQ(spacing.x, row.spacing.x);
        EXPECT_FLOAT_EQ(spacing.y, row.spacing.y);
        EXPECT_FLOAT_EQ(cell.x, 220);
    }
    // The automatic size mode fills the width at its own height for five tiles.
    psd.sizeMode = PushUtil::SizeMode::Auto;
    psd.PanelHeight = 250;
    engine::Vec2 strip, cell, spacing;
    PushPanelCtrl::Layout(5, W, psd, strip, cell, spacing);
    // The height is now PanelHeight and no longer the 280 of PanelSize, and the gap is 25 in place
    // of the configured 20.
    EXPECT_FLOAT_EQ(strip.y, 250);
    EXPECT_FLOAT_EQ(spacing.x, 25);
}

TEST_F(PromotionTest, ShownTilesAreReportedOneEveryFiveSecondsAndClicksAtOnce) {
    const std::string pack = tinyPack("Tile");
    // A vector keeps the order of the list, so the first tile belongs to com.a.app, which the tap
    // below relies on.
    std::vector<std::pair<std::string, std::size_t>> apps;
    for (const char* package : {"com.a.app", "com.b.app", "com.c.app", "com.d.app"}) {
        server.servePack(package, pack);
        apps.emplace_back(package, pack.size());
    }
    server.serveConfig(configWith(apps));
    start(server.host());
    ASSERT_TRUE(firstPassDone());
    EXPECT_EQ(manager->Push(), 0) << "no tiles before a scene change gives the manager a strip";
    enterStage();
    ASSERT_NE(manager->Strip(), nullptr);
    EXPECT_FALSE(manager->Strip()->gameObject().activeSelf());
    // Cleared before the push, so events from loading do not mix with those the tiles cause.
    analytics->events.clear();
    ASSERT_EQ(manager->Push(), 4);
    EXPECT_TRUE(manager->Strip()->gameObject().activeInHierarchy());
    EXPECT_EQ(manager->Strip()->childCount, 4);
    // Counts by prefix, because the rest of the event names the package.
    auto shows = [&] {
        return std::count_if(reports().begin(), reports().end(),
                             [](const std::string& e) { return e.starts_with("PushShow pkg="); });
    };
    // The first report comes after five seconds, not at once. Checking at 4.9 and then every 5
    // seconds, at 9.9, 14.9 and so on, puts each check just before the next report is due.
    app->runFor(4.9);
    EXPECT_EQ(shows(), 0);
    for (int n = 1; n <= 4; ++n) {
        app->runFor(5);
        EXPECT_EQ(shows(), n) << "after " << 5 * n << " s";
    }
    // A second show makes no new tiles and queues a report per tile again.
    EXPECT_EQ(manager->Push(), 4);
    EXPECT_EQ(manager->Strip()->ContentList().gameObject().childCount(), 4u);
    // Four tiles at five seconds each need 20 seconds, so the total grows from 4 to 8.
    app->runFor(20.1);
    EXPECT_EQ(shows(), 8);

    engine::GameObject* tile = manager->Strip()->ContentList().gameObject().child(0);
    auto at = testing_support::HeadlessApp::screenCenterOf(*tile);
    ASSERT_TRUE(at);
    app->tap(*at);
    app->step();
    EXPECT_EQ(std::count(reports().begin(), reports().end(), "PushClick pkg=com.a.app"), 1);
    auto opened = app->services().links->opened();
    // One tap must open exactly one store page.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].ends_with("com.a.app")) << opened[0];

    manager->Pull();
    EXPECT_FALSE(manager->Strip()->gameObject().activeSelf());
    // Hiding the strip does not reset the number of tiles it showed.
    EXPECT_EQ(manager->ShowedCount(), 4);
}

// A package id serves both as a file name under PushAsset and as a preference key, so an entry
// whose id does not fit is dropped from the list before either use. Of the five entries only
// com.good.app remains.
TEST_F(PromotionTest, AHostilePackageIdNamesNoFileAndNoPreference) {
    const std::string pack = tinyPack("Tile");
    server.servePack("com.good.app", pack);
    server.serveConfig(configWith(
        {{"../x", 3}, {"Totalcoin", 3}, {"com.good.app", pack.size()}, {"a/b.c", 3}, {"com..app", 3}}));
    // Totalcoin is already the name of a preference. Taken for a package id, its 200 could be
    // overwritten by an install state of 1 or 2.
    prefs["Totalcoin"] = 200;
    start(server.host());
    ASSERT_TRUE(firstPassDone());
    EXPECT_EQ(promoted(), std::vector<std::string>{"com.good.app"});
    EXPECT_EQ(app->engine().prefs().GetInt("Totalcoin"), 200);
    EXPECT_FALSE(app->engine().prefs().HasKey("../x"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "x"));
    // Counts cannot be negative, so a sum of 0 means that none of these names was requested, in
    // plain or in encoded form.
    EXPECT_EQ(server.hits("..%2Fx") + server.hits("../x") + server.hits("Totalcoin"), 0);
    EXPECT_TRUE(manager->HasTile("com.good.app"));
}

TEST(PushAssetPackTest, ReadsWhatItWritesAndRefusesWhatIsNotAPack) {
    const std::string bytes = tinyPack("Tile_Test");
    auto pack = PushAssetPack::Read(bytes);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->tile.value("name", ""), "Tile_Test");
    ASSERT_EQ(pack->images.size(), 1u);
    EXPECT_EQ(pack->images[0].name, "icon.png");
    std::string why;
    // Three kinds of bad input: nothing at all, bytes that are no archive, and a real pack cut off
    // halfway.
    for (const std::string& bad :
         {std::string(), std::string("not a zip"), bytes.substr(0, bytes.size() / 2)}) {
        EXPECT_FALSE(PushAssetPack::Read(bad, &why));
        EXPECT_FALSE(why.empty());
    }
    // Writing checks names as well: an image name that leads out of the pack is refused.
    EXPECT_FALSE(PushAssetPack::Write(nlohmann::json::object(), {{"../icon.png", "x"}}, &why));
}

}  // namespace
