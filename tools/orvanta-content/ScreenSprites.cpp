/*
 * Draws the pictures of the home, pack list and level list screens from shapes and text and groups
 * them into named sets. A Shape works as a function of x and y that is negative inside, so
 * std::max of two shapes keeps their overlap; the drawing functions paint such shapes in layers,
 * later ones on top. AddLanguageFrames adds the one picture that depends on a language, while
 * SceneSets assembles the language-neutral sets and Write saves them one by one.
 */
#include "tools/orvanta-content/ScreenSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/text/Format.h"
#include "game/core/state/LevelLanguage.h"
#include "tools/orvanta-content/FinishSprites.h"
#include "tools/orvanta-content/PraiseSprites.h"
#include "tools/orvanta-content/ShapeDrawing.h"

namespace content {
namespace {
using engine::Bitmap;
using engine::Color;

// The two strokes share the point (0.42, 0.72) of the size, so they join without a gap. At size 90
// the mark runs from about (20, 47) down to (38, 65) and up to (72, 27).
Shape Tick(float size, float width) {
    return Union(Segment(size * 0.22f, size * 0.52f, size * 0.42f, size * 0.72f, width),
                 Segment(size * 0.42f, size * 0.72f, size * 0.8f, size * 0.3f, width));
}

// The home's Play button with the language's word for it, shrunk to fit when it is long.
Bitmap PlayButton(engine::FontLibrary& fonts, const std::string& text) {
    // `room` is what the label may take: 560, less 112 for the side margins, 56 for the arrow and
    // 24 for the gap, leaves 368.
    const int width = 560, height = 200, arrow = 56, gap = 24, room = width - 2 * 56 - arrow - gap;
    Bitmap image(width, height);
    Paint(image, RoundRect(0, 8, width, height - 8, (height - 8) / 2.f), Color::rgba8(0x24, 0x7f, 0x50));
    Paint(image, RoundRect(0, 0, width, height - 14, (height - 14) / 2.f), Color::rgba8(0x3b, 0xb2, 0x73));
    Paint(image, RoundRect(28, 12, width - 56, 50, 25), Color::white().withAlpha(0.18f));
    // One proportional step gets close: a text 460 wide at 84 goes to 84 * 368 / 460 = 67. Text
    // width need not scale exactly with size, so the loop then steps down until it fits. At 12 it
    // stops, even if the text is still too wide.
    int size = 84;
    if (int wide = fonts.measureText(text, size, true).width; wide > room)
        size = std::max(12, size * room / wide);
    while (size > 12 && fonts.measureText(text, size, true).width > room) --size;
    engine::BitmapPtr label = fonts.renderText(text, size, Color::white(), true);
    // Arrow, gap and label are centred as one group. A label of the full 368 gives left = (560 -
    // 448) / 2 = 56, the margin `room` was worked out with. The middle is that of the upper face,
    // 186 high, not of the whole image.
    const int left = (width - (arrow + gap + label->width)) / 2, middle = (height - 14) / 2;
    Paint(image, PlayArrow(left + arrow / 2.f, float(middle), arrow), Color::white());
    Stamp(image, *label, left + arrow + gap, middle - label->height / 2);
    return image;
}

// A small landscape per pack: sky, sun and two hills, each pack in its own colours.
Bitmap PackPicture(int pack) {
    const int side = 140;
    const float hue = std::fmod(pack * 0.381966f, 1.f);  // the golden angle keeps neighbours apart
    Bitmap image(side, side);
    Paint(image, RoundRect(0, 0, side, side, 22), Hsv(hue, 0.35f, 0.95f));
    const float sunX = 30 + float(pack * 37 % 80);
    Paint(image, Disc(sunX, 42, 16), Color::rgba8(0xff, 0xe0, 0x6a));
    // The hill discs reach past the picture, so each is cut to the rounded frame. The returned
    // function captures copies because it is used after `hill` and `frame` are gone.
    auto clipped = [&](Shape hill) {
        Shape frame = RoundRect(0, 0, side, side, 22);
        return [=](float x, float y) { return std::max(hill(x, y), frame(x, y)); };
    };
    const float backX = float(pack * 53 % 90), frontX = 140 - float(pack * 29 % 90);
    Paint(image, clipped(Disc(backX, 175, 80)), Hsv(std::fmod(hue + 0.3f, 1.f), 0.55f, 0.7f));
    Paint(image, clipped(Disc(frontX, 190, 85)), Hsv(std::fmod(hue + 0.35f, 1.f), 0.6f, 0.55f));
    return image;
}

// A level circle: a coloured disc under a light rim and a gloss.
Bitmap LevelCircle(int n) {
    const int side = 150;
    const float c = side / 2.f;
    Bitmap image(side, side);
    Paint(image, Disc(c, c, 72), Color::white());
    Paint(image, Disc(c, c, 64), Hsv(float(n) / 10.f, 0.65f, 0.88f));
    Paint(image, Outline(Disc(c, c - 6, 46), 6), Color::white().withAlpha(0.25f));
    return image;
}

// The current pack card's highlight: a bright rim over a faint fill.
Bitmap CardFrame() {
    const int width = 880, height = 170;
    Bitmap image(width, height);
    Paint(image, RoundRect(0, 0, width, height, 24), Color::white().withAlpha(0.35f));
    Paint(image, Outline(RoundRect(5, 5, width - 10, height - 10, 20), 8), Color::white());
    return image;
}

Bitmap FinishedTick() {
    Bitmap image(90, 90);
    Paint(image, Outline(Disc(45, 45, 40), 7), Color::white());
    Paint(image, Tick(90, 12), Color::white());
    return image;
}

// A lit gem for the page that holds the current pack.
Bitmap PageGem() {
    const int width = 60, height = 20;
    Bitmap image(width, height);
    Paint(image, RoundRect(0, 0, width, height, height / 2.f), Color::white());
    Paint(image, RoundRect(8, 3, width - 16, 6, 3), Color::white().withAlpha(0.5f));
    return image;
}

// The current theme pack's status: a pill with a darker inside, so the tint reads as a ring.
Bitmap CurrentStatus() {
    const int width = 190, height = 90;
    Bitmap image(width, height);
    Paint(image, RoundRect(0, 0, width, height, height / 2.f), Color::white());
    Paint(image, RoundRect(6, 6, width - 12, height - 12, height / 2.f - 6), Color::rgba8(0xc8, 0xc8, 0xc8));
    return image;
}

// A locked theme pack cell: dimmed and hatched, square like the cell it covers.
Bitmap LockedFrame() {
    const int width = 900, height = 165;
    Bitmap image(width, height);
    Shape frame = RoundRect(0, 0, width, height, 0);
    Paint(image, frame, Color::rgba8(0x99, 0x99, 0x99));
    Paint(
        image,
        [=](float x, float y) {
            // Along x + y the pattern repeats every 40: at 20 the value is -6, inside a stripe,
            // and at 0 it is 14, outside. A stripe therefore covers the sums from 14 to 26 of each
            // 40.
            float stripe = std::abs(std::fmod(x + y, 40.f) - 20) - 6;
            return std::max(stripe, frame(x, y));
        },
        Color::rgba8(0x80, 0x80, 0x80));
    return image;
}

Bitmap Padlock() {
    const int side = 110;
    Bitmap image(side, side);
    Shape shackle = [=](float x, float y) {
        // The distance from a circle of radius 22 around (55, 46), less 6, makes a ring 12 thick.
        // Its lower part disappears under the body, which starts at y 48 and is just as white.
        float ring = std::abs(std::hypot(x - 55, y - 46) - 22) - 6;
        return y > 46 ? std::max(ring, std::abs(x - 55) - 28.f) : ring;
    };
    Paint(image, shackle, Color::white());
    Paint(image, RoundRect(22, 48, 66, 50, 10), Color::white());
    Paint(image, Union(Disc(55, 66, 7), Segment(55, 66, 55, 84, 7)), Color::rgba8(0x60, 0x60, 0x60));
    return image;
}

// A theme level's status: later (0), newest (1) or passed (2).
Bitmap LevelStatus(int state) {
    const int side = 90;
    // The order is that of the states, so `state` has to be 0, 1 or 2; 0 gets the faint disc
    // alone.
    const Color fills[] = {Color::white().withAlpha(0.3f), Color::rgba8(0xff, 0xd5, 0x00),
                           Color::rgba8(0x2e, 0x9e, 0x5b)};
    Bitmap image(side, side);
    Paint(image, Disc(45, 45, 42), fills[state]);
    if (state == 1) Paint(image, PlayArrow(48, 45, 44), Color::white());
    if (state == 2) Paint(image, Tick(side, 11), Color::white());
    return image;
}

// Takes the list by value so the frames can be moved out. The result keeps the order of `from`,
// and a name not found there is skipped without an error.
std::vector<SpriteBuild::Frame> PickFrames(std::vector<SpriteBuild::Frame> from,
                                           std::initializer_list<std::string_view> names) {
    std::vector<SpriteBuild::Frame> picked;
    for (auto& frame : from)
        if (std::find(names.begin(), names.end(), frame.first) != names.end())
            picked.push_back(std::move(frame));
    return picked;
}

int MostPacks() {
    int most = 0;
    for (const auto& row : quelt::model::kLanguages) most = std::max(most, row.packs);
    return most;
}

}  // namespace

bool ScreenSprites::AddLanguageFrames(std::vector<SpriteBuild::Frame>& frames, engine::FontLibrary& fonts,
                                      const std::filesystem::path& uiTexts, const std::string& language,
                                      int index, std::string* error) {
    auto texts = PraiseSprites::Texts(uiTexts / language, error);
    if (!texts) return false;
    auto play = texts->find(std::string(kPlayKey));
    if (play == texts->end() || play->second.empty()) {
        if (error) *error = "the UI texts of " + language + " lack \"" + std::string(kPlayKey) + "\"";
        return false;
    }
    // Index 2 gives "shouye-play2-0". The failures return before this line, so `frames` is
    // unchanged when the result is false.
    frames.emplace_back(engine::format("shouye-play{0}-0", index), PlayButton(fonts, play->second));
    return true;
}

std::vector<ScreenSprites::Set> ScreenSprites::SceneSets(const std::vector<SpriteBuild::Frame>& icons) {
    std::vector<Set> sets;
    sets.push_back({"theme_shou", PickFrames(FinishSprites::PanelFrames(icons), {"leaf", "coin"})});

    Set slect{"Slect", {}};
    // Packs count from 0 but names from 1: "gqtp1" is PackPicture(0).
    for (int pack = 0; pack < MostPacks(); ++pack)
        slect.frames.emplace_back("gqtp" + std::to_string(pack + 1), PackPicture(pack));
    slect.frames.emplace_back("k", CardFrame());
    slect.frames.emplace_back("gou", FinishedTick());
    slect.frames.emplace_back("szx", PageGem());
    sets.push_back(std::move(slect));

    Set yuan{"yuan", {}};
    for (int n = 0; n < 10; ++n) yuan.frames.emplace_back("g" + std::to_string(n + 1), LevelCircle(n));
    sets.push_back(std::move(yuan));

    Set themePage{"theme_page", {}};
    themePage.frames.emplace_back("ztai", CurrentStatus());
    themePage.frames.emplace_back("guank", LockedFrame());
    themePage.frames.emplace_back("sheng", Padlock());
    // The order must follow the state numbers of LevelStatus: 0 later, 1 current, 2 passed.
    const char* states[] = {"gl_later", "gl_current", "gl_passed"};
    for (int state = 0; state < 3; ++state) themePage.frames.emplace_back(states[state], LevelStatus(state));
    sets.push_back(std::move(themePage));
    return sets;
}

bool ScreenSprites::Write(const std::filesystem::path& spriteDir,
                          const std::vector<SpriteBuild::Frame>& icons, std::string* error) {
    // Stops at the first set that fails; sets written before it are not taken back here.
    for (const auto& set : SceneSets(icons))
        if (!SpriteBuild::WriteSet(spriteDir / set.name, set.frames, error)) return false;
    return true;
}

}  // namespace content
