/*
 * Converts JSON nodes into trees of GameObjects and live trees back into JSON. buildNode does the
 * work depth first: it obtains an object, lays the node's name, active flag and rect over it, adds
 * components, then recurses into the children. Components read their fields against a
 * ReferenceTable while the tree is still growing, so resolveAll runs only after the whole tree
 * exists and its root is set. A node that names a template has it built by a second builder with
 * its own table, and the node's values are then applied on top.
 */
#include "engine/serial/ObjectBuilder.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Fields.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Template";
// Templates may nest templates; a cycle would otherwise recurse for ever.
constexpr int kMaxDepth = 64;

// Leaves `out` untouched when the key is absent or the value has the wrong type, so callers
// preload it with the value to keep. With "active": "yes" the flag stays as it was.
template <class T>
void readIf(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
    }
}
}  // namespace

std::unique_ptr<GameObject> ObjectBuilder::build(const nlohmann::json& node) {
    ReferenceTable refs(nullptr);
    auto root = buildNode(node, refs, 0);
    refs.setRoot(root.get());
    refs.resolveAll();
    return root;
}

std::unique_ptr<GameObject> ObjectBuilder::buildWith(const nlohmann::json& node, ReferenceTable& refs) {
    // Clears a root left from earlier use of the table; buildNode sets one only if none is there,
    // and would otherwise keep the old tree's.
    refs.setRoot(nullptr);
    auto root = buildNode(node, refs, 0);
    refs.setRoot(root.get());
    refs.resolveAll();
    return root;
}

std::vector<std::unique_ptr<GameObject>> ObjectBuilder::buildAll(const nlohmann::json& nodes) {
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!nodes.is_array()) {
        Log::error(kTag, asset_ + ": expected a list of objects");
        return roots;
    }
    for (auto& node : nodes) {
        // Each root resolves references inside its own tree, as a template would.
        if (auto root = build(node)) roots.push_back(std::move(root));
    }
    return roots;
}

// Never returns null. `depth` counts nested templates, not tree levels: children pass it on
// unchanged and only a template adds one. A template whose root names itself is loaded at depths 0
// to 63 and refused at 64, where a plain object takes its place.
std::unique_ptr<GameObject> ObjectBuilder::buildNode(const nlohmann::json& node, ReferenceTable& refs, int depth) {
    if (!node.is_object()) {
        Log::error(kTag, asset_ + ": an object entry is not a JSON object; skipped");
        return std::make_unique<GameObject>(engine_, "(bad entry)");
    }
    std::unique_ptr<GameObject> object;
    if (auto t = node.find("template"); t != node.end() && t->is_string()) {
        if (depth >= kMaxDepth) {
            Log::error(kTag, asset_ + ": templates nest too deep at '" + t->get<std::string>() + "'");
        } else if (auto tpl = engine_.resources().loadTemplate(t->get<std::string>())) {
            // The inner builder carries the template's name, so errors in its content are logged
            // under that name instead of this asset's.
            ObjectBuilder inner(engine_, tpl->name);
            ReferenceTable innerRefs(nullptr);
            object = inner.buildNode(tpl->root, innerRefs, depth + 1);
            innerRefs.setRoot(object.get());
            // Resolved before this node renames the object or adds components and children, so the
            // template's references see the template's tree alone.
            innerRefs.resolveAll();
        }
    }
    // Reached without an object when there is no template, when it failed to load or when the
    // nesting limit was hit; the node's own data still applies.
    if (!object) object = std::make_unique<GameObject>(engine_, "GameObject");
    // The outermost node becomes the table's root before its components are read. Nodes further
    // down find a root already set and leave it.
    if (!refs.objectAt(".")) refs.setRoot(object.get());

    // Starts from the object's current name, so a template's name survives when the node gives
    // none. The active flag below works the same way.
    std::string name = object->name();
    readIf(node, "name", name);
    object->setName(name);
    bool active = object->activeSelf();
    readIf(node, "active", active);
    object->activeSelf_ = active;
    if (auto r = node.find("rect"); r != node.end()) applyRect(*r, *object);
    if (auto c = node.find("components"); c != node.end()) addComponents(*c, *object, refs);
    if (auto ch = node.find("children"); ch != node.end()) {
        if (!ch->is_array()) {
            Log::error(kTag, asset_ + ": 'children' of " + name + " is not a list");
        } else {
            for (auto& childNode : *ch) {
                auto child = buildNode(childNode, refs, depth);
                GameObject::placeUnder(std::move(child), object.get(), nullptr);
            }
        }
    }
    return object;
}

// Overrides key by key: a rect holding just "pos" changes anchoredPosition and keeps the
// template's or default anchors, size and scale.
void ObjectBuilder::applyRect(const nlohmann::json& rect, GameObject& object) {
    if (!rect.is_object()) return;
    RectTransform& t = object.rectTransform();
    readIf(rect, "anchorMin", t.anchorMin);
    readIf(rect, "anchorMax", t.anchorMax);
    readIf(rect, "pivot", t.pivot);
    readIf(rect, "pos", t.anchoredPosition);
    readIf(rect, "size", t.sizeDelta);
    readIf(rect, "scale", t.localScale);
    readIf(rect, "rotation", t.localRotation);
}

void ObjectBuilder::addComponents(const nlohmann::json& list, GameObject& object, ReferenceTable& refs) {
    if (!list.is_array()) {
        Log::error(kTag, asset_ + ": 'components' of " + object.name() + " is not a list");
        return;
    }
    for (auto& entry : list) {
        std::string type = entry.is_object() ? entry.value("type", "") : "";
        auto component = engine_.registry().create(type);
        if (!component) {
            Log::error(kTag, asset_ + ": unknown component type '" + type + "' on " + object.name());
            continue;
        }
        bool enabled = entry.value("enabled", true);
        // The last argument labels the entry: asset "menu", object "Panel" and type "Image" give
        // "menu: Panel.Image".
        Fields reader = Fields::reader(entry, refs, asset_ + ": " + object.name() + "." + type);
        // Fields are read before attaching, so the component already holds its data when the
        // object receives it.
        component->fields(reader);
        Component* raw = object.attach(std::move(component), false);
        raw->enabled_ = enabled;
    }
}

// Writes the keys that buildNode reads. No "template" key is written, so a tree that came from a
// template is stored in full.
nlohmann::json ObjectBuilder::serialize(GameObject& root, ReferenceTable& refs) {
    const RectTransform& t = root.rectTransform();
    nlohmann::json node = {
        {"name", root.name()},
        {"active", root.activeSelf()},
        {"rect",
         {{"anchorMin", t.anchorMin},
          {"anchorMax", t.anchorMax},
          {"pivot", t.pivot},
          {"pos", t.anchoredPosition},
          {"size", t.sizeDelta},
          {"scale", t.localScale},
          {"rotation", t.localRotation}}},
    };
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : root.components()) {
        // Components being destroyed are left out, as are such children below, so a rebuilt copy
        // does not bring them back.
        if (c->destroying_) continue;
        nlohmann::json entry = {{"type", c->typeName()}, {"enabled", c->enabled()}};
        Fields writer = Fields::writer(entry, refs);
        // The same fields() call serves loading and saving; the Fields object decides the
        // direction. Here it fills `entry`, which is why the entry is moved into the list only
        // afterwards.
        c->fields(writer);
        components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (size_t i = 0; i < root.childCount(); ++i)
        if (!root.child(i)->destroying()) children.push_back(serialize(*root.child(i), refs));
    node["children"] = std::move(children);
    return node;
}

}  // namespace engine
