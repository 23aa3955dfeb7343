#pragma once
// Reads entries of a password-protected zip held in memory, for inspecting built content.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class PasswordZipReader {
public:
    // Nullopt and `error` when the bytes are not a zip archive.
    static std::optional<PasswordZipReader> Open(std::string bytes, std::string_view password, std::string* error);

    std::vector<std::string> EntryNames() const;
    bool Has(std::string_view name) const;
    // The whole entry; nullopt and `error` when it is missing or does not decrypt.
    std::optional<std::string> Read(std::string_view name, std::string* error) const;

private:
    PasswordZipReader(std::string bytes, std::string password)
        : bytes_(std::move(bytes)), password_(std::move(password)) {}
    std::string bytes_;
    std::string password_;
};

}  // namespace content
