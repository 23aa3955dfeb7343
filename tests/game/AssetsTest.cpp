// Every scene and template the game ships must build without a complaint: no unknown
// component, no field of the wrong type, no reference that resolves to nothing (paths start at
// the root of the built tree, also inside a scene's templates), no malformed file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/assets/SkinOverride.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> jsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Assets, EveryShippedSceneBuildsCleanly) {
    fs::path scenes = fs::path(ORVANTA_ASSETS_DIR) / "scenes";
    auto files = jsonFilesUnder(scenes);
    ASSERT_FALSE(files.empty());
    for (auto& file : files) {
        std::string name = fs::relative(file, scenes).replace_extension().generic_string();
        SCOPED_TRACE(name);
        testing_support::HeadlessApp app;
        testing_support::LogCapture logs;
        app.engine().scenes().LoadScene(name);
        app.step();
        EXPECT_EQ(app.engine().scenes().activeSceneName(), name);
        EXPECT_FALSE(app.engine().scenes().activeScene()->roots().empty());
        for (auto& line : logs.lines()) EXPECT_EQ(line.find("Template"), std::string::npos) << line;
        EXPECT_FALSE(logs.contains("malformed")) << name;
    }
}

TEST(Assets, EveryShippedTemplateBuildsCleanly) {
    fs::path root = fs::path(ORVANTA_ASSETS_DIR) / "templates";
    for (auto& file : jsonFilesUnder(root)) {
        std::string path = "templates/" + fs::relative(file, root).replace_extension().generic_string();
        SCOPED_TRACE(path);
        testing_support::HeadlessApp app;
        testing_support::LogCapture logs;
        auto* object = app.engine().Instantiate(path, nullptr);
        ASSERT_NE(object, nullptr);
        // Debug lines are a look saying it adds nothing; anything above is a fault.
        EXPECT_EQ(logs.count(""), 0u) << logs.lines().front();
    }
}

// The skins are stored as their base plus what they change: every change must still find its
// object and still change something, or the skin has quietly drifted from its base.
TEST(Assets, EverySkinFileChangesItsBaseWithEveryOverride) {
    testing_support::HeadlessApp app;
    auto& res = app.engine().resources();
    auto loader = [&](std::string_view path) { return res.loadJson(path); };
    fs::path root(ORVANTA_ASSETS_DIR);
    int skins = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (auto& file : jsonFilesUnder(root / folder)) {
            std::string path = fs::relative(file, root).replace_extension().generic_string();
            auto doc = res.loadJson(path);
            ASSERT_TRUE(doc) << path;
            if (!engine::SkinOverride::isSkinFile(*doc)) continue;
            SCOPED_TRACE(path);
            ++skins;
            testing_support::LogCapture logs;
            auto resolved = engine::SkinOverride::resolve(*doc, path, loader);
            ASSERT_TRUE(resolved) << (logs.lines().empty() ? "" : logs.lines().front());
            auto base =
                engine::SkinOverride::resolve(*res.loadJson((*doc)["base"].get<std::string>()), path, loader);
            ASSERT_TRUE(base);
            EXPECT_NE(*resolved, *base);
            auto& overrides = (*doc)["overrides"];
            for (size_t i = 0; i < overrides.size(); ++i) {
                auto without = *doc;
                without["overrides"].erase(i);
                auto other = engine::SkinOverride::resolve(without, path, loader);
                EXPECT_TRUE(!other || *other != *resolved) << "override " << i << " changes nothing";
            }
        }
    }
    EXPECT_GT(skins, 0);
}

}  // namespace
