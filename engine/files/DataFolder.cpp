/*
 * Locates the data folder, guards it with a kernel lock, replaces whole files in it and reads
 * files back under a size limit. A save passes through writeAllToFd into a temporary neighbour of
 * the target, which takes the target's name only once its bytes are flushed. DataFolderLock
 * reports its outcome through a state rather than an error, so whoever creates it has to ask
 * before saving.
 */
#include "engine/files/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Files";

}  // namespace

bool writeAllToFd(int fd, std::string_view contents) {
    const char* p = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // With 10 bytes to send and 4 accepted, p moves on by 4 and the next turn offers the other
        // 6.
        p += n;
        left -= size_t(n);
    }
    return true;
}

std::filesystem::path defaultDataFolder() {
    // An empty variable counts as unset; used as it is, it would give a path relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "orvanta";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "orvanta";
    return std::filesystem::current_path() / "orvanta-data";
}

bool writeFileAtomic(const std::filesystem::path& file, std::string_view contents) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto tmp = file;
    // The process id and the counter keep two writers of one file off each other's temporary. It
    // sits in the target's own folder because rename cannot cross filesystems.
    tmp += ".tmp" + std::to_string(::getpid()) + "." + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error(kTag, "cannot write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    // The flush precedes the rename, so after a crash the new name does not stand for data that
    // never reached the disk.
    bool ok = writeAllToFd(fd, contents) && ::fsync(fd) == 0;
    // close stands left of && so that the descriptor is released even when the write failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(tmp.c_str(), file.c_str()) != 0) ok = false;
    if (!ok) {
        Log::error(kTag, "cannot write " + file.string() + ": " + std::strerror(errno));
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto file = folder / "orvanta.lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::warning(kTag, "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno));
        return;
    }
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting for the other
    // game to end.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::TakenByAnother;
    } else {
        Log::warning(kTag, "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno));
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    auto refuse = [&] {
        Log::error(kTag,
                   "refusing " + file.string() + ": larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    };
    // One read into a string of the file's size, not a stream that grows and is copied out.
    std::string bytes;
    std::error_code ec;
    // Pipes and other special files count as size 0 here and are left to the chunk loop.
    const uintmax_t size =
        std::filesystem::is_regular_file(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    if (!ec && size > maxBytes) return refuse();
    if (!ec && size > 0) {
        bytes.resize(size_t(size));
        in.read(bytes.data(), std::streamsize(size));
        bytes.resize(size_t(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    // A file that shrank leaves the stream in a failed state, which would stop the loop below.
    in.clear();
    // Whatever the size did not cover (a file that grew, a pipe) follows, up to the limit.
    char chunk[65536];
    // The last chunk is usually short: read fails, yet gcount still says how many bytes arrived.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        if (bytes.size() + size_t(in.gcount()) > maxBytes) return refuse();
        bytes.append(chunk, size_t(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace engine
