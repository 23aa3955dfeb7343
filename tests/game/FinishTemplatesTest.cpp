// The finish panels the game ships, in both modes and both skins: the name the boards open
// finds the template, every field the panel needs points at an object of it, and every sprite
// it names is there (the generated tree and icons included).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/assets/SkinOverride.h"
#include "engine/ui/SpriteSet.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/jindu.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/finish/suyeM.h"
#include "game/puzzle/finish/theme_finishpanl.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/LogCapture.h"

namespace {

struct Look {
    int mode;  // ShareClass::Theme
    int skin;  // ThemeManager::themeIndex
};

// Runs the checks below once for each look, with a fresh headless app each time.
class FinishTemplates : public ::testing::TestWithParam<Look> {
protected:
    // The app member is built before this body runs, so mode and skin are switched on an engine
    // that already exists, but before the test loads a template.
    FinishTemplates() {
        ShareClass::Theme = GetParam().mode;
        ThemeManager::themeIndex = GetParam().skin;
    }
    // Both are statics shared by the whole test process, so they go back to the theme mode and
    // default skin that other tests start from.
    ~FinishTemplates() override {
        ShareClass::Theme = 1;
        ThemeManager::themeIndex = 0;
    }
    testing_support::HeadlessApp app;
};

// Walks the template's JSON to any depth and adds the sprite names it meets to out, with repeats
// kept.
void collectSprites(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            // A key such as titlebjSpr may hold one name or a list, and a list adds each of its
            // entries. A key called sprite whose value is not a string is searched like any other
            // node.
            if ((key == "sprite" || key.ends_with("Spr") || key.ends_with("Sprite")) && value.is_string())
                out.push_back(value.get<std::string>());
            else if (key.ends_with("Spr") || key.ends_with("Sprite"))
                for (auto& item : value) out.push_back(item.get<std::string>());
            else
                collectSprites(value, out);
        }
    } else if (node.is_array()) {
        // Plain values outside a sprite key end the walk here and add nothing.
        for (auto& item : node) collectSprites(item, out);
    }
}

// Checks both ways: a slot must be set unless its index is in empty, and then it must not be. With
// {6}, slots 0 to 5 need an object and a filled slot 6 fails.
template <class T>
void expectAll(const std::vector<engine::Handle<T>>& list, const char* field, size_t size,
               std::vector<int> empty = {}) {
    // Stops this helper before the loop would index past a list that is too short.
    ASSERT_EQ(list.size(), size) << field;
    for (size_t i = 0; i < size; ++i)
        EXPECT_EQ(bool(list[i]), std::find(empty.begin(), empty.end(), int(i)) == empty.end())
            << field << " " << i;
}

// Fields that both the classic and the theme panel take from finishparent. The handles have
// different types, so each is turned into a bool to fit in one list.
void expectBaseFields(const finishparent& p) {
    for (bool set : {bool(p.Treeimage), bool(p.title), bool(p.titlebj), bool(p.levelCpanl), bool(p.suyeaddP),
                     bool(p.suyenumText), bool(p.BonusP), bool(p.BonusaddP), bool(p.BonusNumtext),
                     bool(p.nextbtn), bool(p.dicBtnObj), bool(p.successlizi), bool(p.successlizi1),
                     bool(p.ribbonParticleRoot), bool(p.Againobj), bool(p.luckBtnObj)})
        EXPECT_TRUE(set);
    EXPECT_EQ(p.titlebjSpr.size(), 2u);
}

TEST_P(FinishTemplates, TheBoardsPanelNameFindsACompletePanel) {
    // Created before anything is loaded, so messages from loading, instantiating and the sprite
    // checks are all caught for the last line.
    testing_support::LogCapture logs;
    const std::string name = ThemeManager::GetThemeString(finishparent::kTemplate);
    auto tpl = PreLoading::instance().gettranForname(name);
    ASSERT_TRUE(tpl) << PreLoading::TemplatePath(name, GetParam().mode);
    engine::GameObject* object = app.engine().Instantiate(*tpl, nullptr);
    ASSERT_NE(object, nullptr);
    // Asking for the base class finds either panel; the branches below then check which of the two
    // it really is.
    auto* panel = object->GetComponent<finishparent>();
    ASSERT_NE(panel, nullptr);
    expectBaseFields(*panel);
    EXPECT_TRUE(object->GetComponentInChildren<suyeM>(true));
    EXPECT_TRUE(object->GetComponentInChildren<jindu>(true));

    if (GetParam().mode == 0) {
        ASSERT_NE(object->GetComponent<finishpanl>(), nullptr);
        EXPECT_TRUE(object->GetComponent<finishpanl>()->rect);
        // The classic panel has no video styles, so a single Next button is enough.
        expectAll(panel->nextBtnObjs, "nextBtnObjs", 1);
        EXPECT_EQ(panel->nextbtn->alpha, 1.f);  // Next reacts at once in the classic look
    } else {
        auto* theme = object->GetComponent<theme_finishpanl>();
        ASSERT_NE(theme, nullptr);
        for (bool set : {bool(theme->zhang), bool(theme->zhuan), bool(theme->chapterProgressText),
                         bool(theme->chapterProgressImage), bool(theme->boxJumpAnimationImage),
                         bool(theme->hideWhenShowBoxJump), bool(theme->boxJumpAnimationCoinRoot),
                         bool(theme->boxJumpAnimationCoinImage), bool(theme->boxJumpAnimationCoinText)})
            EXPECT_TRUE(set);
        EXPECT_EQ(theme->chapterProgressImageSprite.size(), 2u);
        const size_t styles = theme_finishpanl::kStyles;
        // Style 6 is always shown as style 0 and has no buttons of its own.
        expectAll(theme->btnGroupObjs, "btnGroupObjs", styles);
        expectAll(theme->nextBtnObjs, "nextBtnObjs", styles, {6});
        expectAll(theme->videoButton, "videoButton", styles, {6});
        expectAll(theme->videoCoinText, "videoCoinText", styles, {6});
        expectAll(theme->chapterVideoButton, "chapterVideoButton", styles, {6});
        expectAll(theme->progressLine, "progressLine", 2);
        EXPECT_EQ(theme->nextbtn->alpha, 0.f);
        // Stops one short of the end to leave out style 6, whose slot is empty and must not be
        // dereferenced.
        for (size_t s = 0; s + 1 < styles; ++s) {
            engine::GameObject* chapter = theme->chapterVideoButton[s].get();
            EXPECT_TRUE(chapter->find("oldVideo_parent")) << s;
            auto* more = chapter->find(ThemeManager::GetThemeString("TestMutiBtn"));
            ASSERT_TRUE(more) << s;
            EXPECT_TRUE(more->find(ThemeManager::GetThemeString("RewardCoin"))) << s;
        }
    }

    std::string path = PreLoading::TemplatePath(name, GetParam().mode);
    // The path is opened on disk here, and a backslash separates folders only on Windows.
    std::replace(path.begin(), path.end(), '\\', '/');
    std::ifstream file(std::filesystem::path(ORVANTA_ASSETS_DIR) / (path + ".json"));
    // A skin file lists only what it changes: read the sprites of the template it resolves to.
    auto& resources = app.engine().resources();
    // The lambda hands over base templates through the engine's own loader, so inherited sprites
    // are checked along with those the skin changes. A file that cannot be read makes the parse
    // throw and fails the test.
    auto resolved = engine::SkinOverride::resolve(
        nlohmann::json::parse(file), path, [&](std::string_view base) { return resources.loadJson(base); });
    ASSERT_TRUE(resolved);
    std::vector<std::string> sprites;
    collectSprites(*resolved, sprites);
    // Without this, a walk that found nothing would let the loop below pass with no sprite
    // checked.
    EXPECT_FALSE(sprites.empty());
    for (const auto& sprite : sprites) EXPECT_TRUE(app.engine().resources().loadSprite(sprite)) << sprite;
    // front() is evaluated only when the check fails, and then there is at least one line to show.
    EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
}

INSTANTIATE_TEST_SUITE_P(Looks, FinishTemplates,
                         ::testing::Values(Look{0, 0}, Look{0, 1}, Look{1, 0}, Look{1, 1}),
                         [](const auto& info) {
                             // Builds names such as ClassicDefault or ThemeNew, one for each of
                             // the four looks.
                             return std::string(info.param.mode ? "Theme" : "Classic") +
                                    (info.param.skin ? "New" : "Default");
                         });

TEST(FinishSprites, TheTreeHasAPictureForEveryStage) {
    testing_support::HeadlessApp app;
    auto set = app.engine().resources().loadSpriteSet("Sprite/shu");
    ASSERT_TRUE(set);
    // Stages count from 1, and the last one is included. Each stage needs its own frame, found by
    // the name that suye gives it.
    for (int stage = 1; stage <= suye::kStages; ++stage)
        EXPECT_TRUE(set->frame(suye::SpriteName(stage))) << stage;
}

}  // namespace
