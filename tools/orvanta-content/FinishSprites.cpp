/*
 * Draws the tree pictures and the panel icons in memory and hands them to SpriteBuild as two sets
 * of named frames. The small helpers at the top wrap Paint, pairing a shape function with a colour
 * and a pixel box around the shape. The icon functions and TreeStage stack such shapes on a fresh
 * Bitmap, later ones covering earlier ones, so the order of calls within a picture matters. Write
 * is the outer step: it builds the tree set, then the panel set, which may take some icons from
 * the caller.
 */
#include "tools/orvanta-content/FinishSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/puzzle/finish/suye.h"
#include "tools/orvanta-content/ShapeDrawing.h"

namespace content {
namespace {
using engine::Bitmap;
using engine::Color;

constexpr float kPi = 3.14159265f;
constexpr int kTree = 400;

// The box given to Paint reaches one to two pixels past the radius, so the outline is not cut off;
// centre 48 and radius 44 give 3 to 94.
void Circle(Bitmap& image, float cx, float cy, float r, Color colour) {
    Paint(image, Disc(cx, cy, r), colour,
          {int(cx - r - 1), int(cy - r - 1), int(cx + r + 2), int(cy + r + 2)});
}

void Box(Bitmap& image, float left, float top, float width, float height, float radius, Color colour) {
    Paint(image, RoundRect(left, top, width, height, radius), colour,
          {int(left) - 1, int(top) - 1, int(left + width) + 2, int(top + height) + 2});
}

// The angle is in radians and y grows downwards, so a negative angle points the leaf up. The paint
// box is centred on the leaf's midpoint and reaches the full length each way, which holds the leaf
// at any angle.
void DrawLeaf(Bitmap& image, float x, float y, float length, float angle, Color colour) {
    const float mx = x + std::cos(angle) * length / 2, my = y + std::sin(angle) * length / 2;
    Paint(image, Leaf(x, y, length, angle), colour,
          {int(mx - length), int(my - length), int(mx + length), int(my + length)});
}

void Play(Bitmap& image, float cx, float cy, float size, Color colour) {
    Paint(image, PlayArrow(cx, cy, size), colour,
          {int(cx - size), int(cy - size), int(cx + size), int(cy + size)});
}

const Color kTrunk = Color::rgba8(0x8b, 0x5a, 0x2b);
const Color kLeafDark = Color::rgba8(0x2f, 0x8f, 0x3a);
const Color kLeafLight = Color::rgba8(0x5c, 0xc4, 0x4e);
const Color kGold = Color::rgba8(0xf4, 0xc5, 0x42);

Bitmap CoinIcon() {
    Bitmap image(96, 96);
    Circle(image, 48, 48, 44, Color::rgba8(0xd8, 0x9b, 0x1e));
    Circle(image, 48, 48, 38, kGold);
    Circle(image, 48, 48, 26, Color::rgba8(0xfb, 0xdd, 0x74));
    Box(image, 42, 28, 12, 40, 6, Color::rgba8(0xd8, 0x9b, 0x1e));
    return image;
}

Bitmap LeafIcon() {
    Bitmap image(96, 96);
    DrawLeaf(image, 14, 82, 88, -kPi / 4, kLeafDark);
    // The light leaf is shorter and starts further along the same diagonal, so the dark one shows
    // as a border around it.
    DrawLeaf(image, 22, 74, 64, -kPi / 4, kLeafLight);
    return image;
}

Bitmap VideoIcon() {
    Bitmap image(110, 80);
    Box(image, 4, 10, 72, 60, 12, Color::white());
    // The lens is a flaring trapezoid, with the function negative inside it. Its half-height is 10
    // at x = 70 and 10 + 36 * 0.6 = 31.6 at x = 106.
    Paint(image,
          [](float x, float y) {
              return std::max({70 - x, x - 106, std::abs(y - 40) - (x - 70) * 0.6f - 10});
          },
          Color::white(), {66, 0, 110, 80});
    Play(image, 40, 40, 30, Color::rgba8(0x3b, 0xb2, 0x73));
    return image;
}

// Soft rays around the centre; the panel turns two copies in opposite ways.
Bitmap Rays() {
    Bitmap image(512, 512);
    const float c = 256;
    // The sine of six times the angle is zero in twelve directions, and the function is negative,
    // thus inside, where its absolute value is below 0.45: twelve rays. Multiplying by r turns the
    // angular gap into roughly a distance in pixels, so the edges stay about as sharp far out as
    // near the centre.
    Paint(
        image,
        [=](float x, float y) {
            float r = std::hypot(x - c, y - c);
            float wedge = std::abs(std::sin(std::atan2(y - c, x - c) * 6));
            return (wedge - 0.45f) * r * 0.5f + std::max(0.f, r - 250);
        },
        Color::rgba8(0xff, 0xf3, 0xb0, 0x90));
    return image;
}

Bitmap NextIcon() {
    Bitmap image(96, 96);
    Play(image, 40, 48, 56, Color::white());
    Play(image, 66, 48, 40, Color::white().withAlpha(0.7f));
    return image;
}

// The lucky wheel: coloured slices under a rim and a hub.
Bitmap WheelIcon() {
    Bitmap image(112, 112);
    const float c = 56;
    const Color slices[] = {Color::rgba8(0xe2, 0x3d, 0x3d), kGold, Color::rgba8(0x3d, 0x7e, 0xd8),
                            kLeafLight};
    Circle(image, c, c, 54, Color::white());
    for (int i = 0; i < 8; ++i) {
        const float from = kPi / 4 * float(i);
        Paint(
            image,
            [=](float x, float y) {
                float a = std::atan2(y - c, x - c);
                // atan2 answers from -pi to pi; lifting the negative half gives 0 to 2 pi, the
                // range the slice bounds use. Without it the slices past pi would stay empty.
                if (a < 0) a += 2 * kPi;
                bool in = a >= from && a < from + kPi / 4;
                return in ? std::hypot(x - c, y - c) - 46 : 1.f;
            },
            slices[i % 4]);
    }
    Circle(image, c, c, 12, Color::white());
    return image;
}

Bitmap BookIcon() {
    Bitmap image(100, 90);
    Box(image, 4, 8, 44, 74, 8, Color::white());
    Box(image, 52, 8, 44, 74, 8, Color::white());
    for (int line = 0; line < 4; ++line) {
        Box(image, 12, 22 + 14.f * line, 28, 5, 2, Color::rgba8(0x3d, 0x7e, 0xd8));
        Box(image, 60, 22 + 14.f * line, 28, 5, 2, Color::rgba8(0x3d, 0x7e, 0xd8));
    }
    return image;
}

Bitmap Bar(int width, int height, Color colour) {
    Bitmap image(width, height);
    // A corner radius of half the height rounds the ends fully. The highlight is inset by 6 pixels
    // at both sides, so a bar has to be wider than 12.
    Box(image, 0, 0, float(width), float(height), height / 2.f, colour);
    Box(image, 6, 4, float(width - 12), height / 3.f, height / 6.f, Color::white().withAlpha(0.25f));
    return image;
}

}  // namespace

Bitmap FinishSprites::TreeStage(int stage) {
    Bitmap image(kTree, kTree);
    // Growth from 0 at stage 1 to 1 at the last stage. Stage 10 gives 9 / 18 = 0.5, thus a height
    // of 170, a trunk 23 wide and a crown of 85. The clamp covers this value alone; the disc and
    // fruit counts below use the stage as passed.
    const float t = float(std::clamp(stage, 1, kTreeStages) - 1) / (kTreeStages - 1);
    const float ground = 370, mid = kTree / 2.f;
    Box(image, 60, ground - 8, 280, 24, 12, Color::rgba8(0x6d, 0x4c, 0x2e, 0xc0));
    if (stage <= 1) {
        // A sprout: a stem and two leaves.
        Box(image, mid - 4, ground - 70, 8, 70, 4, kLeafDark);
        DrawLeaf(image, mid, ground - 60, 60, -kPi * 0.85f, kLeafLight);
        DrawLeaf(image, mid, ground - 60, 60, -kPi * 0.15f, kLeafLight);
        return image;
    }
    const float height = 90 + 160 * t, trunk = 10 + 26 * t;
    Box(image, mid - trunk / 2, ground - height, trunk, height + 4, trunk / 3, kTrunk);
    const float top = ground - height;
    const float crown = 40 + 90 * t;
    // The crown: a ring of discs around its centre, more of them as the tree grows.
    const int discs = 3 + stage / 2;
    // Stage 2 has 3 + 1 = 4 discs and stage 19 has 3 + 9 = 12. The ring is flatter than it is
    // wide, 0.4 against 0.55 of the crown.
    for (int i = 0; i < discs; ++i) {
        float a = 2 * kPi * float(i) / float(discs);
        Circle(image, mid + std::cos(a) * crown * 0.55f, top + std::sin(a) * crown * 0.4f, crown * 0.5f,
               kLeafDark);
    }
    Circle(image, mid, top - crown * 0.1f, crown * 0.6f, kLeafLight);
    // Two fruits at stage 10 and eleven at stage 19, painted after the crown so that they lie on
    // top of it.
    if (stage >= 10) {
        const int fruit = stage - 8;
        for (int i = 0; i < fruit; ++i) {
            float a = 2 * kPi * float(i) / float(fruit) + 0.3f;
            Circle(image, mid + std::cos(a) * crown * 0.6f, top + std::sin(a) * crown * 0.45f, 6 + 4 * t,
                   Color::rgba8(0xe2, 0x3d, 0x3d));
        }
    }
    // At the last stage the top is at 370 - 250 = 120 and the crown is 130, so the ball sits at y
    // = 22.5 and its radius of 16 still fits the picture.
    if (stage == kTreeStages) Circle(image, mid, top - crown * 0.75f, 16, kGold);
    return image;
}

std::vector<SpriteBuild::Frame> FinishSprites::TreeFrames() {
    std::vector<SpriteBuild::Frame> frames;
    for (int stage = 1; stage <= kTreeStages; ++stage)
        frames.emplace_back(suye::SpriteName(stage), TreeStage(stage));
    return frames;
}

std::vector<SpriteBuild::Frame> FinishSprites::PanelFrames(const std::vector<SpriteBuild::Frame>& icons) {
    // Returns the supplied frame of that name, the first if there are several, and otherwise the
    // drawn one. The drawn one is an argument, so it is made even when supplied art wins. Supplied
    // art keeps its own size, which may differ from the drawn picture's.
    auto art = [&](const char* name, Bitmap drawn) {
        for (const auto& [icon, bitmap] : icons)
            if (icon == name) return bitmap;
        return drawn;
    };
    std::vector<SpriteBuild::Frame> frames;
    frames.emplace_back("coin", art("coin", CoinIcon()));
    frames.emplace_back("leaf", art("leaf", LeafIcon()));
    frames.emplace_back("video", VideoIcon());
    frames.emplace_back("rays", Rays());
    frames.emplace_back("next", NextIcon());
    frames.emplace_back("wheel", WheelIcon());
    frames.emplace_back("book", art("book", BookIcon()));
    frames.emplace_back("titlebj0", Bar(760, 150, Color::rgba8(0x2e, 0xa4, 0x9c)));
    frames.emplace_back("titlebj1", Bar(760, 150, Color::rgba8(0xd6, 0x28, 0x39)));
    frames.emplace_back("bar0", Bar(600, 48, Color::rgba8(0x4e, 0xe6, 0x30)));
    frames.emplace_back("bar1", Bar(600, 48, Color::rgba8(0xf4, 0xc5, 0x42)));
    frames.emplace_back("line", Bar(300, 16, Color::white()));
    return frames;
}

// The && stops at the first set that fails, so a failed tree set leaves the panel set neither
// drawn nor written.
bool FinishSprites::Write(const std::filesystem::path& spriteDir,
                          const std::vector<SpriteBuild::Frame>& icons, std::string* error) {
    return SpriteBuild::WriteSet(spriteDir / "shu", TreeFrames(), error) &&
           SpriteBuild::WriteSet(spriteDir / "finish", PanelFrames(icons), error);
}

}  // namespace content
