#pragma once
// The pictures of the level-complete panels, drawn as plain shapes: the word tree in its 19
// stages ("Sprite/shu", frames "shu01" to "shu19") and the panel's icons and bars
// ("Sprite/finish": leaf, coin, video, rays, title backings, chapter bar).
#include <filesystem>
#include <string>
#include <vector>

#include "tools/orvanta-content/SpriteBuild.h"

namespace content {

class FinishSprites {
public:
    static constexpr int kTreeStages = 19;

    // Stage 1 is a sprout; each stage adds height, crown and, from stage 10, fruit.
    static engine::Bitmap TreeStage(int stage);
    static std::vector<SpriteBuild::Frame> TreeFrames();
    // The coin, leaf and book come from `icons` (the icon art's frames) when it has them.
    static std::vector<SpriteBuild::Frame> PanelFrames(const std::vector<SpriteBuild::Frame>& icons);
    // Writes both sets under `spriteDir`.
    static bool Write(const std::filesystem::path& spriteDir, const std::vector<SpriteBuild::Frame>& icons,
                      std::string* error);
};

}  // namespace content
