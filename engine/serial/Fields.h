#pragma once
// Serialised fields of a component, declared once in its `fields()` method:
//
//     void fields(engine::Fields& f) override {
//         f("speed", speed)("label", label)("target", target);   // target is a Handle<...>
//     }
//
// The same declaration reads values from a template or scene and writes them back when a live
// object is cloned. Plain values use nlohmann-json conversions (so any type with to_json and
// from_json works); handles to objects of the same tree are stored as paths from the tree root.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Component;

void to_json(nlohmann::json& j, const Vec2& v);
void from_json(const nlohmann::json& j, Vec2& v);

// Turns references into text and back for one build or clone of a tree.
class ReferenceTable {
public:
    explicit ReferenceTable(GameObject* root) : root_(root) {}
    std::string pathOf(GameObject* object);  // relative path, or "#ext:N" outside the tree
    GameObject* objectAt(const std::string& path) const;
    void defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    void resolveAll();
    void setRoot(GameObject* root) { root_ = root; }

private:
    GameObject* root_;
    std::vector<Handle<GameObject>> external_;
    std::vector<std::function<void()>> fixups_;
};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
template <class T>
struct IsHandleList : std::false_type {};
template <class T>
struct IsHandleList<std::vector<Handle<T>>> : std::true_type {};

class Fields {
public:
    // Reading: values come from `in`; writing: values go into `out`.
    static Fields reader(const nlohmann::json& in, ReferenceTable& refs, std::string_view owner) {
        return Fields(&in, nullptr, refs, owner);
    }
    static Fields writer(nlohmann::json& out, ReferenceTable& refs) { return Fields(nullptr, &out, refs, ""); }

    bool reading() const { return in_ != nullptr; }

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        if (reading()) {
            auto it = in_->find(name);
            if (it != in_->end()) read(name, *it, value);
        } else {
            (*out_)[std::string(name)] = write(value);
        }
        return *this;
    }

private:
    Fields(const nlohmann::json* in, nlohmann::json* out, ReferenceTable& refs, std::string_view owner)
        : in_(in), out_(out), refs_(refs), owner_(owner) {}

    template <class T>
    void read(std::string_view name, const nlohmann::json& j, T& value) {
        if constexpr (IsHandle<T>::value) {
            readHandle(j, value);
        } else if constexpr (IsHandleList<T>::value) {
            value.clear();
            if (!j.is_array()) return badValue(name);
            value.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i) readHandle(j[i], value[i]);
        } else {
            try {
                value = j.get<T>();
            } catch (const nlohmann::json::exception&) {
                badValue(name);
            }
        }
    }

    template <class T>
    void readHandle(const nlohmann::json& j, Handle<T>& handle) {
        handle.reset();
        if (!j.is_string()) return;
        refs_.defer([this_refs = &refs_, path = j.get<std::string>(), owner = owner_, &handle] {
            GameObject* object = this_refs->objectAt(path);
            if constexpr (std::is_same_v<T, GameObject>) {
                handle = Handle<T>(object);
            } else {
                handle = Handle<T>(object ? findReferenced<T>(object) : nullptr);
            }
            // Paths are read from the root of the built tree; a wrong one would fail silently.
            if (!handle) danglingReference(owner, path, object != nullptr);
        });
    }

    template <class T>
    nlohmann::json write(T& value) {
        if constexpr (IsHandle<T>::value) {
            return writeHandle(value);
        } else if constexpr (IsHandleList<T>::value) {
            nlohmann::json array = nlohmann::json::array();
            for (auto& h : value) array.push_back(writeHandle(h));
            return array;
        } else {
            return nlohmann::json(value);
        }
    }

    template <class T>
    nlohmann::json writeHandle(Handle<T>& handle) {
        T* target = handle.get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return refs_.pathOf(target);
        } else {
            return refs_.pathOf(&static_cast<Component*>(target)->gameObject());
        }
    }

    void badValue(std::string_view name) const;
    static void danglingReference(const std::string& owner, const std::string& path, bool objectFound);

    const nlohmann::json* in_;
    nlohmann::json* out_;
    ReferenceTable& refs_;
    std::string owner_;
};

}  // namespace engine
