#pragma once
// Writes the level archive "Language_levels": a zip whose entries are AES-encrypted under one
// password (the setting "content.levelArchivePassword"). The bytes depend only on the entries
// and the password, so two builds of the same content are identical.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::model {

struct ArchiveEntry {
    std::string name;
    std::string data;
};

class LevelArchiveWriter {
public:
    static constexpr std::string_view kResourceName = "Language_levels";
    static constexpr std::string_view kPasswordSetting = "content.levelArchivePassword";

    // "{code}_levels.txt"
    static std::string EntryName(std::string_view levelLanguageCode);

    // A zip of the entries in the given order, each compressed and with a fixed entry time, and
    // encrypted under `password` unless it is empty (then the bytes depend on the entries only).
    static std::optional<std::string> Zip(const std::vector<ArchiveEntry>& entries, std::string_view password,
                                          std::string* error = nullptr);
    // The archive's bytes with the entries in the given order; nullopt and `error` on failure.
    static std::optional<std::string> Write(const std::vector<ArchiveEntry>& entries,
                                            std::string_view password, std::string* error = nullptr);
};

}  // namespace quelt::model
