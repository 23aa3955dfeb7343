// Every button picture in the shipped scenes and templates is real art: it resolves, and its
// pixels are not one plain fill (a square placeholder).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Sprite.h"
#include "tests/support/HeadlessApp.h"

namespace {

namespace fs = std::filesystem;

// The sprites of the images that sit on an object with a button.
void buttonSprites(const nlohmann::json& object, std::set<std::string>& out) {
    // nlohmann's value() throws on anything but an object, so other JSON values are turned away
    // before it is called.
    if (!object.is_object()) return;
    bool button = false;
    std::string sprite;
    // The whole list is read before anything is decided, so Button and Image may come in either
    // order; with several Images the last one's sprite counts.
    for (const auto& c : object.value("components", nlohmann::json::array())) {
        if (c.value("type", "") == "Button") button = true;
        if (c.value("type", "") == "Image") sprite = c.value("sprite", "");
    }
    if (button && !sprite.empty()) out.insert(sprite);
    for (const auto& child : object.value("children", nlohmann::json::array())) buttonSprites(child, out);
}

// Compares each pixel with the top-left one. The four channel differences are summed, so small
// shifts in several channels can together pass 0.1.
bool plainFill(const engine::Sprite& sprite) {
    const engine::Bitmap* bitmap = sprite.bitmap.get();
    // A sprite without pixels counts as plain, which fails the test for it.
    if (!bitmap) return true;
    // Only the sprite's own rectangle is scanned, so other pixels of its bitmap have no say.
    const int x0 = int(sprite.rect.x), y0 = int(sprite.rect.y), w = int(sprite.rect.w),
              h = int(sprite.rect.h);
    const engine::Color first = bitmap->pixel(x0, y0);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            engine::Color p = bitmap->pixel(x, y);
            if (std::abs(p.r - first.r) + std::abs(p.g - first.g) + std::abs(p.b - first.b) +
                    std::abs(p.a - first.a) >
                0.1f)
                return false;
        }
    return true;
}

TEST(ButtonArt, EveryButtonPictureIsRealArt) {
    const fs::path assets = ORVANTA_ASSETS_DIR;
    std::set<std::string> sprites;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // With exceptions off, broken JSON comes back as a discarded value and the next check
            // can name the file.
            auto file = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(file.is_discarded()) << entry.path();
            // A file with an "objects" list has several roots; otherwise the file itself is the
            // root object.
            if (file.contains("objects"))
                for (const auto& object : file["objects"]) buttonSprites(object, sprites);
            else
                buttonSprites(file, sprites);
        }
    // Without this check an empty search would pass the test with nothing examined.
    ASSERT_FALSE(sprites.empty());
    testing_support::HeadlessOptions options;
    options.assetRoots = {assets, assets / "generated"};
    testing_support::HeadlessApp app(options);
    for (const std::string& path : sprites) {
        SCOPED_TRACE(path);
        auto sprite = app.engine().resources().loadSprite(path);
        ASSERT_TRUE(sprite) << "does not resolve";
        EXPECT_FALSE(plainFill(*sprite)) << "is a plain fill";
    }
}

}  // namespace
