/*
 * Checks how panel templates are loaded, cached and dropped as the mode in ShareClass::Theme and
 * the skin in ThemeManager::themeIndex change. The panel files written for the tests carry
 * different root names in each mode, so reading a root name back tells which file a template came
 * from. A cache test starts loads, runs frames until none is under way, then asks what is cached
 * or looks a name up. Mode and skin are static state, so a test sets them before the call that
 * depends on them. The last tests cover the skin switch itself and the tables that turn a load
 * into a scene or panel name.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "tests/game/UiFixture.h"
#include "tests/support/WaitForWork.h"

namespace {

// The arguments of writePanel are the panel, the mode and the root name to store. Pause_New is
// written for mode 1 alone. The mode is reset here because it is static and would otherwise carry
// over from an earlier test.
class TemplateCacheTest : public game_testing::UiFixture {
protected:
    TemplateCacheTest() {
        writePanel("shangc", 0, "shangc");
        writePanel("shangc", 1, "Theme_Shangc");
        writePanel("Pause", 0, "Pause");
        writePanel("Pause", 1, "Theme_Pause");
        writePanel("Pause_New", 1, "Theme_Pause_New");
        ShareClass::Theme = 0;
    }
    PreLoading& cache() { return PreLoading::instance(); }
    // Background loads finish on a later frame.
    void settle() {
        // A failed ASSERT leaves settle only, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_TRUE(testing_support::framesUntilWorkDone(
            *eng, [&] { return cache().LoadsUnderWay() == 0; }, [&] { frame(); }));
    }
    // The lookup falls back to an immediate load when nothing is cached, so a name from here shows
    // what a caller gets, not that the cache held it; IsCached answers that. No template at all
    // gives "(none)".
    std::string rootOf(std::string_view name) {
        auto tpl = cache().gettranForname(name);
        return tpl ? tpl->root.value("name", "") : "(none)";
    }
};

// The mode picks the folder, and mode 1 also puts "theme_" before the name. Paths are built with
// backslashes.
TEST_F(TemplateCacheTest, TemplatePathsFollowTheMode) {
    EXPECT_EQ(PreLoading::TemplatePath("Pause", 0), "templates\\old\\Pause");
    EXPECT_EQ(PreLoading::TemplatePath("Pause_New", 1), "templates\\theme\\theme_Pause_New");
}

TEST_F(TemplateCacheTest, FillsOnceForAModeAndKeepsRunWideNamesUntilRemoved) {
    EXPECT_EQ(cache().gameObject().name(), "PreLoadobj");
    // Added before the fill, so Pause is loaded along with the names init brings itself; shangc is
    // one of those, as the test never asks for it.
    cache().GlobalandTimeAdd("Pause");
    cache().init();
    settle();
    EXPECT_EQ(cache().theme, 0);
    EXPECT_TRUE(cache().IsCached("shangc"));
    EXPECT_TRUE(cache().IsCached("Pause"));

    // A second fill in the same mode does nothing: what is cached stays as it was loaded.
    writePanel("shangc", 0, "shangc changed on disk");
    cache().init();
    settle();
    EXPECT_EQ(rootOf("shangc"), "shangc");

    // Removal takes the template out at once, and the lookup that follows has to read the file.
    cache().GlobalandTimeRemove("Pause");
    EXPECT_FALSE(cache().IsCached("Pause"));
    EXPECT_EQ(rootOf("Pause"), "Pause") << "opened by the immediate load";
    EXPECT_EQ(rootOf("NoSuchPanel"), "(none)");
}

TEST_F(TemplateCacheTest, AModeSwitchEmptiesTheCacheAndScreenNamesAreNotReloaded) {
    cache().ScenePreAdd("Pause");
    settle();
    ASSERT_TRUE(cache().IsCached("Pause"));

    ShareClass::Theme = 1;
    // This call finds the mode changed: it empties the cache and refills it for the new mode, but
    // Pause is not loaded into it. The lookup below gets the theme version by an immediate load.
    cache().ScenePreAdd("Pause");
    settle();
    EXPECT_EQ(cache().theme, 1);
    EXPECT_FALSE(cache().IsCached("Pause"));
    EXPECT_TRUE(cache().IsCached("shangc"));
    EXPECT_EQ(rootOf("Pause"), "Theme_Pause");
    ThemeManager::themeIndex = 1;
    EXPECT_EQ(rootOf(ThemeManager::GetThemeString("Pause")), "Theme_Pause_New");
}

// The old load carries the classic root name. If its late result were stored, the lookup of Pause
// would return "Pause" instead of "Theme_Pause".
TEST_F(TemplateCacheTest, ALoadUnderWayAcrossAModeSwitchStoresNothing) {
    cache().init();
    cache().ScenePreAdd("Pause");  // starts the classic load; it finishes on a later frame
    ShareClass::Theme = 1;
    cache().init();
    // Waits until no load is left, so the abandoned one has had its chance to store something
    // before the checks.
    settle();
    EXPECT_FALSE(cache().IsCached("Pause"));
    EXPECT_EQ(rootOf("Pause"), "Theme_Pause");
    EXPECT_EQ(rootOf("shangc"), "Theme_Shangc");
}

TEST_F(TemplateCacheTest, AReadAheadSkinFileIsResolvedLikeTheImmediateLoad) {
    ShareClass::Theme = 1;
    // A skin file holds no panel of its own: it names a base, and each override finds an object by
    // path and replaces the listed fields. Here only the root's name changes.
    writeAsset("templates/theme/theme_Pause_New.json",
               {{"base", "templates/theme/theme_Pause"},
                {"overrides", {{{"path", "Theme_Pause"}, {"set", {{"name", "Theme_Pause_New"}}}}}}});
    // A skin whose override matches nothing is no template at all, read ahead or not.
    writeAsset("templates/theme/theme_Broken.json",
               {{"base", "templates/theme/theme_Pause"},
                {"overrides", {{{"path", "NoSuchObject"}, {"set", {{"name", "x"}}}}}}});
    cache().ScenePreAdd("Pause_New");
    cache().ScenePreAdd("Broken");
    settle();
    ASSERT_TRUE(cache().IsCached("Pause_New"));
    auto served = cache().gettranForname("Pause_New");
    // Compares the whole JSON tree, so any difference between the background and the immediate
    // route fails, not just a wrong name.
    EXPECT_EQ(served->root, cache().loadpreforName("Pause_New")->root);
    EXPECT_EQ(served->root.value("name", ""), "Theme_Pause_New");
    EXPECT_EQ(served->root["components"][0]["type"], "tanchuang") << "the base's panel, not an empty shell";
    EXPECT_FALSE(cache().IsCached("Broken"));
    EXPECT_EQ(rootOf("Broken"), "(none)");
}

// No fill runs after the switch, so the lookup itself has to notice that the cached templates
// belong to the other mode.
TEST_F(TemplateCacheTest, TheCacheNeverServesTheOtherModeEvenBeforeTheNextFill) {
    cache().init();
    settle();
    ShareClass::Theme = 1;  // switched, and a panel opens before any screen refills the cache
    EXPECT_EQ(rootOf("shangc"), "Theme_Shangc");
}

TEST_F(TemplateCacheTest, SkinSwitchStoresLoadsAndLogs) {
    ThemeManager::Init();
    EXPECT_TRUE(PrefKeys::ThemeIndex_Orvanta2.Exists());
    EXPECT_EQ(ThemeManager::themeIndex, 0);
    EXPECT_EQ(ThemeManager::GetThemeString("Setting"), "Setting");
    ThemeManager::OnThemeChange(1);
    EXPECT_EQ(ThemeManager::GetThemeString("Setting"), "Setting_New");
    EXPECT_EQ(PrefKeys::ThemeIndex_Orvanta2.GetInt(), 1);
    ThemeManager::LogTapThemeButton();
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"ChangeTheme theme=1", "TapThemeButton"}));
    // Stands in for a restart: the static goes back to 0, and Init must bring back the 1 that
    // OnThemeChange stored.
    ThemeManager::themeIndex = 0;
    ThemeManager::Init();
    EXPECT_EQ(ThemeManager::themeIndex, 1);
}

// The first new object serves as the marker. If it already has the state the skin calls for, the
// whole call is skipped.
TEST_F(TemplateCacheTest, SkinObjectsFollowTheSkinAndARepeatedCallChangesNothing) {
    auto make = [&](const char* name, bool active) {
        engine::GameObject* o = eng->createObject(name, canvas);
        o->SetActive(active);
        return engine::Handle<engine::GameObject>(o);
    };
    std::vector<engine::Handle<engine::GameObject>> olds{make("old1", true), make("old2", true)};
    std::vector<engine::Handle<engine::GameObject>> news{make("new1", false), make("new2", false)};

    ThemeManager::themeIndex = 1;
    ThemeManager::ChangeItemStates(olds, news);
    EXPECT_FALSE(olds[0]->activeSelf());
    EXPECT_FALSE(olds[1]->activeSelf());
    EXPECT_TRUE(news[0]->activeSelf());
    EXPECT_TRUE(news[1]->activeSelf());

    // Puts one old object out of step on purpose; a call that did its work again would hide it.
    olds[1]->SetActive(true);  // the first new object is shown already: nothing to do
    ThemeManager::ChangeItemStates(olds, news);
    EXPECT_TRUE(olds[1]->activeSelf());

    ThemeManager::themeIndex = 0;
    ThemeManager::ChangeItemStates(olds, news);
    EXPECT_TRUE(olds[0]->activeSelf());
    EXPECT_FALSE(news[0]->activeSelf());
    // Either list may be empty. Nothing is checked afterwards, only that both calls return.
    ThemeManager::ChangeItemStates(olds, {});
    ThemeManager::ChangeItemStates({}, news);
}

TEST_F(TemplateCacheTest, LoadsTakeTheSkinSuffixWhereTheTablesSay) {
    struct SceneRow {
        SceneLoad load;
        int mode;
        const char* skin0;
        const char* skin1;
    };
    // The suffix belongs to the load, not to the scene: DailySence gets it on an ordinary load but
    // not when coming from the pause panel, and Start2 likewise varies with where the player comes
    // from. StartUpHome also picks its scene by mode.
    const SceneRow scenes[] = {
        {SceneLoad::StartUpHome, 0, "Start", "Start_New"},
        {SceneLoad::StartUpHome, 1, "Start2", "Start2_New"},
        {SceneLoad::Start2AfterLastLevel, 1, "Start2", "Start2"},
        {SceneLoad::Start2Back, 1, "Start2", "Start2_New"},
        {SceneLoad::Start2FromPackList, 1, "Start2", "Start2"},
        {SceneLoad::Guan, 0, "Guan", "Guan"},
        {SceneLoad::Game2Held, 1, "Game2", "Game2_New"},
        {SceneLoad::Game2, 1, "Game2", "Game2"},
        {SceneLoad::DailySence, 1, "DailySence", "DailySence_New"},
        {SceneLoad::DailySenceFromPause, 1, "DailySence", "DailySence"},
        {SceneLoad::DailyGame, 1, "DailyGame", "DailyGame_New"},
        {SceneLoad::Vocabulary, 1, "Vocabulary", "Vocabulary"},
    };
    // Each row is read under both skins, so a load that keeps its plain name with skin 1 is
    // checked as closely as one that changes.
    for (const auto& row : scenes) {
        ShareClass::Theme = row.mode;
        ThemeManager::themeIndex = 0;
        EXPECT_EQ(SkinnedLoads::SceneName(row.load), row.skin0);
        ThemeManager::themeIndex = 1;
        EXPECT_EQ(SkinnedLoads::SceneName(row.load), row.skin1);
    }

    struct PanelRow {
        PanelOpen panel;
        const char* skin1;
        bool popIn;
    };
    const PanelRow panels[] = {
        {PanelOpen::finishpanl, "finishpanl_New", true},
        {PanelOpen::SettingClassic, "Setting", true},
        {PanelOpen::SettingTheme, "Setting_New", true},
        {PanelOpen::Dicyd, "Dicyd", false},
        {PanelOpen::FreePanl, "FreePanl_New", true},
        {PanelOpen::LuckyWheel, "LuckyWheel", false},
        {PanelOpen::quit, "quit", true},
        {PanelOpen::box7, "box7", true},
    };
    ThemeManager::themeIndex = 1;
    for (const auto& row : panels) {
        EXPECT_EQ(SkinnedLoads::PanelName(row.panel), row.skin1);
        EXPECT_EQ(SkinnedLoads::PopsIn(row.panel), row.popIn);
    }
    // This preference swaps the panel behind box7 for another one; under skin 1 that name has no
    // suffix either.
    PrefKeys::dailytype4_7.SetInt(1);
    EXPECT_EQ(SkinnedLoads::PanelName(PanelOpen::box7), "dayslot");
}

}  // namespace
