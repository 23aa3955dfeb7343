#pragma once
// Packaged resources by path, as the game names them: case-insensitive, "\" read as "/", the
// extension optional ("Config/BeanConfig" finds "Config/BeanConfig.json"). Looked up in the
// asset folders in order (assets/, then assets/generated/), after any in-memory entries that
// tests add. Background loads read on a worker thread and complete on a later frame.
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/SpriteReader.h"
#include "engine/render/LazyBitmap.h"

namespace engine {

struct Sprite;
class SpriteSet;

// A parsed template: the JSON tree of one object and its children.
struct Template {
    std::string name;
    nlohmann::json root;
};

// A parsed scene: its name and root objects.
struct SceneAsset {
    std::string name;
    nlohmann::json roots;
};

class ResourceRequest {
public:
    bool isDone() const { return done_; }
    // The bytes, or nullopt when the resource does not exist.
    const std::optional<std::string>& bytes() const { return bytes_; }
    const std::string& path() const { return path_; }

private:
    friend class Resources;
    std::string path_;
    bool done_ = false;
    std::optional<std::string> bytes_;
    std::future<std::optional<std::string>> pending_;
};

class SpriteRequest {
public:
    bool isDone() const { return done_; }
    // The sprite once done; null when it is missing or unreadable (logged).
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    const std::string& path() const { return path_; }

private:
    friend class Resources;
    std::string path_;
    bool done_ = false;
    std::shared_ptr<const Sprite> sprite_;
    std::future<SpriteLoad> pending_;
};

class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots = {});
    ~Resources();

    void addRoot(std::filesystem::path root);
    // An in-memory resource that shadows files of the same path (tests, generated data).
    void addMemory(std::string_view path, std::string bytes);
    void removeMemory(std::string_view path);

    // The file a path resolves to, if any (in-memory entries have none).
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    bool exists(std::string_view path) const;

    std::optional<std::string> loadBytes(std::string_view path) const;
    // Bytes of exactly this path, without guessing an extension ("UI/Atlas" is not "UI/Atlas.json").
    std::optional<std::string> loadExact(std::string_view path) const;
    std::optional<std::string> loadText(std::string_view path) const { return loadBytes(path); }
    // Parsed JSON; a missing or malformed file logs one line naming it and gives nullopt.
    std::optional<nlohmann::json> loadJson(std::string_view path) const;
    std::optional<nlohmann::ordered_json> loadOrderedJson(std::string_view path) const;
    // Every resource inside `folder` (at any depth), each path once, sorted by its normalised
    // form. File paths keep their case; in-memory ones come back normalised.
    std::vector<std::string> list(std::string_view folder) const;
    // Templates are cached once parsed. Scenes and templates may be skin files, stored as a base
    // plus the values they change (SkinOverride.h); both come back resolved.
    std::shared_ptr<const Template> loadTemplate(std::string_view path);
    std::shared_ptr<const SceneAsset> loadScene(std::string_view name);
    // A template from bytes read elsewhere (a background load), resolved as loadTemplate resolves
    // it; not cached. nullptr when the bytes are malformed or a skin in them does not apply (logged).
    std::shared_ptr<const Template> parseTemplate(std::string_view path, const std::string& bytes) const;
    // A scene from bytes read elsewhere (a background load); nullptr when they are malformed or a
    // skin in them does not apply (logged).
    std::shared_ptr<const SceneAsset> parseScene(std::string_view name, const std::string& bytes);
    static std::string scenePath(std::string_view name) { return "scenes/" + std::string(name); }

    // Sprites from PNG, JPEG or SVG ("UI/Coin" finds "UI/Coin.png"); "Atlas#coin" is the frame
    // "coin" of the sprite set "Atlas" (see SpriteReader.h). Cached, misses too: a missing or
    // unreadable sprite logs one line naming it and gives null.
    std::shared_ptr<const Sprite> loadSprite(std::string_view path);
    // An image with its frame list beside it ("Atlas.png" + "Atlas.json", see SpriteSet.h).
    std::shared_ptr<const SpriteSet> loadSpriteSet(std::string_view path);
    // Reads and decodes on a worker thread; completes on a later frame's poll.
    std::shared_ptr<SpriteRequest> loadSpriteAsync(std::string_view path);

    // Decodes a still encoded image on a worker thread, so its first draw finds it ready.
    void decodeInBackground(const LazyBitmap& image);
    // Cuts each part from its sheet on a worker and keeps it as a PNG of its own (see
    // LazyBitmap::encodeOnItsOwn): a screen that later draws a few of them decodes only those.
    void encodeInBackground(std::vector<LazyBitmap> parts);
    // Decodes and cuts on workers not yet seen finished by a poll.
    size_t BackgroundDecodes() const { return decoding_.size(); }

    std::shared_ptr<ResourceRequest> loadAsync(std::string_view path);
    // Completes background loads whose worker has finished, and lets go of the sheets no frame was
    // cut from for a while; the engine calls it every frame.
    void poll();
    // Background loads not yet completed by a poll (tests wait for them without frame time).
    size_t PendingLoads() const { return pending_.size() + pendingSprites_.size(); }
    // Blocks, in wall time and for at most `timeout`, until the worker of every background load
    // started so far has finished; the next poll then completes them all. False on time-out.
    // For tests and tools: a frame count says nothing about how fast a worker runs.
    bool waitForWorkers(std::chrono::milliseconds timeout) const;

    // Normalised lookup key: lower case, "/" separators, no leading "./".
    static std::string normalise(std::string_view path);

private:
    void buildIndex() const;
    std::shared_ptr<Template> templateFrom(std::string_view path, std::optional<nlohmann::json> doc) const;
    std::optional<nlohmann::json> resolveSkin(std::optional<nlohmann::json> doc, std::string_view path) const;
    std::shared_ptr<const SceneAsset> sceneFrom(std::string_view name,
                                                std::optional<nlohmann::json> doc) const;
    std::optional<std::string> memoryEntry(const std::string& key) const;
    std::shared_ptr<const Sprite> keepSprite(const std::string& path, SpriteLoad load);
    void pollSprites();
    void forgetSprites(const std::string& key);

    std::vector<std::filesystem::path> roots_;
    mutable std::mutex mutex_;
    mutable bool indexed_ = false;
    // normalised path with extension, and without it -> file
    mutable std::map<std::string, std::filesystem::path> index_;
    std::map<std::string, std::string> memory_;      // normalised path as added -> bytes
    std::map<std::string, std::string> memoryBare_;  // without extension -> key in memory_
    std::map<std::string, std::shared_ptr<const Template>> templates_;
    std::vector<std::shared_ptr<ResourceRequest>> pending_;
    std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<const SpriteSet>> spriteSets_;
    std::vector<std::shared_ptr<SpriteRequest>> pendingSprites_;
    std::vector<std::future<void>> decoding_;
};

}  // namespace engine
