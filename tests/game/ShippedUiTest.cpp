// The UI pieces the game ships, with the game's own assets: the curtain covers the screen when
// closed and clears it when open, and every sound and the music are there to play.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/sound/BGM.h"
#include "game/core/ui/sound/PlaySound.h"
#include "tests/support/HeadlessApp.h"

namespace {

TEST(ShippedUi, TheCurtainCoversTheScreenWhenClosedAndClearsItWhenOpen) {
    testing_support::HeadlessApp app;
    app.engine().Instantiate("templates/common/Curtain", nullptr);
    app.step(2);
    TransitionCtrl* curtain = TransitionCtrl::instance.get();
    ASSERT_NE(curtain, nullptr);
    // Each corner belongs to the piece at the same index: (500, -900) is the lower right and goes
    // with "rightDown". Negative y is down.
    const engine::Vec2 corners[] = {{500, -900}, {-500, -900}, {500, 900}, {-500, 900}};
    const char* pieces[] = {"rightDown", "leftDown", "rightUp", "leftUp"};
    auto covers = [&](int i) {
        return curtain->gameObject().find(pieces[i])->rectTransform().worldRect().contains(corners[i]);
    };
    // The curtain starts open. Without this check a curtain that covered the corners all along
    // would pass the closed check below.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(covers(i)) << pieces[i];
    curtain->Gather();
    app.runFor(0.6);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(covers(i)) << pieces[i];
    curtain->Separat();
    app.runFor(0.7);
    // State 0 means the opening has run to its end, so the corners are read with the pieces at
    // rest.
    EXPECT_EQ(curtain->State(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(covers(i)) << pieces[i];
}

TEST(ShippedUi, EverySoundAndTheMusicAreThere) {
    testing_support::HeadlessApp app;
    // The cast to a reference throws if the app runs on another audio backend, which ends the test
    // before it can read a wrong record.
    auto& audio = dynamic_cast<engine::NullAudio&>(app.engine().audio());
    app.engine().Instantiate("templates/common/SoundPlayer", nullptr);
    app.engine().Instantiate("templates/common/Music", nullptr);
    PrefKeys::Sound.SetInt(1);
    PrefKeys::IsBGMOn.SetInt(1);
    app.step(2);
    for (int n = 0; n <= 9; ++n) PlaySound::Play(SoundEffect(n));
    int effects = 0;
    for (auto& call : audio.calls())
        if (call.kind == engine::AudioCallKind::PlayEffect) {
            ++effects;
            EXPECT_TRUE(std::filesystem::exists(call.file)) << call.file;
        }
    // The loop above checks only the calls that were made. The count catches an effect that never
    // reached the audio at all: numbers 0 to 9 must give ten.
    EXPECT_EQ(effects, 10);
    EXPECT_TRUE(std::filesystem::exists(audio.currentMusic()));
    EXPECT_TRUE(audio.musicLoops());
}

}  // namespace
