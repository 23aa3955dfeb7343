/*
 * Checks reading one named entry from an encrypted zip held in memory, and unpacking a whole zip
 * file to a folder. Archives are built in the test with a known password, then used as they are,
 * damaged, or given entry names that lead elsewhere. Reading reports found, no entry or failed;
 * unpacking reports ok with a file count, or an error text. The unpacking tests work in temporary
 * folders and look at the disk afterwards as well as at the result.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/files/DataFolder.h"
#include "game/core/content/DecryptTool.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/TempDir.h"

namespace {

using quelt::model::DecryptTool;
using quelt::model::ZipEntryText;
using testing_support::ContentFixture;
using Status = ZipEntryText::Status;

TEST(DecryptTool, ReadsTheEntryOfExactlyThatName) {
    const std::string archive =
        ContentFixture::Archive({{"en_levels.txt", "english"}, {"de_levels.txt", "deutsch"}});
    const std::string password = ContentFixture::Password();
    struct Case {
        const char* entry;
        Status status;
        const char* text;
    };
    // Names must match in full, including case. A readable archive without the name is NoEntry
    // with empty text, which callers can tell apart from Failed.
    const Case cases[] = {
        {"en_levels.txt", Status::Found, "english"},
        {"de_levels.txt", Status::Found, "deutsch"},
        {"EN_levels.txt", Status::NoEntry, ""},
        {"fr_levels.txt", Status::NoEntry, ""},
        {"", Status::NoEntry, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        auto read = DecryptTool::DecryptFile(std::string_view(archive), c.entry, password);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.text, c.text);
    }
}

TEST(DecryptTool, BadArchivesFailWithTheReasonAndNeverThePassword) {
    const std::string archive = ContentFixture::Archive({{"en_levels.txt", std::string(5000, 'x')}});
    std::string flipped = archive;
    flipped[flipped.size() / 3] ^= 0x55;  // inside the encrypted data
    const std::string password = ContentFixture::Password();
    struct Case {
        const char* name;
        std::string bytes;
        std::string password;
    };
    // A zip ends with a directory end record of at least 22 bytes, so cutting 10 bytes leaves the
    // data whole but that record incomplete.
    const Case cases[] = {
        {"wrong password", archive, "wrong"},
        {"no password", archive, ""},
        {"truncated", archive.substr(0, archive.size() / 2), password},
        {"cut before the directory end", archive.substr(0, archive.size() - 10), password},
        {"corrupt data", flipped, password},
        {"empty", "", password},
        {"not a zip", "hello, world", password},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = DecryptTool::DecryptFile(std::string_view(c.bytes), "en_levels.txt", c.password);
        EXPECT_EQ(read.status, Status::Failed);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the reason after it free.
        EXPECT_EQ(read.error.rfind("cannot read the archive entry en_levels.txt: ", 0), 0u) << read.error;
        // Looks for the right password, which the truncated and corrupt cases do pass in, so an
        // error that quoted its input would be caught.
        EXPECT_EQ(read.error.find(password), std::string::npos);
    }
}

TEST(DecryptTool, UnpacksEveryEntryWithItsFoldersAndTime) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::writeFileAtomic(
        dir / "a.zip",
        ContentFixture::Archive({{"top.txt", "1"}, {"sub/deeper/file.txt", "2"}, {"sub/", ""}})));
    auto result = DecryptTool::DecompressFile(dir / "a.zip", dir / "out", ContentFixture::Password());
    ASSERT_TRUE(result.ok) << result.error;
    // Three entries go in, but "sub/" is a folder and is not counted.
    EXPECT_EQ(result.files, 2);
    EXPECT_EQ(engine::readFile(dir / "out/top.txt"), "1");
    EXPECT_EQ(engine::readFile(dir / "out/sub/deeper/file.txt"), "2");
    // The archive's entries carry a fixed time in 2020, not the time of unpacking.
    auto written = std::filesystem::last_write_time(dir / "out/top.txt");
    auto year2021 = std::chrono::sys_days{std::chrono::year{2021} / 1 / 1};
    // Files left with the time of writing would be later than 2021 and fail here. The conversion
    // is needed because the file clock may count from another starting point than the system
    // clock.
    EXPECT_LT(std::chrono::file_clock::to_sys(written), year2021);
}

TEST(DecryptTool, NeverWritesOutsideTheTargetFolder) {
    // Ways out of the target: a parent step, a parent step hidden behind a folder, an absolute
    // path, a backslash, and a link already on disk. "sub/../../escape.txt" goes down one level
    // and up two, so it lands beside the target.
    const char* names[] = {"../escape.txt", "sub/../../escape.txt", "/tmp/escape.txt", "..\\escape.txt",
                           "link/escape.txt"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // A fresh folder for each name, so files from one case cannot affect the next.
        testing_support::TempDir dir;
        std::filesystem::create_directories(dir / "out");
        std::filesystem::create_directories(dir / "outside");
        std::filesystem::create_directory_symlink(dir / "outside", dir / "out/link");
        // The harmless entry comes first, so an unpacker that checked names only as it reached
        // them would already have written it.
        ASSERT_TRUE(engine::writeFileAtomic(dir / "a.zip",
                                            ContentFixture::Archive({{"fine.txt", "1"}, {name, "2"}})));
        auto result = DecryptTool::DecompressFile(dir / "a.zip", dir / "out", ContentFixture::Password());
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error.rfind("cannot unpack the archive", 0), 0u) << result.error;
        EXPECT_FALSE(std::filesystem::exists(dir / "escape.txt"));
        EXPECT_FALSE(std::filesystem::exists(dir / "outside/escape.txt"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/escape.txt"));
        // A name that shows the escape by itself refuses the archive before anything is written.
        if (!std::string_view(name).starts_with("link/")) {
            // The link case is left out because its name looks ordinary; only the folder on disk
            // shows where it leads, so the good entry may have been written by then.
            EXPECT_FALSE(std::filesystem::exists(dir / "out/fine.txt")) << "the good entry came out first";
        }
    }
}

TEST(DecryptTool, UnpackingAMissingOrBadArchiveFails) {
    testing_support::TempDir dir;
    // A missing file and a file that is no zip must both come back as a failed result, not as an
    // exception.
    EXPECT_FALSE(DecryptTool::DecompressFile(dir / "none.zip", dir / "out").ok);
    ASSERT_TRUE(engine::writeFileAtomic(dir / "bad.zip", "not a zip"));
    auto result = DecryptTool::DecompressFile(dir / "bad.zip", dir / "out");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
