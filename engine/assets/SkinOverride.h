#pragma once
// A skin variant of a scene or template is stored as its base plus the values it changes:
//
//   {
//     "base": "scenes/Game2",
//     "overrides": [
//       {"path": "Canvas/Background", "component": "Image", "set": {"color": "#c8d4ffff"}},
//       {"path": "finishpanl", "set": {"name": "finishpanl_New"}}
//     ]
//   }
//
// "base" is the resource path of the file it changes (itself possibly a skin file). "path" names
// objects by their "name" from a root of the base: for a scene the first part is one of its
// root objects, for a template it is the template's root object. Without "component" the keys of
// "set" replace keys of that object's entry ("name", "active", "rect", "template", ...); with it
// they replace fields of its one component of that type. Overrides apply in order.
//
// Strict on purpose: a path that matches no object or more than one, a component type the object
// does not have exactly once, or a missing base is an error, logged with the file's name, and the
// file does not load. A skin that silently stops applying would otherwise go unnoticed.
#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::SkinOverride {

// Gives the parsed document at a resource path, or nullopt (already logged) when it is missing.
using BaseLoader = std::function<std::optional<nlohmann::json>(std::string_view path)>;

bool isSkinFile(const nlohmann::json& doc);

// The document with every skin file in its chain applied; a document that is not a skin file
// comes back as it is. nullopt on any error.
std::optional<nlohmann::json> resolve(const nlohmann::json& doc, std::string_view asset,
                                      const BaseLoader& loadBase);

}  // namespace engine::SkinOverride
