#include <gtest/gtest.h>

#include "engine/files/DataFolder.h"
#include "tests/support/TempDir.h"

namespace {

TEST(DataFolder, ReadFileGivesEveryByteWhateverTheFileSaysItsSizeIs) {
    testing_support::TempDir dir;
    std::string binary(1 << 20, '\0');
    for (size_t i = 0; i < binary.size(); ++i) binary[i] = char(i * 7 % 251);
    ASSERT_TRUE(engine::writeFileAtomic(dir / "big.bin", binary));
    ASSERT_TRUE(engine::writeFileAtomic(dir / "empty", ""));

    EXPECT_TRUE(engine::readFile(dir / "big.bin") == binary);
    EXPECT_EQ(engine::readFile(dir / "empty"), "");
    EXPECT_EQ(engine::readFile(dir / "missing"), std::nullopt);
    // A folder is no file with bytes; nothing breaks.
    EXPECT_EQ(engine::readFile(dir.path()).value_or(""), "");
    // Files whose size is unknown up front (0 here) are read to their end all the same.
    auto status = engine::readFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
}

}  // namespace
