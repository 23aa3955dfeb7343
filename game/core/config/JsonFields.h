#pragma once
// Reads the records of the strategy configuration from JSON. Every field is optional: a key that
// is missing stays empty, so a reader can tell "absent" from "present with a default value". A
// value of the wrong type is logged and left empty as well; one bad field never loses the rest.
//
// A record lists its fields once, in a member template `map(f)` that calls f("Name", field) for
// each of them; reading, copying and checking all walk that one list.
#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

template <class T>
using Opt = std::optional<T>;

// The value of an optional field, or the type's empty value when it is absent.
template <class T>
const T& orEmpty(const Opt<T>& field) {
    static const T empty{};
    return field ? *field : empty;
}

// Only used to recognise records: anything with a map(f) member template.
struct FieldProbe {
    template <class T>
    void operator()(const char*, Opt<T>&) {}
};

template <class T>
concept ConfigRecord = requires(T& record, FieldProbe& probe) {
    record.map(probe);
};

namespace config_json {

// Where a wrong value was found, for the log line: "Strategies.Video.Pay[2].Times".
void reportWrongType(const std::string& path, const char* expected);

bool read(const nlohmann::json& value, const std::string& path, int& out);
bool read(const nlohmann::json& value, const std::string& path, std::string& out);

template <ConfigRecord R>
bool read(const nlohmann::json& value, const std::string& path, R& out);

template <class T>
bool read(const nlohmann::json& value, const std::string& path, std::vector<T>& out) {
    if (!value.is_array()) {
        reportWrongType(path, "a list");
        return false;
    }
    out.clear();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T item{};
        // A list whose positions matter is useless with a hole in it: drop it whole.
        if (!read(value[i], path + "[" + std::to_string(i) + "]", item)) return false;
        out.push_back(std::move(item));
    }
    return true;
}

// Fills the fields of one record from a JSON object.
class ObjectReader {
public:
    ObjectReader(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {}

    template <class T>
    void operator()(const char* key, Opt<T>& field) {
        field.reset();
        auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) return;
        T value{};
        if (read(*it, path_.empty() ? key : path_ + "." + key, value)) field = std::move(value);
    }

private:
    const nlohmann::json& object_;
    std::string path_;
};

template <ConfigRecord R>
bool read(const nlohmann::json& value, const std::string& path, R& out) {
    if (!value.is_object()) {
        reportWrongType(path, "an object");
        return false;
    }
    ObjectReader reader(value, path);
    out.map(reader);
    return true;
}

}  // namespace config_json
