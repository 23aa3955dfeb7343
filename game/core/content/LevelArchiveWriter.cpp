/*
 * Builds a zip in memory with libzip and returns its bytes. Write hashes the entries into a seed,
 * holds a SeededRandomScope so that OpenSSL's random bytes follow from that seed, and runs
 * writeArchive inside it; Zip runs writeArchive without the scope. writeArchive adds the entries,
 * closes the archive into a buffer and reads that buffer back. Failure text travels up through
 * `why` and reaches the caller only when an `error` pointer was given.
 */
#include "game/core/content/LevelArchiveWriter.h"

// libzip draws each entry's encryption salt from OpenSSL's RAND; the scope below swaps in a
// generator seeded from the content while the archive is written, through the older
// RAND_METHOD hook that OpenSSL 3 still honours.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zip.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>

namespace quelt::model {
namespace {

// Fixed entry time (1 January 2020, 00:00) in DOS form, so no build clock reaches the bytes.
constexpr zip_uint16_t kDosDate = ((2020 - 1980) << 9) | (1 << 5) | 1;
// The date above packs to 40 * 512 + 1 * 32 + 1 = 20513; midnight is plain 0 in the time word.
constexpr zip_uint16_t kDosTime = 0;

// Replaces OpenSSL's generator for as long as the object lives. The hook and the state are
// process-wide, so the mutex makes a second scope wait until the first has ended.
class SeededRandomScope {
public:
    explicit SeededRandomScope(const std::array<unsigned char, SHA256_DIGEST_LENGTH>& seed) : lock_(mutex()) {
        // `used` starts at the full block size, which marks the block as spent: the first request
        // then hashes counter 0. The state must be ready before the method is installed.
        state() = {seed, 0, {}, SHA256_DIGEST_LENGTH};
        previous_ = RAND_get_rand_method();
        RAND_set_rand_method(&method());
    }
    // The body runs before lock_ is destroyed, so the earlier method is back in place before
    // another scope can start.
    ~SeededRandomScope() { RAND_set_rand_method(previous_); }
    SeededRandomScope(const SeededRandomScope&) = delete;
    SeededRandomScope& operator=(const SeededRandomScope&) = delete;

private:
    struct State {
        std::array<unsigned char, SHA256_DIGEST_LENGTH> seed;
        uint64_t counter;
        std::array<unsigned char, SHA256_DIGEST_LENGTH> block;
        size_t used;
    };
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static State& state() {
        static State s;
        return s;
    }
    // SHA-256 over seed and a counter: a stream that depends on nothing but the seed.
    static int bytes(unsigned char* out, int count) {
        auto& s = state();
        // Unused block bytes carry over to the next call: after a request for 16 bytes, one for 20
        // takes the last 16 of the first block and 4 of the second.
        for (int i = 0; i < count; ++i) {
            if (s.used == s.block.size()) {
                unsigned char input[SHA256_DIGEST_LENGTH + 8];
                std::memcpy(input, s.seed.data(), s.seed.size());
                // Least significant byte first, whatever the machine's byte order: counter 258 is
                // written as 2, 1 and six zeros.
                for (int k = 0; k < 8; ++k)
                    input[SHA256_DIGEST_LENGTH + k] = (unsigned char)(s.counter >> (8 * k));
                ++s.counter;
                SHA256(input, sizeof input, s.block.data());
                s.used = 0;
            }
            out[i] = s.block[s.used++];
        }
        // OpenSSL reads 1 as success; this stream cannot run dry.
        return 1;
    }
    static int status() { return 1; }
    static const RAND_METHOD& method() {
        // The slots are seed, bytes, cleanup, add, pseudorand and status. Both kinds of byte
        // request draw from the one stream.
        static const RAND_METHOD m{nullptr, &bytes, nullptr, nullptr, &bytes, &status};
        return m;
    }

    std::lock_guard<std::mutex> lock_;
    const RAND_METHOD* previous_;
};

std::array<unsigned char, SHA256_DIGEST_LENGTH> contentSeed(const std::vector<ArchiveEntry>& entries) {
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    for (const auto& e : entries) {
        // The lengths go in ahead of the bytes so that boundaries count: name "ab" with data "c"
        // and name "a" with data "bc" join to the same text but give different seeds.
        uint64_t sizes[2] = {e.name.size(), e.data.size()};
        SHA256_Update(&ctx, sizes, sizeof sizes);
        SHA256_Update(&ctx, e.name.data(), e.name.size());
        SHA256_Update(&ctx, e.data.data(), e.data.size());
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> seed;
    SHA256_Final(seed.data(), &ctx);
    return seed;
}

// The message belongs to the error object, so it is copied out before zip_error_fini releases it.
std::string zipErrorText(zip_error_t* error) {
    return zip_error_strerror(error);
}

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

bool addEntry(zip_t* archive, const ArchiveEntry& entry, const std::string& password, std::string& why) {
    // The final 0 leaves the memory with the caller, and libzip does not copy it: the entry must
    // stay alive and unchanged until the archive is closed.
    zip_source_t* data = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    if (!data) {
        why = zip_strerror(archive);
        return false;
    }
    // With the overwrite flag, a second entry of the same name replaces the first instead of
    // failing.
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // The archive takes the source over only when the add succeeds, so this path has to free
        // it.
        zip_source_free(data);
        why = zip_strerror(archive);
        return false;
    }
    auto i = zip_uint64_t(index);
    // These calls only record settings; compression and encryption happen in zip_close. The
    // encryption step is passed over for an empty password.
    if (zip_set_file_compression(archive, i, ZIP_CM_DEFLATE, 9) != 0 ||
        (!password.empty() && zip_file_set_encryption(archive, i, ZIP_EM_AES_256, password.c_str()) != 0) ||
        zip_file_set_dostime(archive, i, kDosTime, kDosDate, 0) != 0) {
        why = zip_strerror(archive);
        return false;
    }
    return true;
}

std::optional<std::string> readAll(zip_source_t* source, std::string& why) {
    zip_stat_t st;
    if (zip_source_stat(source, &st) != 0 || zip_source_open(source) != 0) {
        why = zipErrorText(zip_source_error(source));
        return std::nullopt;
    }
    std::string bytes(size_t(st.size), '\0');
    zip_int64_t n = zip_source_read(source, bytes.data(), st.size);
    zip_source_close(source);
    // The sign is tested before the cast, since -1 would turn into a huge unsigned count.
    if (n < 0 || zip_uint64_t(n) != st.size) {
        why = "short read of the written archive";
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> writeArchive(const std::vector<ArchiveEntry>& entries, const std::string& password,
                                        std::string& why) {
    zip_error_t error;
    zip_error_init(&error);
    // Source frees this hold on every return path, including a failed open, which leaves the
    // buffer with us.
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error), &zip_source_free);
    if (!buffer) {
        why = zipErrorText(&error);
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        why = zipErrorText(&error);
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    zip_source_keep(buffer.get());  // the archive releases its hold on close; we still read it
    for (const auto& entry : entries) {
        if (!addEntry(archive, entry, password, why)) {
            // Discarding drops the archive's own hold on the buffer without writing anything;
            // `buffer` still releases the other.
            zip_discard(archive);
            return std::nullopt;
        }
    }
    // The entries are compressed, encrypted and written here, so this is where the salts are
    // drawn. After a failed close the archive is still open and must be discarded.
    if (zip_close(archive) != 0) {
        why = zip_strerror(archive);
        zip_discard(archive);
        return std::nullopt;
    }
    return readAll(buffer.get(), why);
}
}  // namespace

std::string LevelArchiveWriter::EntryName(std::string_view levelLanguageCode) {
    return std::string(levelLanguageCode) + "_levels.txt";
}

std::optional<std::string> LevelArchiveWriter::Zip(const std::vector<ArchiveEntry>& entries,
                                                   std::string_view password, std::string* error) {
    std::string why;
    auto bytes = writeArchive(entries, std::string(password), why);
    if (!bytes && error) *error = why;
    return bytes;
}

std::optional<std::string> LevelArchiveWriter::Write(const std::vector<ArchiveEntry>& entries,
                                                     std::string_view password, std::string* error) {
    std::string why;
    // Unlike Zip, an empty password is an error here, so this path never yields a plain archive.
    if (password.empty()) {
        why = "no archive password configured";
    } else {
        // The scope lasts to the end of this block and so covers the zip_close inside
        // writeArchive.
        SeededRandomScope random(contentSeed(entries));
        if (auto bytes = writeArchive(entries, std::string(password), why)) return bytes;
    }
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace quelt::model
