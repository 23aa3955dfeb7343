#pragma once
// The persistent data folder ($XDG_DATA_HOME/orvanta or --data-dir) and whole-file writes that
// are never torn: write to a temporary file, flush it, rename it over the old one.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Held for the life of a running game: a second copy on the same folder finds it taken and runs
// without saving, so neither copy's progress overwrites the other's. The lock is the kernel's
// (flock on "orvanta.lock"), so a killed game never leaves it behind.
class DataFolderLock {
public:
    enum class State { Held, TakenByAnother, Unavailable };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Unavailable: the folder cannot hold a lock file (read-only); saving fails there anyway.
    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

// Default folder: $XDG_DATA_HOME/orvanta, else ~/.local/share/orvanta.
std::filesystem::path defaultDataFolder();

// Writes `contents` to `file` atomically; false (and a log line) on failure, the old file untouched.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view contents);
// Writes all of `contents` to an open descriptor, retrying short writes and interrupts.
bool writeAllToFd(int fd, std::string_view contents);
// The largest file readFile takes unless the caller says otherwise.
inline constexpr std::size_t kDefaultMaxFileBytes = 256u << 20;

// Reads a whole file; nullopt when it is missing or unreadable, or (with a log line) when it holds
// more than `maxBytes`.
std::optional<std::string> readFile(const std::filesystem::path& file,
                                    std::size_t maxBytes = kDefaultMaxFileBytes);

}  // namespace engine
