#pragma once
// The game's command line: --set key=value (repeatable), --data-dir DIR, --settings FILE,
// --headless (no window: offscreen video), --frames N (quit after N frames), --help.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    std::vector<std::string> assignments;
    std::filesystem::path dataDir;
    std::filesystem::path userSettings;
    bool headless = false;
    long long frames = -1;
    bool help = false;
};

// nullopt with a message on stderr when the arguments are wrong.
std::optional<CommandLine> parseCommandLine(int argc, char** argv);
const char* usage();

}  // namespace app
