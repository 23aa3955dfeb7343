#pragma once
// Reads entries of a password-protected zip (the level archive) and unpacks whole archives. The
// password is given by the caller and never logged. Failures come back as values, with the
// reason, so the caller logs them and uses its default.
#include <filesystem>
#include <string>
#include <string_view>

namespace quelt::model {

struct ZipEntryText {
    enum class Status { Found, NoEntry, Failed };
    Status status = Status::NoEntry;
    std::string text;   // the entry's bytes (UTF-8) when found
    std::string error;  // why not, when failed

    explicit operator bool() const { return status == Status::Found; }
};

struct UnpackResult {
    bool ok = false;
    int files = 0;
    std::string error;
};

class DecryptTool {
public:
    // Entries larger than this are refused: a level list is far smaller, and a bomb must not
    // take the memory with it.
    static constexpr size_t kMaxEntryBytes = 64u << 20;

    // The first entry (in archive order) whose name equals `entryName` exactly.
    static ZipEntryText DecryptFile(std::string_view archive, std::string_view entryName,
                                    std::string_view password);
    static ZipEntryText DecryptFile(const std::filesystem::path& archive, std::string_view entryName,
                                    std::string_view password);

    // Extracts every entry under `folder`, creating folders and keeping the entries' times. An
    // archive with an entry that would land outside `folder` (an absolute name, a ".." step) is
    // refused before anything is written.
    static UnpackResult DecompressFile(const std::filesystem::path& archive,
                                       const std::filesystem::path& folder, std::string_view password = {});
};

}  // namespace quelt::model
