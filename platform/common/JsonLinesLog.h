#pragma once
// An append-only file of JSON records, one a line. Each line goes out in one write on a file
// opened for appending, so a crash can at worst cut the last line, never earlier ones.
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

namespace platform {

class JsonLinesLog {
public:
    JsonLinesLog(std::filesystem::path file, std::string logTag);

    // False (and a log line) when the file cannot be written.
    bool append(const nlohmann::json& record);
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::string tag_;
    std::mutex mutex_;
};

}  // namespace platform
