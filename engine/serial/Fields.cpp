/*
 * Turns object references into text paths and back, converts Vec2 to and from JSON, and logs
 * fields that cannot be read. While reading, Fields defers each handle as a fixup; resolveAll then
 * looks the paths up, so it must run once the whole tree is built and while the handles still
 * stand at the same address.
 */
#include "engine/serial/Fields.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void to_json(nlohmann::json& j, const Vec2& v) { j = nlohmann::json::array({v.x, v.y}); }

void from_json(const nlohmann::json& j, Vec2& v) {
    if (j.is_array() && j.size() == 2) {
        v = {j[0].get<float>(), j[1].get<float>()};
    } else if (j.is_object()) {
        v = {j.value("x", 0.f), j.value("y", 0.f)};
    } else {
        // Fields::read catches this and logs the field, leaving its default.
        throw nlohmann::json::type_error::create(302, "expected [x, y]", &j);
    }
}

std::string ReferenceTable::pathOf(GameObject* object) {
    if (object == root_) return ".";
    if (root_ && object->isChildOf(root_)) {
        std::string path = object->name();
        // Climbs to the root, putting names in front: C under B under root_ gives "B/C", without
        // the root's own name.
        for (GameObject* o = object->parent(); o != root_; o = o->parent()) path = o->name() + "/" + path;
        return path;
    }
    external_.emplace_back(object);
    return "#ext:" + std::to_string(external_.size() - 1);
}

GameObject* ReferenceTable::objectAt(const std::string& path) const {
    if (path.rfind("#ext:", 0) == 0) {
        size_t index = 0;
        auto [end, ec] = std::from_chars(path.data() + 5, path.data() + path.size(), index);
        // Trailing characters are refused too: "#ext:1" is index 1, "#ext:1x" names nothing.
        if (ec != std::errc() || end != path.data() + path.size()) return nullptr;
        return index < external_.size() ? external_[index].get() : nullptr;
    }
    if (!root_) return nullptr;
    if (path == "." || path.empty()) return root_;
    return root_->find(path);
}

void ReferenceTable::resolveAll() {
    // Moved out before running, so a fixup that defers another does not grow the list being
    // walked.
    auto fixups = std::move(fixups_);
    fixups_.clear();
    for (auto& fixup : fixups) fixup();
}

void Fields::badValue(std::string_view name) const {
    Log::warning("Template", owner_ + ": field '" + std::string(name) + "' has a value of the wrong type; default kept");
}

void Fields::danglingReference(const std::string& owner, const std::string& path, bool objectFound) {
    Log::warning("Template", owner + ": reference '" + path + "' " +
                                 (objectFound ? "names an object without the wanted component" : "names no object") +
                                 " (paths start at the root of the tree)");
}

}  // namespace engine
