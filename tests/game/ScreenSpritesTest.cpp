// The home screens and the pack and level lists with the shipped assets: every sprite they load
// by name is there, and every language's Play button shows its own picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/content/ContentServices.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "tests/game/HomeFixture.h"
#include "tests/support/LogCapture.h"

namespace home_testing {
namespace {

using quelt::model::LevelManager;

constexpr int kLevels = 24;
constexpr int kNewest = 12;  // in the third pack: two packs done, the rest locked

// Replaces the base fixture's app with one that reads the shipped assets, then gives it enough
// levels for three packs and a player part-way through them.
class ScreenSpritesTest : public HomeTest {
protected:
    ScreenSpritesTest() {
        // The old app must be gone before the next is built: assigning straight from make_unique
        // would construct the second app while the first is still alive.
        app.reset();
        testing_support::HeadlessOptions options;
        const std::filesystem::path assets = ORVANTA_ASSETS_DIR;
        options.assetRoots = {assets, assets / "generated"};
        app = std::make_unique<testing_support::HeadlessApp>(options);
        // Installed again once the new app exists, and before the levels, progress and language
        // below are set.
        ContentServices::Install();
        std::vector<board_testing::FixtureLevel> many;
        // Whole copies of the default set are added until there are at least kLevels, so the list
        // can end up a little longer than 24 but not shorter.
        while (many.size() < size_t(kLevels))
            for (auto& level : board_testing::DefaultLevels()) many.push_back(level);
        useLevels(many);
        LevelManager::SetLatestLevel(kNewest);
        ShareClass::languageNow(0);
    }
    // The language and the sprite tables are static and outlive the fixture, so they are put back
    // for the next test. The field is written directly, without going through languageNow(), whose
    // change event would call handlers during teardown.
    ~ScreenSpritesTest() override {
        ShareClass::languenow = 0;
        MySprite::Reset();
    }
    // Gives null for a missing button, a button without an image and an image without a sprite
    // alike, so the caller's one assertion covers all three.
    engine::SpritePtr playPicture() {
        engine::GameObject* button = object("Canvas/PlayBtn");
        if (!button || !button->GetComponent<engine::Image>()) return nullptr;
        return button->GetComponent<engine::Image>()->sprite();
    }
};

// The sprites the images under `object` show.
void collectSprites(const engine::GameObject& object, std::set<std::string>& out) {
    // An object without an image or sprite adds nothing, but its children are still visited.
    // Nothing here asks whether an object is active, so sprites on hidden ones count as well.
    if (auto* image = object.GetComponent<engine::Image>(); image && image->sprite())
        out.insert(image->sprite()->name);
    for (size_t i = 0; i < object.childCount(); ++i) collectSprites(*object.child(i), out);
}

// Returns the absent names in the order wanted. Comparing that list with an empty one makes a
// failure print exactly which sprites are missing.
std::vector<std::string> missingFrom(const std::set<std::string>& shown, const std::vector<std::string>& wanted) {
    std::vector<std::string> missing;
    for (const auto& name : wanted)
        if (!shown.contains(name)) missing.push_back(name);
    return missing;
}

// The log lines about sprites, when any above debug level complains about one.
std::vector<std::string> spriteComplaints(const testing_support::LogCapture& logs) {
    std::vector<std::string> out;
    // The counts decide whether there is a complaint at all. Once there is, every captured line
    // with either spelling is returned, so the failure shows what was logged around it.
    if (logs.count("sprite") + logs.count("Sprite") == 0) return out;
    for (const auto& line : logs.lines())
        if (line.find("sprite") != std::string::npos || line.find("Sprite") != std::string::npos)
            out.push_back(line);
    return out;
}

// Opens the home and both lists for each mode and skin, twelve screens in all, and checks both the
// log and the sprites on show. The log finds a failed load of a sprite not named here; the names
// find a picture that was silently left out.
TEST_F(ScreenSpritesTest, EveryHomeAndListFindsTheSpritesItLoads) {
    struct Screen {
        std::string scene;
        std::vector<std::string> shows;  // among others
    };
    const std::vector<std::string> themeHome{"Sprite/theme_shou#leaf", "Sprite/theme_shou#coin"};
    std::vector<std::string> circles;
    for (int n = 1; n <= 10; ++n) circles.push_back("Sprite/yuan#g" + std::to_string(n));
    const Screen themeLists[] = {
        {"Page2",
         {"Sprite/theme_page#ztai", "Sprite/theme_page#guank", "Sprite/theme_page#sheng",
          "Sprite/0#game-pagefinish-0"}},
        {"Guan2",
         {"Sprite/theme_page#gl_later", "Sprite/theme_page#gl_current", "Sprite/theme_page#gl_passed",
          "Sprite/0#game-guanFinish-0"}},
    };
    const Screen classicLists[] = {
        {"Page",
         {"Sprite/Slect#gqtp1", "Sprite/Slect#gqtp74", "Sprite/Slect#k", "Sprite/Slect#gou", "Sprite/Slect#szx"}},
        {"Guan", circles},
    };
    struct Mode {
        int mode, skin;
        Screen home;
        // Points at the first of exactly two screens; the loop below reads lists[0] and lists[1],
        // so each array needs both.
        const Screen* lists;
    };
    const Mode modes[] = {
        {1, 0, {"Start2", themeHome}, themeLists},
        {1, 1, {"Start2_New", themeHome}, themeLists},
        {0, 0, {"Start", {}}, classicLists},
        {0, 1, {"Start_New", {}}, classicLists},
    };
    // Packs count from 0, so 2 is the third pack. If the pack sizes changed, the lists might no
    // longer show finished, current and locked entries together, and the names expected above
    // would not apply.
    ASSERT_EQ(ReadChapter::PackOf(kNewest, 0), 2);
    for (const Mode& m : modes)
        for (const Screen& screen : {m.home, m.lists[0], m.lists[1]}) {
            SCOPED_TRACE(screen.scene + " in skin " + std::to_string(m.skin));
            player(m.mode, m.skin);
            // Made anew for each screen, after the player is set and before the scene opens, so
            // that it holds the lines of this one load.
            testing_support::LogCapture logs;
            openScene(screen.scene);
            ASSERT_EQ(scene(), screen.scene);
            std::set<std::string> shown;
            collectSprites(*app->find("Canvas"), shown);
            EXPECT_EQ(spriteComplaints(logs), std::vector<std::string>{});
            EXPECT_EQ(missingFrom(shown, screen.shows), std::vector<std::string>{});
        }
}

// Switches the language while the home stays open, so the button has to change its picture in
// place and not only when the scene loads.
TEST_F(ScreenSpritesTest, EveryLanguagesPlayButtonShowsItsOwnPicture) {
    for (int skin : {0, 1}) {
        player(1, skin);
        openScene(skin == 0 ? "Start2" : "Start2_New");
        for (int lang = 0; lang < quelt::model::kLanguageCount; ++lang) {
            SCOPED_TRACE(lang);
            testing_support::LogCapture logs;
            ShareClass::languageNow(lang);
            // One frame for the button to take up the new language before its picture is read.
            app->step();
            engine::SpritePtr picture = playPicture();
            ASSERT_TRUE(picture);
            // Language 3, for example, expects the frame "shouye-play3-0" and so the sprite
            // "Sprite/3#shouye-play3-0".
            const std::string frame = "shouye-play" + std::to_string(lang) + "-0";
            EXPECT_EQ(picture->name, "Sprite/" + std::to_string(lang) + "#" + frame);
            EXPECT_EQ(picture->size(), (engine::Vec2{560, 200}));  // the button's own size
            EXPECT_FALSE(logs.contains("no language sprite"));
        }
        ShareClass::languageNow(0);
    }
}

// The home buttons' words are UI texts: each language shows its own.
TEST_F(ScreenSpritesTest, TheHomeButtonsSpeakEveryLanguage) {
    struct Home {
        int mode;
        const char* scene;
        std::vector<std::pair<const char*, const char*>> labels;  // object, text key
    };
    const Home homes[] = {
        {1, "Start2",
         {{"Canvas/DailyBtn/Label", "Daily"},
          {"Canvas/VocabularyBtn/Label", "Words"},
          {"Canvas/RightIcons/MiniGameBtn/Label", "Games"},
          {"Canvas/SettingBtn/Label", "Settings"}}},
        {0, "Start", {{"Canvas/SettingBtn/Label", "Settings"}}},
    };
    for (const Home& home : homes) {
        SCOPED_TRACE(home.scene);
        player(home.mode, 0);
        openScene(home.scene);
        for (int lang = 0; lang < quelt::model::kLanguageCount; ++lang) {
            SCOPED_TRACE(lang);
            testing_support::LogCapture logs;
            ShareClass::languageNow(lang);
            app->step();
            for (const auto& [path, key] : home.labels) {
                engine::GameObject* label = object(path);
                ASSERT_NE(label, nullptr) << path;
                // The expected word comes from the same language table the label uses, with a
                // fallback that marks an absent key. The check for "(missing)" below keeps a label
                // that shows the fallback too from passing.
                const std::string expected =
                    Language::LanguageService::Instance().GetFromFile("Language", key, "(missing)");
                EXPECT_EQ(label->GetComponent<engine::Text>()->text, expected) << path;
                EXPECT_NE(expected, "(missing)");
            }
            EXPECT_FALSE(logs.contains("Localization Key Not Found"));
        }
        // Spot checks that they are translated, not copied.
        ShareClass::languageNow(1);  // German
        app->step();
        // The loop above compares the labels with the table itself and would pass if German held
        // the English words. A word written out here does not depend on the table.
        EXPECT_EQ(object("Canvas/SettingBtn/Label")->GetComponent<engine::Text>()->text, "Einstellungen");
        ShareClass::languageNow(0);
    }
}

}  // namespace
}  // namespace home_testing
