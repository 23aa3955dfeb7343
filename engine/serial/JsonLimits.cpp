/*
 * Parses JSON in two passes. The first walks the text with DepthCheck, which counts open
 * containers and builds no value; only text that passes is parsed again into a document. Both
 * public parsers share one template and differ in the JSON type, and failure comes back as a
 * discarded value, not an exception.
 */
#include "engine/serial/JsonLimits.h"

#include <string>

namespace engine {
namespace {

// Reads the text without building anything and stops at the first container too deep.
class DepthCheck final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    // Returning false ends the parse. With a limit of 2, "[[1]]" passes, while the third bracket
    // of "[[[1]]]" makes depth_ 3 and stops it.
    bool start_object(std::size_t) override { return ++depth_ <= maxDepth_; }
    bool end_object() override { return --depth_ >= 0; }
    bool start_array(std::size_t) override { return ++depth_ <= maxDepth_; }
    bool end_array() override { return --depth_ >= 0; }
    // Malformed text gives the same false as text nested too deep.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    int depth_ = 0;
    int maxDepth_;
};

template <class Json>
Json parseLimited(std::string_view text, int maxDepth) {
    if (!jsonWithinDepth(text, maxDepth)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

bool jsonWithinDepth(std::string_view text, int maxDepth) {
    DepthCheck check(maxDepth);
    // Strict also refuses text left over after the first value.
    return nlohmann::json::sax_parse(text, &check, nlohmann::json::input_format_t::json, /*strict=*/true);
}

nlohmann::json parseJson(std::string_view text, int maxDepth) {
    return parseLimited<nlohmann::json>(text, maxDepth);
}

nlohmann::ordered_json parseOrderedJson(std::string_view text, int maxDepth) {
    return parseLimited<nlohmann::ordered_json>(text, maxDepth);
}

}  // namespace engine
