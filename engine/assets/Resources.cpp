/*
 * Turns resource paths into bytes, looking at in-memory entries first and then at an index of the
 * asset folders, and builds JSON, templates, scenes and sprites on those bytes. Every lookup goes
 * through one normalised key, so spelling variants of a path meet in the same entry. Background
 * loads run on worker threads that call back into this object; their results reach the requests
 * when poll() runs on the caller's thread. The mutex covers the roots, the index, the in-memory
 * entries and the template cache. The sprite caches and the pending lists are used without it, so
 * calls that touch them belong on one thread.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/SkinOverride.h"
#include "engine/assets/SpriteReader.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/serial/JsonLimits.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSet.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Resources";
constexpr std::chrono::seconds kSheetKeep{2};

// A dot counts as an extension when it lies in the last path component and is not the first
// character: "config/bean.json" gives "config/bean", while "v1.2/bean" stays whole because its dot
// comes before the slash.
std::string withoutExtension(const std::string& key) {
    auto slash = key.rfind('/');
    auto dot = key.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == 0) return key;
    return key.substr(0, dot);
}

}  // namespace

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

// Workers hold a bare pointer to this object, so they must finish before its members go away.
// Callers may share the requests, so dropping the lists would not by itself wait for their
// futures.
Resources::~Resources() {
    for (auto& r : pending_)
        if (r->pending_.valid()) r->pending_.wait();
    for (auto& r : pendingSprites_)
        if (r->pending_.valid()) r->pending_.wait();
    for (auto& d : decoding_) d.wait();
}

// The new root goes last, so files in earlier roots win over its own. Clearing the flag makes the
// next lookup walk all roots again; templates and sprites already cached stay.
void Resources::addRoot(std::filesystem::path root) {
    std::lock_guard lock(mutex_);
    roots_.push_back(std::move(root));
    indexed_ = false;
}

// ".\UI\Coin.png" becomes "./ui/coin.png" and then "ui/coin.png".
std::string Resources::normalise(std::string_view path) {
    std::string key;
    key.reserve(path.size());
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast.
    for (char ch : path) key += ch == '\\' ? '/' : char(std::tolower(static_cast<unsigned char>(ch)));
    while (key.rfind("./", 0) == 0) key.erase(0, 2);
    while (!key.empty() && key.front() == '/') key.erase(0, 1);
    return key;
}

void Resources::addMemory(std::string_view path, std::string bytes) {
    std::lock_guard lock(mutex_);
    std::string key = normalise(path);
    memory_[key] = std::move(bytes);
    // Entries that differ only in extension share one bare key, and the last one added takes it:
    // after "a.json" and then "a.png", a request for "a" finds "a.png".
    memoryBare_[withoutExtension(key)] = key;
    // A cached template may have been resolved from a base stored under another path, so dropping
    // just this key could leave stale data behind.
    templates_.clear();
    forgetSprites(key);
}

void Resources::removeMemory(std::string_view path) {
    std::lock_guard lock(mutex_);
    std::string key = normalise(path);
    memory_.erase(key);
    // The bare key may by now belong to another entry with the same base name; it is erased just
    // when it still points at the removed one.
    if (auto bare = memoryBare_.find(withoutExtension(key)); bare != memoryBare_.end() && bare->second == key)
        memoryBare_.erase(bare);
    templates_.clear();
    forgetSprites(key);
}

// One image can be cached under several keys, with or without extension and once per frame, so all
// sprite keys are reduced to their image base and compared. Sets are stored by that base, so a
// single erase is enough. Sprites already handed out live on through their shared pointers.
void Resources::forgetSprites(const std::string& key) {
    // The image, its frame list or its side file changed: whatever was cut from them goes.
    std::string base = withoutExtension(key);
    std::erase_if(sprites_, [&](auto& entry) {
        return SpriteReader::imageBase(SpriteReader::splitFrame(entry.first).first) == base;
    });
    spriteSets_.erase(base);
}

// The caller must hold the mutex. The walk is put off until the first lookup that needs it and
// repeated only after addRoot, so files added to a folder later are not noticed.
void Resources::buildIndex() const {
    if (indexed_) return;
    index_.clear();
    // Earlier roots win: walk them last to first so earlier ones overwrite.
    for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) {
        std::error_code ec;
        if (!std::filesystem::is_directory(*root, ec)) continue;
        std::string rootText = root->generic_string();
        // Counts the separator after the root: "assets" gives 7, so "assets/UI/Coin.png" is cut to
        // "UI/Coin.png". A root written with a final slash already includes it.
        const size_t rootLength = rootText.size() + (rootText.ends_with('/') ? 0 : 1);
        // The error_code overloads keep an unreadable folder from throwing; a failure ends the
        // walk of this root, and what was indexed up to then stays.
        for (auto it = std::filesystem::recursive_directory_iterator(*root, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (!it->is_regular_file(ec)) continue;
            // The walk yields paths under the root as given; cutting the root off is enough
            // (std::filesystem::relative would resolve every link on the way, file by file).
            std::string key = normalise(it->path().generic_string().substr(rootLength));
            index_[key] = it->path();
            std::string bare = withoutExtension(key);
            // Files that differ only in extension compete for the bare key, and within one root
            // the one visited last gets it. Directory order is unspecified, so such files need
            // their full name to be told apart.
            if (bare != key) index_[bare] = it->path();
        }
    }
    indexed_ = true;
}

// The caller must hold the mutex. The bytes are returned as a copy, so they outlast the lock. With
// an entry added as "config/bean", a request for "config/bean.json" matches on the second try;
// with the two swapped, it matches on the third.
std::optional<std::string> Resources::memoryEntry(const std::string& key) const {
    // As added; then an entry added without extension; then one added with an extension.
    auto it = memory_.find(key);
    if (it == memory_.end()) it = memory_.find(withoutExtension(key));
    if (it == memory_.end()) {
        if (auto bare = memoryBare_.find(key); bare != memoryBare_.end()) it = memory_.find(bare->second);
    }
    if (it == memory_.end()) return std::nullopt;
    return it->second;
}

// Takes the mutex itself, and std::mutex is not recursive, so callers must have released it first.
std::optional<std::filesystem::path> Resources::locate(std::string_view path) const {
    std::lock_guard lock(mutex_);
    buildIndex();
    auto it = index_.find(normalise(path));
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

bool Resources::exists(std::string_view path) const {
    {
        // The inner scope ends this lock before locate() takes the same mutex; holding it across
        // the call would deadlock.
        std::lock_guard lock(mutex_);
        if (memoryEntry(normalise(path))) return true;
    }
    return locate(path).has_value();
}

std::optional<std::string> Resources::loadBytes(std::string_view path) const {
    {
        std::lock_guard lock(mutex_);
        if (auto bytes = memoryEntry(normalise(path))) return bytes;
    }
    auto file = locate(path);
    if (!file) return std::nullopt;
    // The file is read with the mutex released, so a slow read on a worker does not hold up other
    // lookups.
    return readFile(*file);
}

std::optional<std::string> Resources::loadExact(std::string_view path) const {
    std::string key = normalise(path);
    std::filesystem::path file;
    {
        std::lock_guard lock(mutex_);
        if (auto it = memory_.find(key); it != memory_.end()) return it->second;
        buildIndex();
        // The index also holds paths without extension; only a file of exactly this name counts.
        auto it = index_.find(key);
        // For "ui/atlas" the index may yield "Atlas.json"; its name "atlas.json" differs from
        // "atlas", so the request is refused. Without a slash, rfind gives npos and adding 1 wraps
        // to 0, which compares the whole key.
        if (it == index_.end() || normalise(it->second.filename().string()) != key.substr(key.rfind('/') + 1))
            return std::nullopt;
        file = it->second;
    }
    return readFile(file);
}

// Logs the load's error and stores the result, null included, so a failed path is not read again.
// emplace keeps an existing entry and returns it, so callers see one object per key.
std::shared_ptr<const Sprite> Resources::keepSprite(const std::string& path, SpriteLoad load) {
    if (!load.error.empty()) Log::error(kTag, load.error);
    if (load.set) {
        // A set cached meanwhile keeps its identity, and so do its frames.
        auto [base, frame] = SpriteReader::splitFrame(path);
        auto& set = spriteSets_.emplace(SpriteReader::imageBase(normalise(base)), load.set).first->second;
        // Another load may have cached this set first. The sprite is then taken from the cached
        // set, so that frames of one image do not come from two copies of it.
        if (set != load.set) load.sprite = set ? set->frame(frame) : nullptr;
    }
    return sprites_.emplace(normalise(path), load.sprite).first->second;
}

// A path with a frame goes through loadSpriteSet, so its frames share one set; other paths are
// read directly. The frame name is split from the path as written, before lower-casing.
std::shared_ptr<const Sprite> Resources::loadSprite(std::string_view path) {
    std::string key = normalise(path);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    auto [base, frame] = SpriteReader::splitFrame(std::string(path));
    if (!frame.empty()) {
        auto set = loadSpriteSet(base);
        SpritePtr sprite = set ? set->frame(frame) : nullptr;
        // A missing set has been logged already.
        std::string error = set && !sprite ? "sprite set '" + base + "' has no frame '" + frame + "'" : "";
        return keepSprite(std::string(path), {sprite, nullptr, error});
    }
    return keepSprite(std::string(path), SpriteReader(*this).sprite(std::string(path)));
}

// A failed set is cached as null too, so its error is logged once however many frames are asked
// for.
std::shared_ptr<const SpriteSet> Resources::loadSpriteSet(std::string_view path) {
    std::string key = SpriteReader::imageBase(normalise(path));
    if (auto it = spriteSets_.find(key); it != spriteSets_.end()) return it->second;
    SpriteLoad load = SpriteReader(*this).set(std::string(path));
    if (!load.error.empty()) Log::error(kTag, load.error);
    return spriteSets_.emplace(key, load.set).first->second;
}

// A cached sprite is wrapped in a ready future, so both cases complete in the same way: isDone()
// stays false until the next poll.
std::shared_ptr<SpriteRequest> Resources::loadSpriteAsync(std::string_view path) {
    auto request = std::make_shared<SpriteRequest>();
    request->path_ = std::string(path);
    if (auto it = sprites_.find(normalise(path)); it != sprites_.end()) {
        std::promise<SpriteLoad> ready;
        ready.set_value({it->second, nullptr, ""});
        request->pending_ = ready.get_future();
    } else {
        request->pending_ = std::async(std::launch::async,
                                       [this, p = request->path_] { return SpriteReader(*this).sprite(p); });
    }
    pendingSprites_.push_back(request);
    return request;
}

// Fills the sprite caches here, not on the workers, which is why those maps need no lock. get()
// empties the future, so a finished request must leave the list in this same call.
void Resources::pollSprites() {
    for (auto& r : pendingSprites_) {
        if (r->pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        SpriteLoad load = r->pending_.get();
        // A sprite loaded meanwhile keeps its identity.
        auto cached = sprites_.find(normalise(r->path_));
        // When two requests for one path were in flight, the second takes the first one's result,
        // even a null one, and its own error is not logged again.
        r->sprite_ = cached != sprites_.end() ? cached->second : keepSprite(r->path_, std::move(load));
        r->done_ = true;
    }
    std::erase_if(pendingSprites_, [](auto& r) { return r->done_; });
}

std::optional<nlohmann::json> Resources::loadJson(std::string_view path) const {
    auto bytes = loadBytes(path);
    if (!bytes) {
        Log::error(kTag, "missing resource '" + std::string(path) + "'");
        return std::nullopt;
    }
    auto parsed = engine::parseJson(*bytes);
    if (parsed.is_discarded()) {
        Log::error(kTag, "resource '" + std::string(path) + "' is not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

// Same steps as loadJson, but the object keys keep the order in which they stand in the file.
std::optional<nlohmann::ordered_json> Resources::loadOrderedJson(std::string_view path) const {
    auto bytes = loadBytes(path);
    if (!bytes) {
        Log::error(kTag, "missing resource '" + std::string(path) + "'");
        return std::nullopt;
    }
    auto parsed = engine::parseOrderedJson(*bytes);
    if (parsed.is_discarded()) {
        Log::error(kTag, "resource '" + std::string(path) + "' is not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

std::vector<std::string> Resources::list(std::string_view folder) const {
    std::string prefix = normalise(folder);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // The closing slash keeps "ui" from matching "ui2/coin.png". An empty folder leaves the prefix
    // empty and lists everything.
    if (!prefix.empty()) prefix += '/';
    std::map<std::string, std::string> found;  // normalised key with extension -> path as written
    std::lock_guard lock(mutex_);
    buildIndex();
    for (const auto& [key, file] : index_) {
        if (!key.starts_with(prefix)) continue;
        // Each file is indexed with and without its extension; keep the full name only.
        std::string written = file.generic_string();
        if (written.size() < key.size()) continue;
        // Recovers the case as written from the end of the file path: for "ui/coin.png" and
        // "assets/UI/Coin.png" it takes the last 11 characters, "UI/Coin.png". The bare key
        // "ui/coin" would yield "oin.png", which fails the comparison below.
        std::string relative = written.substr(written.size() - key.size());
        if (normalise(relative) == key &&
            normalise(file.filename().string()) == key.substr(key.rfind('/') + 1))
            found.emplace(key, relative);
    }
    for (const auto& [key, bytes] : memory_) {
        if (!key.starts_with(prefix)) continue;
        // An in-memory entry that stands in for a listed file is left out, extension aside, so the
        // resource appears once, under the file's path.
        bool shadowsFile = std::any_of(found.begin(), found.end(), [&](const auto& f) {
            return withoutExtension(f.first) == withoutExtension(key);
        });
        if (!shadowsFile) found.emplace(key, key);
    }
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (auto& [key, path] : found) paths.push_back(std::move(path));
    return paths;
}

// The lock is dropped while loading because loadJson takes it again. Two callers may then parse
// the same template, and the later one stays in the cache. Failures are not cached, so the next
// call tries again.
std::shared_ptr<const Template> Resources::loadTemplate(std::string_view path) {
    std::string key = normalise(path);
    {
        std::lock_guard lock(mutex_);
        if (auto it = templates_.find(key); it != templates_.end()) return it->second;
    }
    auto tpl = templateFrom(path, loadJson(path));
    if (!tpl) return nullptr;
    std::lock_guard lock(mutex_);
    templates_[key] = tpl;
    return tpl;
}

std::shared_ptr<const Template> Resources::parseTemplate(std::string_view path,
                                                         const std::string& bytes) const {
    auto parsed = parseJson(bytes);
    if (parsed.is_discarded()) {
        Log::error(kTag, "template '" + std::string(path) + "' is not valid JSON");
        return nullptr;
    }
    return templateFrom(path, std::move(parsed));
}

// An empty doc passes through as nullptr without a further log line. The tree must be an object
// once any skin is resolved.
std::shared_ptr<Template> Resources::templateFrom(std::string_view path,
                                                  std::optional<nlohmann::json> doc) const {
    auto json = resolveSkin(std::move(doc), path);
    if (!json) return nullptr;
    if (!json->is_object()) {
        Log::error(kTag, "template '" + std::string(path) + "' is not a JSON object");
        return nullptr;
    }
    auto tpl = std::make_shared<Template>();
    tpl->name = std::string(path);
    tpl->root = std::move(*json);
    return tpl;
}

std::optional<nlohmann::json> Resources::resolveSkin(std::optional<nlohmann::json> doc,
                                                     std::string_view path) const {
    if (!doc || !SkinOverride::isSkinFile(*doc)) return doc;
    // Bases are fetched through loadJson, so an in-memory entry can replace a base as well.
    return SkinOverride::resolve(*doc, path, [this](std::string_view base) { return loadJson(base); });
}

// Returns nullptr when there is no document or its skin fails, but a document without "objects"
// still gives a scene, with an empty root list.
std::shared_ptr<const SceneAsset> Resources::sceneFrom(std::string_view name,
                                                       std::optional<nlohmann::json> doc) const {
    auto json = resolveSkin(std::move(doc), scenePath(name));
    if (!json) return nullptr;
    auto scene = std::make_shared<SceneAsset>();
    scene->name = std::string(name);
    if (json->is_object() && json->contains("objects")) {
        scene->roots = (*json)["objects"];
    } else {
        Log::error(kTag, "scene '" + std::string(name) + "' has no 'objects' list");
        scene->roots = nlohmann::json::array();
    }
    return scene;
}

// Scenes are not cached: each call reads and parses again.
std::shared_ptr<const SceneAsset> Resources::loadScene(std::string_view name) {
    return sceneFrom(name, loadJson(scenePath(name)));
}

std::shared_ptr<const SceneAsset> Resources::parseScene(std::string_view name, const std::string& bytes) {
    auto parsed = parseJson(bytes);
    if (parsed.is_discarded()) {
        Log::error(kTag, "scene '" + std::string(name) + "' is not valid JSON");
        return nullptr;
    }
    return sceneFrom(name, std::move(parsed));
}

// The pending list shares ownership, so the load completes even if the caller drops the request. A
// missing resource also ends as done, with no bytes.
std::shared_ptr<ResourceRequest> Resources::loadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>();
    request->path_ = std::string(path);
    request->pending_ = std::async(std::launch::async, [this, p = request->path_] { return loadBytes(p); });
    pending_.push_back(request);
    return request;
}

void Resources::decodeInBackground(const LazyBitmap& image) {
    if (image.decoded()) return;
    // The future is kept because the destructor of one from std::async blocks until the work ends;
    // dropping it here would make this call wait for the decode.
    decoding_.push_back(std::async(std::launch::async, [image] { (void)image.ptr(); }));
}

// One worker handles the whole list in turn, and the lambda owns the parts until it is done.
void Resources::encodeInBackground(std::vector<LazyBitmap> parts) {
    decoding_.push_back(std::async(std::launch::async, [parts = std::move(parts)] {
        for (const LazyBitmap& part : parts) part.encodeOnItsOwn();
    }));
}

bool Resources::waitForWorkers(std::chrono::milliseconds timeout) const {
    // One deadline is shared by all the waits, so the timeout bounds the whole call rather than
    // each load. Decodes and encodes are not waited for.
    const auto until = std::chrono::steady_clock::now() + timeout;
    auto ready = [&](const auto& future) {
        return !future.valid() || future.wait_until(until) == std::future_status::ready;
    };
    for (auto& r : pending_)
        if (!ready(r->pending_)) return false;
    for (auto& r : pendingSprites_)
        if (!ready(r->pending_)) return false;
    return true;
}

void Resources::poll() {
    for (auto& r : pending_) {
        if (r->pending_.valid() &&
            r->pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // The result is moved out here and the request leaves the list below, so get() runs
            // once per future.
            r->bytes_ = r->pending_.get();
            r->done_ = true;
        }
    }
    std::erase_if(pending_, [](auto& r) { return r->done_; });
    pollSprites();
    // Just the finished futures are removed; destroying a running one would stall the frame until
    // its worker ended.
    std::erase_if(decoding_,
                  [](auto& d) { return d.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // Long enough for the frames a screen asks for over its first few frames to share one decode.
    if (LazyBitmap::releaseSheets(kSheetKeep)) returnFreedMemory();
}

}  // namespace engine
