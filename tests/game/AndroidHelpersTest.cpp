/*
 * Exercises the phone-facing helpers of AndroidUtils and ShareClass against fakes of the device,
 * the link opener and the mail program. A case sets fakeDevice().info, calls a helper, then reads
 * what reached the preferences, the list of opened links, the outgoing mail or the data folder.
 * The fakes keep their records from call to call, so a case with several calls clears or replaces
 * them in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/audio/null/NullAudio.h"
#include "game/core/ui/sound/PlaySound.h"

#include "engine/files/DataFolder.h"
#include "engine/render/Bitmap.h"
#include "game/core/state/GameContext.h"
#include "game/core/util/AndroidUtils.h"
#include "tests/game/ConfigFixture.h"

namespace {

using game_testing::ConfigFixture;
using quelt::utils::AndroidUtils;

class AndroidHelpersTest : public ConfigFixture {
protected:
    AndroidHelpersTest() { eng->settings().set("store.webPage", "https://store.example/details?id="); }
};

// Both listed apps are present from the start, so the false answers of the first half come from
// phonePlatform alone, and they leave no stored key. On the phone InitAppsInstalledState writes 0
// as well as 1, so an absent app has a key too.
TEST_F(AndroidHelpersTest, SiblingAppsAreCheckedOnThePhoneOnly) {
    fakeDevice().info.installedPackages = {"com.zelmor.app", "com.quorbel.app"};
    fakeDevice().info.phonePlatform = false;
    for (auto key : ShareClass::isAppsInstalledArr) EXPECT_FALSE(ShareClass::IsAppInstalled(key));
    for (auto key : ShareClass::isAppsInstalledArr) EXPECT_FALSE(GameContext::prefs().HasKey(key));

    fakeDevice().info.phonePlatform = true;
    EXPECT_FALSE(ShareClass::IsAppInstalled("SomethingElse"));
    EXPECT_FALSE(GameContext::prefs().HasKey("SomethingElse"));
    ShareClass::InitAppsInstalledState();
    const std::vector<std::pair<const char*, int>> stored{{"HestraInstallState", 0},
                                                          {"ZelmorInstallState", 1},
                                                          {"VantixInstallState", 0},
                                                          {"QuorbelInstallState", 1}};
    for (auto [key, value] : stored) {
        EXPECT_TRUE(GameContext::prefs().HasKey(key)) << key;
        EXPECT_EQ(GameContext::prefs().GetInt(key), value) << key;
    }
}

TEST_F(AndroidHelpersTest, CountryCodes) {
    fakeDevice().info.networkCountry = "";
    // Without a network country AndroidUtils answers the word null as text, which ShareClass does
    // not pass on.
    EXPECT_EQ(AndroidUtils::GetISOCountryCode(), "null");
    EXPECT_EQ(ShareClass::GetISOCountryCode(), "");
    fakeDevice().info.networkCountry = "br";
    EXPECT_EQ(AndroidUtils::GetISOCountryCode(), "br");
    EXPECT_EQ(ShareClass::GetISOCountryCode(), "br");
}

TEST_F(AndroidHelpersTest, RatingOpensThisAppsStorePage) {
    facade->config->Update->NewAppID = "com.other.vendor";  // never followed
    // The click of the rating button, through the game's sound player.
    std::filesystem::create_directories(dir / "assets" / "sounds");
    std::ofstream(dir / "assets" / "sounds" / "0.wav") << "x";
    PrefKeys::Sound.SetInt(1);
    // The player and one frame must come before rate() so that its click can sound; clearCalls
    // then drops whatever was recorded so far, leaving the final count to the clicks.
    eng->createObject("Sound")->AddComponent<PlaySound>()->soundtype = {"sounds/0"};
    frame();
    auto& audio = dynamic_cast<engine::NullAudio&>(eng->audio());
    audio.clearCalls();
    struct Case {
        bool phone, storeApp;
        std::vector<std::string> opened;
    };
    // The store app gets the market link; without it the package name is appended to the
    // store.webPage setting.
    for (const auto& c : {Case{true, true, {"market://details?id=com.orvanta.legacy"}},
                          Case{true, false, {"https://store.example/details?id=com.orvanta.legacy"}},
                          Case{false, true, {}}}) {
        // A new opener keeps the previous case's links out of opened(), and rted and the pause
        // list are reset for the same reason. Off the phone no link opens, yet rate() still sets
        // rted to 1 and records pause type 1.
        services.links = std::make_unique<platform::FakeLinkOpener>();
        PrefKeys::rted.Delete();
        ads.pauseTypes.clear();
        fakeDevice().info.phonePlatform = c.phone;
        fakeDevice().info.installedPackages =
            c.storeApp ? std::vector<std::string>{"com.android.vending"} : std::vector<std::string>{};
        ShareClass::rate();
        EXPECT_EQ(fakeLinks().opened(), c.opened);
        EXPECT_EQ(PrefKeys::rted.GetInt(), 1);
        EXPECT_EQ(ads.pauseTypes, std::vector<int>{1});
    }
    // One effect for each of the three rate() calls, the off-phone one included.
    EXPECT_EQ(std::ranges::count(audio.calls(), engine::AudioCallKind::PlayEffect, &engine::AudioCall::kind),
              3);

    services.links = std::make_unique<platform::FakeLinkOpener>();
    fakeDevice().info.phonePlatform = true;
    ShareClass::JumpToGoolge("com.hestra.app");
    // Text that is not a package name opens nothing, so the list holds just the first call's link.
    ShareClass::JumpToGoolge("not a package; rm -rf");
    EXPECT_EQ(fakeLinks().opened(), std::vector<std::string>{"market://details?id=com.hestra.app"});
}

TEST_F(AndroidHelpersTest, ScreenCaptureWritesAPlainFileNameIntoTheDataFolder) {
    EXPECT_FALSE(engine::loadBitmapFile(AndroidUtils::ScreenCapture("none.jpg")));  // nothing drawn yet
    eng->renderer().beginFrame(120, 200, engine::Color{0.2f, 0.4f, 0.6f, 1});
    eng->renderer().endFrame();
    auto path = AndroidUtils::ScreenCapture("support.jpg");
    EXPECT_EQ(path, eng->dataDir() / "support.jpg");
    auto image = engine::loadBitmapFile(path);  // a JPEG of the screen's size
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 120);
    EXPECT_EQ(image->height, 200);
    // Empty names, dot names and names with a folder part are refused with an empty path; the
    // check after the loop confirms that ../escape.jpg left nothing beside the data folder.
    for (auto bad : {"", "..", ".", "../escape.jpg", "sub/dir.jpg", "/tmp/abs.jpg"})
        EXPECT_TRUE(AndroidUtils::ScreenCapture(bad).empty()) << bad;
    EXPECT_FALSE(std::filesystem::exists(eng->dataDir().parent_path() / "escape.jpg"));
}

TEST_F(AndroidHelpersTest, SupportMailNeedsItsAttachment) {
    // A missing attachment stops the whole mail rather than sending it bare.
    AndroidUtils::ShareImageByEmail(eng->dataDir() / "missing.jpg", {"help@orvanta.example"}, "Title",
                                    "Body");
    EXPECT_TRUE(fakeMail().sent.empty());

    ASSERT_TRUE(engine::writeFileAtomic(eng->dataDir() / "shot.jpg", "jpeg"));
    AndroidUtils::ShareImageByEmail(eng->dataDir() / "shot.jpg", {"a@orvanta.example", "b@orvanta.example"},
                                    "Orvanta support", "Hello");
    ASSERT_EQ(fakeMail().sent.size(), 1u);
    const auto& mail = fakeMail().sent[0];
    EXPECT_EQ(mail.to, "a@orvanta.example, b@orvanta.example");
    EXPECT_EQ(mail.subject, "Orvanta support");
    EXPECT_EQ(mail.body, "Hello");
    EXPECT_EQ(mail.attachment, eng->dataDir() / "shot.jpg");

    fakeMail().succeeds = false;  // a mail program that refuses is not an error of the game
    AndroidUtils::ShareImageByEmail(eng->dataDir() / "shot.jpg", {}, "t", "x");
    EXPECT_EQ(fakeMail().sent.size(), 1u);
}

}  // namespace
