#pragma once
// Packaged resources by path, as the game names them: case-insensitive, "\" read as "/", the
// extension optional ("Config/BeanConfig" finds "Config/BeanConfig.json"). Looked up in the
// asset folders in order (assets/, then assets/generated/), after any in-memory entries that
// tests add. Background loads read on a worker thread and complete on a later frame.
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

namespace engine {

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
    std::optional<std::string> loadText(std::string_view path) const { return loadBytes(path); }
    // Parsed JSON; a missing or malformed file logs one line naming it and gives nullopt.
    std::optional<nlohmann::json> loadJson(std::string_view path) const;
    std::optional<nlohmann::ordered_json> loadOrderedJson(std::string_view path) const;
    // Every resource inside `folder` (at any depth), each path once, sorted by its normalised
    // form. File paths keep their case; in-memory ones come back normalised.
    std::vector<std::string> list(std::string_view folder) const;
    // Templates are cached once parsed.
    std::shared_ptr<const Template> loadTemplate(std::string_view path);
    std::shared_ptr<const SceneAsset> loadScene(std::string_view name);
    static std::string scenePath(std::string_view name) { return "scenes/" + std::string(name); }

    std::shared_ptr<ResourceRequest> loadAsync(std::string_view path);
    // Completes background loads whose worker has finished; the engine calls it every frame.
    void poll();

    // Normalised lookup key: lower case, "/" separators, no leading "./".
    static std::string normalise(std::string_view path);

private:
    void buildIndex() const;
    std::optional<std::string> memoryEntry(const std::string& key) const;

    std::vector<std::filesystem::path> roots_;
    mutable std::mutex mutex_;
    mutable bool indexed_ = false;
    // normalised path with extension, and without it -> file
    mutable std::map<std::string, std::filesystem::path> index_;
    std::map<std::string, std::string> memory_;  // normalised path (no extension) -> bytes
    std::map<std::string, std::shared_ptr<const Template>> templates_;
    std::vector<std::shared_ptr<ResourceRequest>> pending_;
};

}  // namespace engine
