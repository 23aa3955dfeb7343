/*
 * Turns each record into one compact line, then opens, writes and closes the file under a mutex,
 * so threads sharing one log object take turns and no descriptor stays open between calls.
 */
#include "platform/common/JsonLinesLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace platform {

JsonLinesLog::JsonLinesLog(std::filesystem::path file, std::string logTag)
    : file_(std::move(file)), tag_(std::move(logTag)) {}

bool JsonLinesLog::append(const nlohmann::json& record) {
    // Invalid UTF-8 in a parameter is replaced rather than throwing out of the caller.
    std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    std::error_code ec;
    // The error code goes unread: if the folder is still missing, the open below fails and is
    // reported.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    if (ok) {
        ssize_t written;
        do {
            written = ::write(fd, line.data(), line.size());
        } while (written < 0 && errno == EINTR);
        ok = written == ssize_t(line.size());
        // close stands first in the expression so that it runs even after a failed write.
        ok = (::close(fd) == 0) && ok;
    }
    if (!ok) engine::Log::error(tag_, "cannot append to " + file_.string() + ": " + std::strerror(errno));
    return ok;
}

}  // namespace platform
