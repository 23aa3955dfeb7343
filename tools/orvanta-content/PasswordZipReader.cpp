/*
 * Lists and extracts zip entries from bytes held in memory, using libzip. The reader keeps just
 * the bytes and the password; every operation opens a temporary archive over them and discards it
 * on return, so no libzip handle lives between calls.
 */
#include "tools/orvanta-content/PasswordZipReader.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace content {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

Archive openArchive(const std::string& bytes, const std::string& password, std::string* error) {
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 leaves the buffer owned by the caller and libzip does not copy it, so `bytes` must
    // outlive the returned archive.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY, &ze) : nullptr;
    if (!z) {
        // Only a successful open takes over the source; after a failure it still belongs to this
        // function.
        if (src) zip_source_free(src);
        if (error) *error = std::string("not a zip archive: ") + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return nullptr;
    }
    zip_error_fini(&ze);
    // This only stores the password, so a wrong one goes unnoticed in Open and surfaces in Read.
    zip_set_default_password(z, password.c_str());
    return Archive(z);
}
}  // namespace

std::optional<PasswordZipReader> PasswordZipReader::Open(std::string bytes, std::string_view password,
                                                         std::string* error) {
    PasswordZipReader reader(std::move(bytes), std::string(password));
    if (!openArchive(reader.bytes_, reader.password_, error)) return std::nullopt;
    return reader;
}

std::vector<std::string> PasswordZipReader::EntryNames() const {
    std::vector<std::string> names;
    auto z = openArchive(bytes_, password_, nullptr);
    if (!z) return names;
    zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* name = zip_get_name(z.get(), zip_uint64_t(i), 0)) names.emplace_back(name);
    return names;
}

bool PasswordZipReader::Has(std::string_view name) const {
    auto names = EntryNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<std::string> PasswordZipReader::Read(std::string_view name, std::string* error) const {
    auto z = openArchive(bytes_, password_, error);
    if (!z) return std::nullopt;
    // libzip expects a terminated string, which a string_view does not guarantee.
    std::string entry(name);
    zip_int64_t index = zip_name_locate(z.get(), entry.c_str(), 0);
    zip_stat_t st;
    if (index < 0 || zip_stat_index(z.get(), zip_uint64_t(index), 0, &st) != 0) {
        if (error) *error = "no entry " + entry;
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen_index(z.get(), zip_uint64_t(index), 0);
    if (!f) {
        if (error) *error = "cannot open " + entry + ": " + zip_strerror(z.get());
        return std::nullopt;
    }
    std::string data(size_t(st.size), '\0');
    zip_int64_t got = zip_fread(f, data.data(), st.size);
    int closed = zip_fclose(f);  // checks the entry's checksum and authentication code
    // A short read counts as a failure too, so the caller gets the full length or nullopt, never a
    // partial entry.
    if (got < 0 || zip_uint64_t(got) != st.size || closed != 0) {
        if (error) *error = "cannot read " + entry + " (wrong password or damaged archive)";
        return std::nullopt;
    }
    return data;
}

}  // namespace content
