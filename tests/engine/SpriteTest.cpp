// Sprites and sprite sets from resources, and images that show them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSet.h"
#include "tests/engine/UITestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Color;
using engine::DrawKind;
using engine::Image;
using ui_test::expectRectNear;

const Color kRed = Color::rgba8(255, 0, 0), kGreen = Color::rgba8(0, 255, 0);

// Runs each test against an atlas that lives in memory, so sprites resolve by path without
// touching the disk. The image and its frame list share the path "UI/Atlas" and differ in
// extension, and "UI/Atlas#red" names one frame in it.
class SpriteTest : public ui_test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // A 4 x 2 atlas: red on the left half, green on the right.
        engine::Bitmap atlas(4, 2, kRed);
        // Overwrites columns 2 and 3 with green, so a frame cut from the wrong half shows up as a
        // wrong colour.
        for (int y = 0; y < 2; ++y)
            for (int x = 2; x < 4; ++x) atlas.setPixel(x, y, kGreen);
        eng->resources().addMemory("UI/Atlas.png", engine::encodePng(atlas).value());
        // A frame is either a bare [x, y, width, height] array or an object that can add a border.
        // The last two entries are bad on purpose: "short" has two numbers instead of four, and
        // "outside" would reach x = 3 + 4 = 7 in an image 4 pixels wide.
        eng->resources().addMemory("UI/Atlas.json", R"({"frames": {
            "red": [0, 0, 2, 2],
            "green": {"rect": [2, 0, 2, 2], "border": [1, 0, 0, 0]},
            "short": [0, 0],
            "outside": [3, 0, 4, 4]}})");
    }
};

TEST_F(SpriteTest, SetFramesAreFoundByNameAndShared) {
    // The capture has to exist before the set is loaded, because the two bad frames are reported
    // during that load.
    testing_support::LogCapture logs;
    auto set = eng->resources().loadSpriteSet("ui/atlas");
    ASSERT_TRUE(set);
    // Names come back sorted, not in file order. A bad frame is left out without failing the rest
    // of the set.
    EXPECT_EQ(set->frameNames(), (std::vector<std::string>{"green", "red"}));
    EXPECT_TRUE(logs.contains("'short' is malformed"));
    EXPECT_TRUE(logs.contains("'outside' lies outside the image"));

    // The backslash and the capitals differ from "ui/atlas" above, yet both spellings must reach
    // the same loaded set. The pointer comparisons below prove that no second copy is made.
    auto green = eng->resources().loadSprite("UI\\Atlas#green");
    ASSERT_TRUE(green);
    EXPECT_EQ(green, set->frame("green"));
    EXPECT_EQ(green, eng->resources().loadSprite("UI/Atlas#green"));
    // A frame has pixels of its own, cut from the atlas.
    EXPECT_EQ(green->rect, (engine::RectF{0, 0, 2, 2}));
    EXPECT_EQ(green->border, (engine::SpriteBorder{1, 0, 0, 0}));
    // Stops here if the width is wrong, before pixels are read from the bitmap.
    ASSERT_EQ(green->bitmap->width, 2);
    EXPECT_EQ(green->bitmap->pixel(0, 0), kGreen);
    EXPECT_EQ(green->bitmap->pixel(1, 1), kGreen);
    // The frame's left edge is u = 0 in its own bitmap. Measured in the atlas it would be 2 / 4 =
    // 0.5.
    EXPECT_EQ(green->uvAt({0, 1}).x, 0.f);

    // An image naming a frame in its template draws that part of the atlas.
    eng->resources().addMemory("Panels/Icon", R"({"name": "Icon", "rect": {"size": [20, 20]},
        "components": [{"type": "Image", "sprite": "UI/Atlas#red", "color": "#ffffff"}]})");
    eng->Instantiate("Panels/Icon", canvas("Canvas"));
    const auto& commands = draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawKind::Image);
    // The draw command refers to the frame's own bitmap, which is why the source rect starts at 0,
    // 0 and spans 2 x 2.
    EXPECT_EQ(commands[0].bitmap, set->frame("red")->bitmap.ptr());
    expectRectNear(commands[0].src, {0, 0, 2, 2});
}

TEST_F(SpriteTest, MissingOrBrokenSpritesLogOnceAndDrawPlain) {
    eng->resources().addMemory("UI/Broken.png", "not an image");
    eng->resources().addMemory("UI/NoList.png", png(2, 2, kRed));
    struct Case {
        const char* path;
        const char* logged;
    };
    // The cases fail at different stages: no such file, bytes that do not decode, a set without
    // that frame, and an image with no frame list beside it. Each must give null and a message
    // naming the path or frame.
    for (Case c : {Case{"UI/Nope", "missing sprite 'UI/Nope'"}, Case{"UI/Broken", "sprite 'UI/Broken' is not"},
                   Case{"UI/Atlas#nope", "has no frame 'nope'"}, Case{"UI/NoList#a", "no frame list 'UI/NoList.json'"},
                   Case{"", "missing sprite ''"}}) {
        // A fresh capture per case keeps the count below from seeing lines of earlier cases.
        testing_support::LogCapture logs;
        EXPECT_EQ(eng->resources().loadSprite(c.path), nullptr) << c.path;
        EXPECT_TRUE(logs.contains(c.logged)) << c.path;
        // The second request fails as well but must add no further line, which the count of 1
        // checks.
        eng->resources().loadSprite(c.path);
        auto lines = logs.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](auto& l) { return l.find(c.logged) != std::string::npos; }),
                  1)
            << c.path << ": logged once however often it is asked for";
    }

    // An image without its sprite still draws its colour.
    auto* img = image("Missing", canvas("Canvas"), {0, 0}, {50, 50}, kGreen);
    img->setSprite("UI/Nope");
    // Slicing needs a sprite's border, so without a sprite the image falls back to a plain
    // rectangle in its own colour.
    img->type = Image::Type::Sliced;
    img->SetNativeSize();  // nothing to size to
    const auto& commands = draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawKind::Rect);
    EXPECT_EQ(commands[0].color, kGreen);
    EXPECT_EQ(img->rectTransform().size(), (engine::Vec2{50, 50}));
}

TEST_F(SpriteTest, BackgroundLoadsFinishOnALaterFrame) {
    auto request = eng->resources().loadSpriteAsync("UI/Atlas#red");
    auto missing = eng->resources().loadSpriteAsync("UI/Gone");
    // The request is still open straight after the call, even though the data is already in
    // memory.
    EXPECT_FALSE(request->isDone());
    testing_support::LogCapture logs;
    // Gives up after 500 rounds of at least 2 ms, about one second, so a stuck load fails the test
    // instead of hanging it. The sleep leaves time for the background work, and frame() lets the
    // engine deliver the results.
    for (int i = 0; i < 500 && !(request->isDone() && missing->isDone()); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frame();
    }
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->sprite());
    // A background load and a direct load of the same path end in the same shared sprite, whatever
    // the letter case.
    EXPECT_EQ(request->sprite(), eng->resources().loadSprite("ui/atlas#red"));
    EXPECT_EQ(request->sprite()->rect, (engine::RectF{0, 0, 2, 2}));
    // A failed load also counts as done, so code that waits on isDone() does not wait forever. The
    // null sprite tells failure from success.
    ASSERT_TRUE(missing->isDone());
    EXPECT_EQ(missing->sprite(), nullptr);
    EXPECT_TRUE(logs.contains("missing sprite 'UI/Gone'"));
}

TEST_F(SpriteTest, SvgAndJpegDecodeAndASideFileGivesBorderAndScale) {
    eng->resources().addMemory("UI/Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">
        <rect width="8" height="4" fill="#00ff00"/></svg>)");
    auto dot = eng->resources().loadSprite("UI/Dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->size(), (engine::Vec2{8, 4}));
    auto jpeg = engine::encodeJpeg(engine::Bitmap(6, 3, kRed), 90);
    ASSERT_TRUE(jpeg);
    eng->resources().addMemory("UI/Photo.jpg", *jpeg);
    auto photo = eng->resources().loadSprite("UI/Photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->size(), (engine::Vec2{6, 3}));

    eng->resources().addMemory("UI/Panel.png", png(10, 10, Color::white()));
    // The JSON beside the image describes the whole picture here, where the atlas uses the same
    // kind of file to list frames.
    eng->resources().addMemory("UI/Panel.json", R"({"border": [3, 3, 3, 3], "pixelsPerUnit": 50})");
    auto* img = image("Panel", canvas("Canvas"), {0, 0}, {100, 60});
    img->setSprite("UI/Panel");
    ASSERT_TRUE(img->sprite());
    EXPECT_EQ(img->sprite()->border, (engine::SpriteBorder{3, 3, 3, 3}));
    img->type = Image::Type::Sliced;
    const auto& commands = draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawKind::Triangles);
    // Borders of 3 on every side of a 10 x 10 image leave a 4 x 4 centre. That cuts both axes in
    // three, giving 3 x 3 cells with four vertices each, 36 in all.
    EXPECT_EQ(commands[0].vertexCount, 9u * 4u);  // nine cells
    ui_test::expectRectNear(commands[0].dst, screenRect({0, 0}, {100, 60}));

    // The result of 20 is twice the pixel size: 10 * 100 / 50, so halving the pixels per unit from
    // 100 doubles the size.
    img->SetNativeSize();  // 10 pixels at 50 pixels per unit
    EXPECT_EQ(img->rectTransform().size(), (engine::Vec2{20, 20}));
}

TEST_F(SpriteTest, ImageFieldsRoundTripThroughTemplatesAndClones) {
    testing_support::LogCapture logs;
    eng->resources().addMemory("Panels/Gauge", R"({"name": "Gauge", "components": [{"type": "Image",
        "sprite": "UI/Atlas#green", "imageType": "Filled", "fillMethod": "Radial90", "fillOrigin": 2,
        "fillClockwise": false, "fillAmount": 0.3, "preserveAspect": true}]})");
    // Neither value names a known option, so both fields should be reported and the component
    // still created.
    eng->resources().addMemory("Panels/Odd", R"({"name": "Odd", "components": [{"type": "Image",
        "imageType": "Stretched", "fillMethod": 7}]})");
    auto* gauge = eng->Instantiate("Panels/Gauge", nullptr)->GetComponent<Image>();
    // The copy is made from the live object, not from the template, so the same checks cover both
    // parsing and cloning.
    auto* copy = eng->Instantiate(gauge->gameObject(), nullptr)->GetComponent<Image>();
    for (Image* i : {gauge, copy}) {
        EXPECT_EQ(i->sprite(), eng->resources().loadSprite("UI/Atlas#green"));
        EXPECT_EQ(i->type, Image::Type::Filled);
        EXPECT_EQ(i->fillMethod, Image::FillMethod::Radial90);
        EXPECT_EQ(i->fillOrigin, 2);
        EXPECT_FALSE(i->fillClockwise);
        EXPECT_FLOAT_EQ(i->fillAmount, 0.3f);
        EXPECT_TRUE(i->preserveAspect);
    }
    auto* odd = eng->Instantiate("Panels/Odd", nullptr)->GetComponent<Image>();
    // Rejected fields keep their defaults, Simple and Radial360.
    EXPECT_EQ(odd->type, Image::Type::Simple);
    EXPECT_EQ(odd->fillMethod, Image::FillMethod::Radial360);
    EXPECT_TRUE(logs.contains("field 'imageType'"));
    EXPECT_TRUE(logs.contains("field 'fillMethod'"));
}

TEST_F(SpriteTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    eng->resources().addMemory("UI/Wide.png", png(40, 10, Color::white()));
    auto* img = image("Wide", canvas("Canvas"), {0, 0}, {100, 100});
    img->setSprite("UI/Wide");
    img->preserveAspect = true;
    const auto& commands = draw();
    ASSERT_EQ(commands.size(), 1u);
    // The sprite is 4:1, so width is the limit in a square rect: the scale is 100 / 40 = 2.5 and
    // the height 10 * 2.5 = 25, around the same position.
    expectRectNear(commands[0].dst, screenRect({0, 0}, {100, 25}));
}

}  // namespace
