/*
 * Reads zip archives, with or without a password, through libzip from bytes held in memory.
 * DecryptFile fetches one entry by name, its path version loading the file and passing the bytes
 * on, while DecompressFile unpacks a whole archive in two passes: it checks and plans all names,
 * then writes. They share openBytes, setPassword and readEntry. These helpers report failures as a
 * `why` text, which the callers wrap into their result instead of throwing.
 */
#include "game/core/content/DecryptTool.h"

#include <zip.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "engine/files/DataFolder.h"

namespace quelt::model {
namespace {
// The archive's own failure texts, followed by the entry name or the reason.
constexpr std::string_view kReadFailed = "cannot read the archive entry ";
constexpr std::string_view kUnpackFailed = "cannot unpack the archive";

// zip_discard frees the handle without writing anything back to the archive.
struct Discard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, Discard>;

std::string errorText(zip_error_t& error) {
    // The text is copied before zip_error_fini, which may free the string that zip_error_strerror
    // returned.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

Archive openBytes(std::string_view bytes, std::string& why) {
    // libzip takes zero bytes for an archive without entries; for us it is a broken file.
    if (bytes.empty()) {
        why = "the archive is empty";
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller: libzip neither copies nor frees them, so they must
    // outlive the returned archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        why = errorText(error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // After a failed open the source is still ours to free; after a successful one the archive
        // owns it.
        zip_source_free(source);
        why = errorText(error);
        return nullptr;
    }
    zip_error_fini(&error);
    return Archive(archive);
}

void setPassword(zip_t* archive, std::string_view password) {
    // A string_view need not end in a null character, which libzip expects, hence the copy.
    // Passing nullptr clears the default password.
    std::string copy(password);
    zip_set_default_password(archive, copy.empty() ? nullptr : copy.c_str());
}

std::optional<std::string> readEntry(zip_t* archive, zip_uint64_t index, std::string& why) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Refuses an entry by its declared size before anything is unpacked; the loop below counts the
    // real bytes too, since the declared size may be absent or wrong.
    if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > DecryptTool::kMaxEntryBytes) {
        why = "the entry is larger than " + std::to_string(DecryptTool::kMaxEntryBytes) + " bytes";
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) {
        why = zip_strerror(archive);
        return std::nullopt;
    }
    std::string bytes;
    // The check above bounds this reservation. If the stat call failed, zip_stat_init has left
    // `valid` at 0 and nothing is reserved.
    if (stat.valid & ZIP_STAT_SIZE) bytes.reserve(size_t(stat.size));
    char buffer[1 << 16];
    while (true) {
        zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            why = zip_file_strerror(file);
            zip_fclose(file);
            return std::nullopt;
        }
        if (n == 0) break;
        if (bytes.size() + size_t(n) > DecryptTool::kMaxEntryBytes) {
            why = "the entry is larger than " + std::to_string(DecryptTool::kMaxEntryBytes) + " bytes";
            zip_fclose(file);
            return std::nullopt;
        }
        bytes.append(buffer, size_t(n));
    }
    // The handle is gone after zip_fclose, so a late error arrives as a plain code and its text is
    // built from that.
    if (int code = zip_fclose(file); code != 0) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        why = errorText(error);
        return std::nullopt;
    }
    return bytes;
}

ZipEntryText failed(std::string_view entryName, const std::string& why) {
    return {ZipEntryText::Status::Failed, {}, std::string(kReadFailed) + std::string(entryName) + ": " + why};
}

// Names must match exactly, case included. The first match decides the result, even when reading
// it fails; later duplicates are not tried.
ZipEntryText findEntry(zip_t* archive, std::string_view entryName) {
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, zip_uint64_t(i), 0);
        if (!name || entryName != name) continue;
        std::string why;
        auto bytes = readEntry(archive, zip_uint64_t(i), why);
        if (!bytes) return failed(entryName, why);
        return {ZipEntryText::Status::Found, std::move(*bytes), {}};
    }
    return {};
}

// The entry's place under the target folder; nullopt when its name would leave the folder.
std::optional<std::filesystem::path> placeInside(std::string name) {
    // Backslashes become slashes first, so that "a\..\..\b" splits into parts on every platform
    // and its ".." is seen below.
    for (char& c : name)
        if (c == '\\') c = '/';
    // Absolute names and drive prefixes such as "C:" are refused because joining one to the target
    // folder could replace that folder instead of extending it.
    if (name.empty() || name.front() == '/' || (name.size() >= 2 && name[1] == ':')) return std::nullopt;
    std::filesystem::path relative(name);
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return relative;
}

// Compares the paths with links resolved. For root /data, /data/x gives "x" and passes, the root
// itself gives "." and passes, and /tmp gives "../tmp" and fails. A path that cannot be resolved
// counts as outside.
bool within(const std::filesystem::path& root, const std::filesystem::path& path) {
    std::error_code ec;
    auto canonicalRoot = std::filesystem::weakly_canonical(root, ec);
    if (ec) return false;
    auto canonicalPath = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    auto relative = canonicalPath.lexically_relative(canonicalRoot);
    return !relative.empty() && *relative.begin() != "..";
}

// Best effort: an error while setting the time lands in `ec` and is ignored, so the unpacking goes
// on.
void keepTime(const std::filesystem::path& file, const zip_stat_t& stat) {
    if (!(stat.valid & ZIP_STAT_MTIME)) return;
    std::error_code ec;
    auto when = std::chrono::system_clock::from_time_t(stat.mtime);
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::from_sys(when), ec);
}

// The count is 0 even when earlier entries were already written; those files stay in the folder.
UnpackResult unpackFailed(const std::string& why) {
    return {false, 0, std::string(kUnpackFailed) + ": " + why};
}
}  // namespace

ZipEntryText DecryptTool::DecryptFile(std::string_view archiveBytes, std::string_view entryName,
                                      std::string_view password) {
    std::string why;
    Archive archive = openBytes(archiveBytes, why);
    if (!archive) return failed(entryName, why);
    setPassword(archive.get(), password);
    return findEntry(archive.get(), entryName);
}

ZipEntryText DecryptTool::DecryptFile(const std::filesystem::path& archive, std::string_view entryName,
                                      std::string_view password) {
    auto bytes = engine::readFile(archive);
    if (!bytes) return failed(entryName, "cannot read " + archive.string());
    return DecryptFile(std::string_view(*bytes), entryName, password);
}

UnpackResult DecryptTool::DecompressFile(const std::filesystem::path& archivePath,
                                         const std::filesystem::path& folder, std::string_view password) {
    auto bytes = engine::readFile(archivePath);
    if (!bytes) return unpackFailed("cannot read " + archivePath.string());
    std::string why;
    Archive archive = openBytes(*bytes, why);
    if (!archive) return unpackFailed(why);
    setPassword(archive.get(), password);

    struct Planned {
        zip_uint64_t index;
        std::filesystem::path target;
        bool folder;
    };
    // All names are checked before the first write, so one bad name rejects the archive with the
    // folder untouched.
    std::vector<Planned> plan;
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), zip_uint64_t(i), 0);
        auto relative = name ? placeInside(name) : std::nullopt;
        if (!relative)
            return unpackFailed("entry '" + std::string(name ? name : "") + "' would leave the folder");
        // A trailing slash marks a folder entry, which is created below but has no data to write
        // and is not counted in `files`.
        plan.push_back({zip_uint64_t(i), folder / *relative, std::string_view(name).ends_with('/')});
    }

    UnpackResult result{true, 0, {}};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const auto& entry : plan) {
        std::filesystem::path dir = entry.folder ? entry.target : entry.target.parent_path();
        std::filesystem::create_directories(dir, ec);
        // A link already in the folder must not carry a write outside it.
        if (ec || !within(folder, dir)) return unpackFailed("cannot place " + entry.target.string());
        if (entry.folder) continue;
        auto data = readEntry(archive.get(), entry.index, why);
        if (!data) return unpackFailed(entry.target.filename().string() + ": " + why);
        if (!engine::writeFileAtomic(entry.target, *data))
            return unpackFailed("cannot write " + entry.target.string());
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The time is set after the write, which would otherwise leave the current time on the
        // file.
        if (zip_stat_index(archive.get(), entry.index, 0, &stat) == 0) keepTime(entry.target, stat);
        ++result.files;
    }
    return result;
}

}  // namespace quelt::model
