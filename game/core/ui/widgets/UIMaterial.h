#pragma once
// A material for a UI graphic: the name of its shader and the values of its named properties,
// which the graphic that draws with it reads.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"
#include "engine/render/Types.h"

class UIMaterial {
public:
    using Value = std::variant<float, engine::Vec2, engine::Color, std::string>;

    explicit UIMaterial(std::string shader) : shader_(std::move(shader)) {}
    const std::string& shader() const { return shader_; }

    void SetFloat(std::string_view name, float v) { set(name, v); }
    void SetVector(std::string_view name, engine::Vec2 v) { set(name, v); }
    void SetColor(std::string_view name, engine::Color v) { set(name, v); }
    // A texture by its sprite path.
    void SetTexture(std::string_view name, std::string path) { set(name, std::move(path)); }

    // The value, or `fallback` when the property is unset or of another kind.
    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        auto it = values_.find(name);
        if (it == values_.end()) return fallback;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }

private:
    void set(std::string_view name, Value v) { values_.insert_or_assign(std::string(name), std::move(v)); }

    std::string shader_;
    std::map<std::string, Value, std::less<>> values_;
};
