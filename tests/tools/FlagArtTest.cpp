// A language's flag is its country's emoji flag (a pair of regional indicator symbols), cut to
// the flag so that no transparent margin makes it look small or off-centre on a button.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/orvanta-content/IconArt.h"

namespace {

using content::IconArt;

TEST(FlagArt, TheCountryCodeNamesItsRegionalIndicatorPair) {
    struct Row {
        const char* country;
        std::optional<std::string> file;
    };
    const Row rows[] = {
        {"DE", "1f1e9-1f1ea"}, {"US", "1f1fa-1f1f8"}, {"JP", "1f1ef-1f1f5"},
        {"AZ", "1f1e6-1f1ff"}, {"de", std::nullopt},  {"D", std::nullopt},
        {"DEU", std::nullopt}, {"D1", std::nullopt},  {"", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(IconArt::FlagFile(row.country), row.file) << row.country;
}

TEST(FlagArt, AFlagFillsItsPictureAndABadCountryIsNamed) {
    IconArt art(IconArt::DefaultCache());
    std::string error;
    ASSERT_TRUE(art.Available(&error)) << error;
    auto flag = art.Flag("DE", 144, &error);
    ASSERT_TRUE(flag) << error;
    EXPECT_EQ(flag->width, 144);
    EXPECT_NEAR(flag->height, 104, 2);  // the emoji's 36 x 26 flag
    // Every edge of the picture is flag: the middle of each side is opaque.
    const int midX = flag->width / 2, midY = flag->height / 2;
    for (auto [x, y] : {std::pair{midX, 0}, std::pair{midX, flag->height - 1}, std::pair{0, midY},
                        std::pair{flag->width - 1, midY}})
        EXPECT_GT(flag->pixel(x, y).a, 0.9f) << x << "," << y;

    EXPECT_FALSE(art.Flag("de", 144, &error));
    EXPECT_NE(error.find("\"de\" is not a two-letter country code"), std::string::npos) << error;
    EXPECT_FALSE(art.Flag("XX", 144, &error));  // no such flag in the set
    EXPECT_NE(error.find("no flag for XX (1f1fd-1f1fd.svg)"), std::string::npos) << error;
}

TEST(FlagArt, TheCreditsNameEveryFlagDrawn) {
    IconArt art(IconArt::DefaultCache());
    std::string error;
    auto credits = art.Credits({"US", "TH"}, &error);
    ASSERT_TRUE(credits) << error;
    EXPECT_NE(credits->find("Flags: 1f1fa-1f1f8 (US) 1f1f9-1f1ed (TH)"), std::string::npos) << *credits;
}

}  // namespace
