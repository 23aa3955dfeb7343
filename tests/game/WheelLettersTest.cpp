// The classic wheel's letters, read from the pixels: every key of every level shows its letter,
// also when the board takes its keys back from the pool for the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Canvas.h"
#include "game/core/content/ContentServices.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/board/KeyParent.h"
#include "tests/game/BoardFixture.h"

namespace {

using engine::Vec2;

class WheelLettersTest : public board_testing::BoardTest {
protected:
    WheelLettersTest() {
        app.reset();
        testing_support::HeadlessOptions options;
        options.pixels = true;
        const std::filesystem::path assets = ORVANTA_ASSETS_DIR;
        options.assetRoots = {assets, assets / "generated"};
        app = std::make_unique<testing_support::HeadlessApp>(options);
        ContentServices::Install();
        // Three- and four-letter wheels in turn, so keys go back to the pool and come out again.
        std::vector<board_testing::FixtureLevel> list;
        auto two = board_testing::DefaultLevels();
        for (int i = 0; i < 11; ++i) list.push_back(two[size_t(i % 2)]);
        useLevels(list);
    }

    // Pixels around the key's centre that stand out from the key's own face (its letter).
    int letterPixels(const engine::Bitmap& shot, KeyParent& key) {
        auto* canvas = key.gameObject().GetComponentInParent<engine::Canvas>();
        auto& rect = key.rectTransform();
        auto at = [&](Vec2 local) {
            Vec2 s = canvas->canvasToScreen(rect.localToWorld().apply(local));
            return shot.pixel(int(s.x), int(s.y));
        };
        engine::Rect r = rect.rect();
        Vec2 c = r.center();
        float half = std::min(r.width, r.height) / 2;
        engine::Color face = at(c + Vec2{-0.75f * half, 0});
        int ink = 0;
        for (float y = -0.4f * half; y <= 0.4f * half; y += 2)
            for (float x = -0.4f * half; x <= 0.4f * half; x += 2) {
                engine::Color p = at(c + Vec2{x, y});
                float d = std::max({std::abs(p.r - face.r), std::abs(p.g - face.g), std::abs(p.b - face.b)});
                if (d > 0.25f) ++ink;
            }
        return ink;
    }
};

TEST_F(WheelLettersTest, ClassicKeysShowTheirLettersAfterNextForTenLevels) {
    // Opened with long frames: every frame is drawn in full.
    ShareClass::guan = 0;
    ShareClass::Theme = 0;
    app->engine().scenes().LoadScene("Game");
    app->step(2);
    app->runFor(1.0, 0.25);
    for (int level = 0; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        ASSERT_EQ(ShareClass::guan, level);
        app->runFor(1.0, 0.25);  // long frames: each one is drawn in full
        auto shot = app->engine().renderer().readBack();
        ASSERT_TRUE(shot);
        // For review: the board as drawn, in the build folder.
        if (level < 2) {
            std::filesystem::create_directories(ORVANTA_REVIEW_DIR);
            engine::savePng(*shot, std::filesystem::path(ORVANTA_REVIEW_DIR) /
                                       ("wheel-letters-level" + std::to_string(level + 1) + ".png"));
        }
        ASSERT_FALSE(board().keylist.empty());
        for (KeyParent* key : board().keylist)
            EXPECT_GT(letterPixels(*shot, *key), 20) << "key " << key->tvalue() << " shows no letter";
        // What the level-complete panel's Next does.
        ++ShareClass::guan;
        if (level < 10) board().sucClear();
    }
}

}  // namespace
