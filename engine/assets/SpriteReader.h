#pragma once
// Reads sprites and sprite sets out of the resources, touching no cache, so background loads can
// run it on a worker thread. Problems come back as text for the caller to log on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class Resources;
struct Sprite;
class SpriteSet;

struct SpriteLoad {
    std::shared_ptr<const Sprite> sprite;
    std::shared_ptr<const SpriteSet> set;
    std::string error;  // empty when all went well
};

class SpriteReader {
public:
    explicit SpriteReader(const Resources& resources) : resources_(resources) {}

    // "UI/Coin" (PNG, SVG or JPEG, with a side file "UI/Coin.json" for border and pixelsPerUnit),
    // or "UI/Atlas#coin", a frame of a set; the set then comes back too.
    SpriteLoad sprite(const std::string& path) const;
    // "UI/Atlas": the image with its frame list "UI/Atlas.json".
    SpriteLoad set(const std::string& path) const;

    // "UI/Atlas#coin" -> {"UI/Atlas", "coin"}; no '#': an empty frame name.
    static std::pair<std::string, std::string> splitFrame(const std::string& path);
    // The path without an image extension ("UI/Coin.png" -> "UI/Coin").
    static std::string imageBase(const std::string& path);

private:
    std::optional<std::string> imageBytes(const std::string& path) const;

    const Resources& resources_;
};

}  // namespace engine
