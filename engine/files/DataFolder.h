#pragma once
// The persistent data folder ($XDG_DATA_HOME/orvanta or --data-dir) and whole-file writes that
// are never torn: write to a temporary file, flush it, rename it over the old one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Default folder: $XDG_DATA_HOME/orvanta, else ~/.local/share/orvanta.
std::filesystem::path defaultDataFolder();

// Writes `contents` to `file` atomically; false (and a log line) on failure, the old file untouched.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view contents);
// Writes all of `contents` to an open descriptor, retrying short writes and interrupts.
bool writeAllToFd(int fd, std::string_view contents);
// Reads a whole file; nullopt when it is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& file);

}  // namespace engine
