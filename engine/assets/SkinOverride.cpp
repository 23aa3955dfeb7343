/*
 * Expands a skin document into a full scene or template: it loads the base, resolves that the same
 * way, then writes the overrides into the result. The recursion starts at depth 0 and edits only
 * its own copy, so the document passed in stays as it was. Each override is found by walking
 * object names down the tree, then optionally to one component. Errors travel as text up to
 * resolveChain, which logs them; a failure deep in a chain is logged again by each skin file built
 * on it.
 */
#include "engine/assets/SkinOverride.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::SkinOverride {
namespace {
constexpr std::string_view kTag = "Skin";
// A skin of a skin of ...; a file naming itself as its base would otherwise never end.
constexpr int kMaxChain = 8;

using json = nlohmann::json;

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // `<=` keeps empty parts: "a/" gives "a" and "", and an empty path gives one empty part. The
    // result is therefore never an empty list, which findObject relies on.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The one entry of `list` whose `key` is `value`; none (with an error text naming `what`) when
// there is none or more than one.
json* onlyOne(json* list, const char* key, const std::string& value, const std::string& what,
              std::string& error) {
    json* found = nullptr;
    if (list && list->is_array()) {
        for (auto& entry : *list) {
            if (!entry.is_object() || entry.value(key, "") != value) continue;
            // The scan goes on after the first match, because a second one has to be reported
            // rather than ignored.
            if (found) {
                error = "more than one " + what;
                return nullptr;
            }
            found = &entry;
        }
    }
    if (!found) error = "no " + what;
    return found;
}

// Returns a pointer into `doc`, so writing through it edits the document. For "Canvas/Background"
// in a scene, "Canvas" is sought in "objects" and "Background" in its "children"; in a template
// the first part must be the document's own name.
json* findObject(json& doc, const std::string& path, std::string& error) {
    // A scene holds a list of roots; a template is one root.
    json* roots = doc.contains("objects") ? &doc["objects"] : nullptr;
    json* node = nullptr;
    for (auto& part : splitPath(path)) {
        // True for the first part of a template path at most: from then on `node` is set.
        if (!node && !roots) {
            if (doc.value("name", "") != part) {
                error = "the root object is not named '" + part + "'";
                return nullptr;
            }
            node = &doc;
            continue;
        }
        json* list = node ? (node->contains("children") ? &(*node)["children"] : nullptr) : roots;
        if (!list) {
            error = "'" + part + "' is looked for under an object without children";
            return nullptr;
        }
        node = onlyOne(list, "name", part, "object named '" + part + "'", error);
        if (!node) return nullptr;
    }
    return node;
}

json* findComponent(json& object, const std::string& type, std::string& error) {
    // An object without "components" passes null on, which onlyOne reports as no match.
    json* list = object.contains("components") ? &object["components"] : nullptr;
    return onlyOne(list, "type", type, "component '" + type + "' on the object", error);
}

bool applyOne(json& doc, const json& entry, std::string& error) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() ||
        !entry.contains("set") || !entry["set"].is_object()) {
        error = "an override needs a \"path\" text and a \"set\" object";
        return false;
    }
    std::string path = entry["path"].get<std::string>();
    json* target = findObject(doc, path, error);
    // The component is sought only once the object is found; otherwise findObject's error text has
    // to survive for the message below.
    if (target && entry.contains("component")) {
        if (!entry["component"].is_string()) {
            error = "\"component\" is not a text";
            return false;
        }
        target = findComponent(*target, entry["component"].get<std::string>(), error);
    }
    if (!target) {
        error = "override of '" + path + "': " + error;
        return false;
    }
    // Each key is replaced whole, not merged: setting "rect" to an object with one field drops its
    // other fields. A key the target lacks is added.
    for (auto& [key, value] : entry["set"].items()) (*target)[key] = value;
    return true;
}

std::optional<json> resolveChain(const json& doc, std::string_view asset, const BaseLoader& loadBase,
                                 int depth) {
    // End of the recursion: a document without "base" is returned as a copy, which the levels
    // above then edit.
    if (!isSkinFile(doc)) return doc;
    auto fail = [&](const std::string& why) {
        Log::error(kTag, "skin file '" + std::string(asset) + "': " + why);
        return std::nullopt;
    };
    // Depths 0 to 7 may be skin files, so eight of them can stack on a plain base; a ninth fails.
    if (depth >= kMaxChain) return fail("its bases chain too deep");
    if (!doc["base"].is_string()) return fail("\"base\" is not a text");
    std::string basePath = doc["base"].get<std::string>();
    auto base = loadBase(basePath);
    if (!base) return fail("its base '" + basePath + "' does not load");
    // The base is complete before this file's overrides run, so they see names the base's skins
    // have set, and they win where both set the same key.
    auto resolved = resolveChain(*base, basePath, loadBase, depth + 1);
    if (!resolved) return fail("its base '" + basePath + "' does not resolve");
    // No "overrides" counts as an empty list, leaving the base unchanged. The conditional yields a
    // temporary, which the const reference keeps alive.
    const json& overrides = doc.contains("overrides") ? doc["overrides"] : json::array();
    if (!overrides.is_array()) return fail("\"overrides\" is not a list");
    for (size_t i = 0; i < overrides.size(); ++i) {
        std::string error;
        // One bad override fails the whole file, and the half-edited copy is dropped with it.
        // Later overrides see the effect of earlier ones, so an object just renamed must be
        // addressed by its new name.
        if (!applyOne(*resolved, overrides[i], error))
            return fail("override " + std::to_string(i) + ": " + error);
    }
    return resolved;
}

}  // namespace

// Looks only for the key, whatever its value; resolveChain rejects a "base" that is not text.
bool isSkinFile(const nlohmann::json& doc) {
    return doc.is_object() && doc.contains("base");
}

std::optional<nlohmann::json> resolve(const nlohmann::json& doc, std::string_view asset,
                                      const BaseLoader& loadBase) {
    return resolveChain(doc, asset, loadBase, 0);
}

}  // namespace engine::SkinOverride
