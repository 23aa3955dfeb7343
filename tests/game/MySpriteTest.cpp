/*
 * Runs the sprite classes against small assets made on the spot: a test paints a bitmap, writes it
 * as PNG with a JSON frame list into a ContentFixture, loads it and looks the sprites up by letter
 * or name. The files must be written before the load that reads them. The sprite maps, the box
 * frame list and the held sheets are static, so some tests empty them first or wait for a scene to
 * change them. Log messages count as results too, and a LogCapture has to exist before the call
 * whose message it checks. The last test needs no fixture and measures drawn pixels directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/font/FontLibrary.h"
#include "engine/render/Bitmap.h"
#include "game/core/content/BoxSprite.h"
#include "game/core/content/KeyLetterArt.h"
#include "tests/game/LoneThaiMarks.h"
#include "game/core/content/MySprite.h"
#include "game/core/content/SpriteSetAsset.h"
#include "game/core/state/ShareClass.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using quelt::model::SpriteSetAsset;
using testing_support::ContentFixture;

// A sprite set of 8x8 frames in one row, named as given.
void WriteSet(ContentFixture& fixture, const std::string& path, const std::vector<std::string>& frames) {
    engine::Bitmap image(int(8 * frames.size()), 8, engine::Color::white());
    nlohmann::json list{{"frames", nlohmann::json::object()}};
    // Each rectangle is x, y, width, height. With two frames the image is 16x8 and the second
    // frame is [8, 0, 8, 8].
    for (size_t i = 0; i < frames.size(); ++i) list["frames"][frames[i]] = {int(8 * i), 0, 8, 8};
    fixture.WriteAsset(path + ".png", *engine::encodePng(image));
    fixture.WriteAsset(path + ".json", list.dump());
}

TEST(SpriteSetAsset, TheKeyMapHasEveryLetterAtItsNumber) {
    const auto& letters = SpriteSetAsset::KeyLetters();
    // A fatal check, because the cases below index up to 256, the last valid position in a map of
    // 257.
    ASSERT_EQ(letters.size(), 257u);
    struct Case {
        size_t n;
        const char* letter;
    };
    const Case cases[] = {{0, "A"},  {25, "Z"},  {27, "Á"},  {54, "ß"}, {56, "Ć"},   {76, "ẞ"},
                          {77, "Б"}, {108, "Ё"}, {109, "ก"}, {181, "๎"}, {182, "あ"}, {256, "ん"}};
    for (const auto& c : cases) EXPECT_EQ(letters[c.n], c.letter) << c.n;
}

TEST(SpriteSetAsset, KeySetsAreKeyedByLetterOtherSetsByName) {
    auto sprite = [](const char* name) {
        return engine::Sprite::whole(name, std::make_shared<engine::Bitmap>(1, 1));
    };
    // Two of these four can be keyed: 0 becomes "A" and 27 becomes "Á". The x is no number and 999
    // lies past the 257 letters, so both are dropped and the load goes on.
    SpriteSetAsset keys({{"name_for_key_0", sprite("a")},
                         {"name_for_key_27", sprite("b")},
                         {"name_for_key_x", sprite("c")},
                         {"name_for_key_999", sprite("d")}});
    testing_support::LogCapture log;
    keys.Init();
    ASSERT_EQ(keys.nameSpriteDir().size(), 2u);
    EXPECT_EQ(keys.nameSpriteDir().at("Á")->name, "b");
    EXPECT_TRUE(log.contains("name_for_key_x"));
    // With "coin" beside it, name_for_key_0 keeps its own name instead of turning into "A", so the
    // keying is not decided frame by frame.
    SpriteSetAsset plain({{"coin", sprite("a")}, {"name_for_key_0", sprite("b")}});
    plain.Init();
    EXPECT_EQ(plain.nameSpriteDir().count("coin"), 1u);
    EXPECT_EQ(plain.nameSpriteDir().count("name_for_key_0"), 1u);
}

TEST(MySprite, FillsItsThreeMapsFromTheSets) {
    ContentFixture fixture;
    WriteSet(fixture, "Sprite/key", {"name_for_key_0", "name_for_key_1"});
    WriteSet(fixture, "Sprite/Start", {"logo", "play"});
    WriteSet(fixture, "Sprite/3", {"Game-bonus-3"});
    MySprite::initScenSprite("key");
    MySprite::initScenSprite("Start");
    // Setting the language is what loads Sprite/3; no initScenSprite call is made for it.
    ShareClass::languageNow(3);
    EXPECT_NE(MySprite::GetKeySprite("B"), nullptr);
    EXPECT_NE(MySprite::GetScenSprite("play"), nullptr);
    EXPECT_NE(MySprite::GetLanguesprite("Game-bonus-3"), nullptr);
    // The key set must go to its own map and not leak into the scene sprites.
    EXPECT_EQ(MySprite::ScenSpritedir.count("name_for_key_0"), 0u);
    ShareClass::scen("Guan2");  // a new screen empties the scene sprites
    EXPECT_TRUE(MySprite::ScenSpritedir.empty());
    // No Sprite/0 was written, so the switch has to drop the sprites of language 3 rather than
    // keep them.
    ShareClass::languageNow(0);
    EXPECT_TRUE(MySprite::LangueSpritedir.empty());  // no set for English here
}

TEST(MySprite, TheKeyLettersAreCutOnAWorkerOnceTheNextSceneIsUpAndTheSheetLetGo) {
    ContentFixture fixture;
    // Drops sheets left by earlier tests, so that the zero counts below speak for this test alone.
    engine::LazyBitmap::releaseSheets(std::chrono::seconds(0));
    // Two letters: A red, B blue.
    engine::Bitmap image(16, 8, engine::Color::rgba8(255, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x) image.setPixel(x, y, engine::Color::rgba8(0, 0, 255));
    fixture.WriteAsset("Sprite/key.png", *engine::encodePng(image));
    fixture.WriteAsset("Sprite/key.json",
                       R"({"frames": {"name_for_key_0": [0, 0, 8, 8], "name_for_key_1": [8, 0, 8, 8]}})");
    fixture.WriteAsset("scenes/Next.json", R"({"objects": []})");
    MySprite::initScenSprite("key");
    // Two frames give a background decode the chance to start too early, which the next check
    // would catch.
    fixture.Frame();
    fixture.Frame();
    EXPECT_EQ(fixture.engine().resources().BackgroundDecodes(), 0u);  // not while the loading scene runs
    EXPECT_EQ(engine::LazyBitmap::sheetsHeld(), 0u);
    fixture.engine().scenes().LoadScene("Next");
    // Both conditions are needed: the decode count is already zero before the scene changes, so
    // alone it would end the wait at once.
    ASSERT_TRUE(fixture.RunUntil([&] {
        return fixture.engine().scenes().activeSceneName() == "Next" &&
               fixture.engine().resources().BackgroundDecodes() == 0;
    }));
    // The sheet is let go; each letter decodes from bytes of its own, without it.
    engine::LazyBitmap::releaseSheets(std::chrono::seconds(0));
    EXPECT_EQ(engine::LazyBitmap::sheetsHeld(), 0u);
    const struct {
        const char* letter;
        engine::Color colour;
    } letters[] = {{"A", engine::Color::rgba8(255, 0, 0)}, {"B", engine::Color::rgba8(0, 0, 255)}};
    for (const auto& l : letters) {
        SCOPED_TRACE(l.letter);
        const engine::SpritePtr sprite = MySprite::GetKeySprite(l.letter);
        ASSERT_TRUE(sprite);
        // Asked before the pixels are read: the letter is still undecoded, so the decode below
        // happens after the sheet was released.
        EXPECT_FALSE(sprite->bitmap.decoded());
        ASSERT_TRUE(sprite->bitmap);
        EXPECT_EQ(sprite->bitmap->width, 8);
        // Opposite corners must both have the letter's colour; a cut shifted sideways into the
        // other letter would fail at one of them.
        EXPECT_EQ(sprite->bitmap->pixel(0, 0), l.colour);
        EXPECT_EQ(sprite->bitmap->pixel(7, 7), l.colour);
        // Still zero after the decode, so reading the letter did not bring the sheet back.
        EXPECT_EQ(engine::LazyBitmap::sheetsHeld(), 0u);
    }
}

TEST(MySprite, ASpriteAddedTwiceKeepsTheLaterOne) {
    ContentFixture fixture;
    WriteSet(fixture, "Sprite/first", {"shared"});
    WriteSet(fixture, "Sprite/second", {"shared"});
    testing_support::LogCapture log;
    MySprite::initScenSprite("first");
    auto first = MySprite::GetScenSprite("shared");
    MySprite::initScenSprite("second");
    EXPECT_NE(MySprite::GetScenSprite("shared"), first);
    // Replacing a sprite of the same name is accepted behaviour and must not be logged as an
    // error.
    EXPECT_FALSE(log.contains("error"));
}

TEST(MySprite, ALetterMissingFromTheSetIsDrawnWithTheFont) {
    ContentFixture fixture;
    WriteSet(fixture, "Sprite/key", {"name_for_key_0"});
    MySprite::initScenSprite("key");
    auto drawn = MySprite::GetKeySprite("Ж");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->size().x, float(quelt::model::KeyLetterArt::kCell));
    // The size check alone would pass for a fully transparent bitmap, so this looks for one
    // clearly opaque pixel. The flag stands in both loop conditions and ends both at the first
    // hit.
    bool inked = false;
    for (int y = 0; y < drawn->bitmap->height && !inked; ++y)
        for (int x = 0; x < drawn->bitmap->width && !inked; ++x) inked = drawn->bitmap->pixel(x, y).a > 0.5f;
    EXPECT_TRUE(inked);
    EXPECT_EQ(MySprite::GetKeySprite("Ж"), drawn);  // drawn once
}

TEST(MySprite, MissingSpritesAndSetsAreLoggedAndNull) {
    ContentFixture fixture;
    testing_support::LogCapture log;
    MySprite::initScenSprite("nowhere");
    EXPECT_TRUE(log.contains("Sprite/nowhere is missing"));
    EXPECT_EQ(MySprite::GetScenSprite("nothing"), nullptr);
    EXPECT_EQ(MySprite::GetLanguesprite("nothing"), nullptr);
    EXPECT_TRUE(log.contains("no scene sprite 'nothing'"));
}

TEST(BoxSprite, LoadsTheFiftyFramesInOrder) {
    ContentFixture fixture;
    // The width encodes the index: frame 0 is 1 pixel wide and frame 49 is 50, so a frame loaded
    // out of place shows in its size.
    for (int i = 0; i < BoxSprite::kFrames; ++i)
        fixture.WriteAsset(BoxSprite::FramePath(i) + ".png", *engine::encodePng(engine::Bitmap(i + 1, 2)));
    EXPECT_EQ(BoxSprite::FramePath(7), "quelt/box_animation_images/c_00007");
    // The list is static and outlives the test, hence the clearing here and again at the end.
    BoxSprite::boxJumpSpriteList.clear();
    // The loader runs as a task, so frames must be run until its handle stops before the list is
    // read.
    auto handle = fixture.tasks().start({}, BoxSprite::LoadBoxSprite());
    ASSERT_TRUE(fixture.RunUntil([&] { return !handle.running(); }));
    ASSERT_EQ(BoxSprite::boxJumpSpriteList.size(), 50u);
    EXPECT_EQ(BoxSprite::boxJumpSpriteList[0]->size().x, 1.f);
    EXPECT_EQ(BoxSprite::boxJumpSpriteList[49]->size().x, 50.f);
    BoxSprite::boxJumpSpriteList.clear();
}

}  // namespace

// A Thai vowel mark alone sits where the font puts it on its dotted circle, and the circle is in
// the middle of the key (not the circle and mark together, which pushed the circle aside).
TEST(KeyLetterArt, ALoneMarksDottedCircleIsCentred) {
    engine::FontLibrary fonts;
    const int cell = quelt::model::KeyLetterArt::kCell;
    // Starts as an empty box: left and top lie beyond the bitmap and right and bottom are -1, so
    // the first inked pixel sets all four. If nothing is drawn, right stays -1.
    struct Ink {
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    };
    auto inkOf = [](const engine::Bitmap& b) {
        Ink ink;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (b.pixel(x, y).a > 0.3f) {
                    ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                }
        return ink;
    };
    // The circle is drawn alone at the key's pixel size, so its measured width and height can be
    // used to find it inside a key.
    auto circle =
        fonts.renderText("\u25CC", quelt::model::KeyLetterArt::kPixelSize, engine::Color::white(), true);
    ASSERT_TRUE(circle);
    const Ink c = inkOf(*circle);
    // Both edges are inclusive, hence the +1: ink from 10 to 19 is 10 pixels wide.
    const int w = c.right - c.left + 1, h = c.bottom - c.top + 1;
    for (const game_testing::LoneMark& m : game_testing::kLoneThaiMarks) {
        SCOPED_TRACE(m.mark);
        const Ink ink = inkOf(quelt::model::KeyLetterArt::Draw(fonts, m.mark));
        ASSERT_GE(ink.right, 0);
        // The circle is the lowest ink under a mark above it, the highest over one below.
        const float circleTop = m.above ? float(ink.bottom - h + 1) : float(ink.top);
        // For a mark above with ink.bottom 40 and h 20, the circle's top is 21 and its middle 31,
        // which must lie within 3 pixels of half the cell.
        EXPECT_NEAR(circleTop + h / 2.f, cell / 2.f, 3.f);
        // The leftmost ink is taken as the circle's left edge, which assumes that the mark does
        // not stick out past it on that side.
        EXPECT_NEAR(ink.left + w / 2.f, cell / 2.f, 3.f);
    }
}
