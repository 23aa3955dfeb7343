/*
 * Reads argv once from left to right and gathers the result in one CommandLine. A flag that takes
 * a value consumes the next argument as well; the first wrong argument prints a message and ends
 * the parse with nullopt, so a caller never sees a half-filled result. A repeated --set appends in
 * order, while a repeated --data-dir, --settings or --frames replaces the earlier value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace app {

const char* usage() {
    return "usage: orvanta [--set key=value]... [--data-dir DIR] [--settings FILE] [--headless] [--frames N]\n";
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Advances i through the reference capture, so the loop goes on behind the value. The
        // value is taken whatever it looks like: after --data-dir, "--headless" becomes the
        // folder.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "orvanta: %s needs a value\n%s", argv[i], usage());
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--set") {
            auto v = value();
            if (!v) return std::nullopt;
            // "a=" passes with an empty value; "=b" and "ab" do not. An empty string fails the
            // first test, so front() is never called on it.
            if (v->find('=') == std::string::npos || v->front() == '=') {
                std::fprintf(stderr, "orvanta: --set expects key=value, got '%s'\n", v->c_str());
                return std::nullopt;
            }
            cl.assignments.push_back(*v);
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.dataDir = *v;
        } else if (arg == "--settings") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.userSettings = *v;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--frames") {
            auto v = value();
            if (!v) return std::nullopt;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), cl.frames);
            // The end check refuses trailing text such as "12x". Zero passes, but a negative count
            // is refused because -1 stands for no limit.
            if (ec != std::errc() || end != v->data() + v->size() || cl.frames < 0) {
                std::fprintf(stderr, "orvanta: --frames expects a count, got '%s'\n", v->c_str());
                return std::nullopt;
            }
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else {
            std::fprintf(stderr, "orvanta: unknown argument '%s'\n%s", argv[i], usage());
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace app
