#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "game/core/state/GameData.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/ui/sound/BGM.h"
#include "game/core/ui/sound/PlaySound.h"
#include "tests/game/UiFixture.h"

namespace {

class SoundTest : public game_testing::UiFixture {
protected:
    // The files hold one letter each, so the tests depend on names and presence, not on playable
    // sound.
    SoundTest() {
        std::filesystem::create_directories(dir / "assets" / "sounds");
        for (const char* name : {"0.wav", "1.wav", "music.ogg"}) std::ofstream(dir / "assets" / "sounds" / name) << "x";
    }
    PlaySound* addPlayer(const char* name) {
        auto* p = eng->createObject(name)->AddComponent<PlaySound>();
        // The position in this list is the effect's number: Click plays entry 0 and KeyTouch entry
        // 1. The paths have no extension, while the played files do.
        p->soundtype = {"sounds/0", "sounds/1"};
        return p;
    }
    BGM* addMusic(const char* name) {
        auto* m = eng->createObject(name)->AddComponent<BGM>();
        m->BGMSource = "sounds/music";
        return m;
    }
    // Only file names are kept, in the order played, so the temporary folder does not enter the
    // comparison.
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (auto& c : audio().calls())
            if (c.kind == engine::AudioCallKind::PlayEffect) out.push_back(std::filesystem::path(c.file).filename());
        return out;
    }
};

TEST_F(SoundTest, EffectsPlayByNumberOnlyWhileSoundIsOn) {
    addPlayer("Sound");
    frame();
    PrefKeys::Sound.SetInt(1);
    PlaySound::Play(SoundEffect::Click);
    PlaySound::Play(SoundEffect::KeyTouch);
    PlaySound::Play(SoundEffect::Select);  // no clip 9: logged, nothing plays
    PrefKeys::Sound.SetInt(0);
    PlaySound::Play(SoundEffect::Click);
    EXPECT_EQ(effects(), (std::vector<std::string>{"0.wav", "1.wav"}));
}

TEST_F(SoundTest, ASecondPlayerRemovesItselfAndTheFirstKeepsPlaying) {
    // Handles turn false when their component is destroyed, where a plain pointer to the removed
    // copy would dangle.
    engine::Handle<PlaySound> first(addPlayer("Sound"));
    frame();
    engine::Handle<PlaySound> second(addPlayer("Sound copy"));
    frame();
    frame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(PlaySound::Psound.get(), first.get());
    // The surviving player sits in the persistent scene, so loading another scene does not take it
    // away.
    EXPECT_EQ(first->gameObject().scene(), &eng->scenes().persistentScene());
}

TEST_F(SoundTest, MusicAtTheFirstStartWaitsForTheFirstRunDefaultsAndPlays) {
    addMusic("BGM");  // wakes before the start-up scene writes the defaults
    frame();
    EXPECT_EQ(audio().currentMusic(), "");
    // Writes the first-run defaults, music on among them. The waiting player then starts in the
    // next frame without a call to PlayOrStop().
    GameData().Start();
    frame();
    EXPECT_EQ(std::filesystem::path(audio().currentMusic()).filename(), "music.ogg");
    EXPECT_TRUE(audio().musicLoops());
}

TEST_F(SoundTest, MusicFollowsItsSwitchAndStopsAtQuit) {
    // Written as 0, not left out: a missing key makes the player wait for the defaults, as the
    // test above shows, while 0 means off.
    PrefKeys::IsBGMOn.SetInt(0);
    BGM* music = addMusic("BGM");
    frame();
    EXPECT_EQ(audio().currentMusic(), "");
    engine::Handle<BGM> extra(addMusic("BGM copy"));
    frame();
    EXPECT_EQ(BGM::Instance.get(), music);

    PrefKeys::IsBGMOn.SetInt(1);
    BGM::Instance->PlayOrStop();
    EXPECT_NE(audio().currentMusic(), "");
    PrefKeys::IsBGMOn.SetInt(0);
    BGM::Instance->PlayOrStop();
    EXPECT_EQ(audio().currentMusic(), "");
    // Switched on once more so that there is music for quit() to stop.
    PrefKeys::IsBGMOn.SetInt(1);
    BGM::Instance->PlayOrStop();
    eng->quit();
    EXPECT_EQ(audio().currentMusic(), "");
}

}  // namespace
