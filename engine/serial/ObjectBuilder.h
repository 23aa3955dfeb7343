#pragma once
// Builds object trees from their JSON form and writes live trees back to it.
//
//     { "name": "Panel", "active": true,
//       "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//                 "pos": [0,0], "size": [0,0], "scale": [1,1], "rotation": 0 },
//       "components": [ { "type": "Image", "sprite": "ui/panel", "color": "#ffffff" } ],
//       "children": [ ... ] }
//
// A node may instead name a template ("template": "Panels/Coin") and override its name,
// active flag and rect, and add children. Unknown component types and bad values are logged
// with the asset's name and skipped; a build never fails as a whole.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;
class GameObject;
class ReferenceTable;

class ObjectBuilder {
public:
    // `asset` names the template or scene in log lines.
    ObjectBuilder(Engine& engine, std::string asset) : engine_(engine), asset_(std::move(asset)) {}

    // A detached tree; references inside it are resolved before it returns.
    std::unique_ptr<GameObject> build(const nlohmann::json& node);
    // Same, with a table that already knows references outside the tree (cloning).
    std::unique_ptr<GameObject> buildWith(const nlohmann::json& node, ReferenceTable& refs);
    // Several roots sharing one reference table (a scene's root list).
    std::vector<std::unique_ptr<GameObject>> buildAll(const nlohmann::json& nodes);

    static nlohmann::json serialize(GameObject& root, ReferenceTable& refs);

private:
    std::unique_ptr<GameObject> buildNode(const nlohmann::json& node, ReferenceTable& refs, int depth);
    void applyRect(const nlohmann::json& rect, GameObject& object);
    void addComponents(const nlohmann::json& list, GameObject& object, ReferenceTable& refs);

    Engine& engine_;
    std::string asset_;
};

}  // namespace engine
