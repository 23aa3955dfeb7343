/*
 * Checks which addresses the link opener accepts and how an accepted one reaches a program. The
 * opener tests pass in a recording callback, or none, so no browser starts, while the last test
 * runs real processes through ProcessLauncher in a temporary folder.
 */
#include <gtest/gtest.h>

#include "platform/links/DesktopLinkOpener.h"
#include "platform/links/ProcessLauncher.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Links, OnlyWebAndStoreAddressesAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme is matched in either case, and something must follow the "//". Text starting with
    // a dash is refused, as a program could take it for an option, and so are spaces, line breaks
    // and bytes outside ASCII.
    const Case cases[] = {
        {"https://orvanta.example/privacy", true},
        {"http://orvanta.example/a?b=c&d=e", true},
        {"HTTPS://orvanta.example", true},
        {"market://details?id=com.example.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@orvanta.example", false},
        {"https://", false},
        {"https:orvanta.example", false},
        {"-h", false},
        {"--help https://orvanta.example", false},
        {"https://orvanta.example/a b", false},
        {"https://orvanta.example/\nrm -rf ~", false},
        {"https://orvanta.example/\xc3\xa9", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::isOpenableUrl(c.url), c.openable) << c.url;
}

TEST(Links, StorePagesNeedPackageIds) {
    EXPECT_EQ(platform::storePageUrl("com.example.game"), "market://details?id=com.example.game");
    // The "&" would add a second query parameter to the market address, so text that is no package
    // id gives an empty string.
    EXPECT_EQ(platform::storePageUrl("com.example.game&x=1"), "");
    EXPECT_EQ(platform::storePageUrl(".com"), "");
    EXPECT_EQ(platform::storePageUrl(""), "");
}

TEST(Links, OpenerRecordsAndPassesTheAddressAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    platform::DesktopLinkOpener opener([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    // A shell would act on $(...), ${IFS} and the semicolon; the address must arrive unchanged as
    // the one argument after xdg-open.
    const std::string tricky = "https://orvanta.example/?q=$(touch${IFS}x);echo";
    EXPECT_TRUE(opener.openUrl(tricky));
    EXPECT_TRUE(opener.openStorePage("com.example.game"));
    EXPECT_FALSE(opener.openUrl("file:///etc/passwd"));
    EXPECT_FALSE(opener.openStorePage("a;b"));

    EXPECT_EQ(opener.opened(), (std::vector<std::string>{tricky, "market://details?id=com.example.game"}));
    // Two launches for four calls: the refused addresses started nothing. ASSERT ends the test on
    // a mismatch, since the next line indexes the list.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", tricky}));
}

TEST(Links, OpenerWithoutLauncherOnlyRecords) {
    platform::DesktopLinkOpener opener;
    EXPECT_TRUE(opener.openUrl("https://orvanta.example"));
    EXPECT_EQ(opener.opened().size(), 1u);
}

TEST(Links, LauncherRunsNoShell) {
    testing_support::TempDir dir;
    // Through a shell this would create "pwned" as well; as an argument list it names one file.
    std::string name = (dir / "a;touch pwned").string();
    platform::ProcessLauncher launcher;
    ASSERT_TRUE(launcher.launch({"touch", name}).has_value());
    // touch runs in its own process and may still be busy when launch returns, so the files are
    // checked after the wait.
    launcher.waitAll();
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    // A shell would run "touch pwned" in the working directory, not in the temporary folder, so
    // both places are checked.
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    EXPECT_FALSE(launcher.launch({"orvanta-no-such-program"}).has_value());
    EXPECT_FALSE(launcher.launch({}).has_value());
}

}  // namespace
