/*
 * Checks two audio backends: one that only records its calls, and the SDL one. The SDL tests play
 * tones generated into a temporary folder, so they need no sound files of their own. They cover
 * opening the device lazily, logging a bad file once however often it is played, and staying
 * silent when no device can be opened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/null/NullAudio.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "tests/engine/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AudioCall;
using engine::AudioCallKind;

// A short 16-bit mono tone as a WAV file.
void writeTone(const std::filesystem::path& file, int milliseconds) {
    // 300 ms gives 22050 * 300 / 1000 = 6615 samples, or 13230 bytes at two bytes each.
    const int rate = 22050, samples = rate * milliseconds / 1000;
    std::string data;
    for (int i = 0; i < samples; ++i) {
        // A 440 Hz sine with a peak of 8000, well inside the 16-bit limit of 32767, so the cast
        // can't overflow.
        auto s = int16_t(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
        // WAV samples are little-endian, so the low byte goes first; the u32 and u16 helpers below
        // do the same for the header.
        data.push_back(char(s & 0xFF));
        data.push_back(char((s >> 8) & 0xFF));
    }
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::ofstream out(file, std::ios::binary);
    // The RIFF size counts what follows its own field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data chunk's header make 36, plus the samples. The format fields say PCM, one
    // channel, rate * 2 bytes a second, 2 bytes a frame and 16 bits a sample.
    out << "RIFF" << u32(36 + uint32_t(data.size())) << "WAVE" << "fmt " << u32(16) << u16(1) << u16(1) << u32(rate)
        << u32(rate * 2) << u16(2) << u16(16) << "data" << u32(uint32_t(data.size())) << data;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may not stay valid after setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was unset before is removed again, not left as an empty string.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Not copied, so the name must outlive the object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(NullAudio, RecordsEveryCallAndTheStateItLeaves) {
    engine::NullAudio audio;
    audio.playMusic("music/theme.ogg", true);
    audio.playEffect("sfx/a.wav");
    audio.playEffect("sfx/a.wav");
    // Out of range on purpose: the expected call below holds 1, so the volume is clamped before it
    // is recorded.
    audio.setMusicVolume(1.5f);
    audio.setEffectsVolume(0.25f);
    EXPECT_EQ(audio.currentMusic(), "music/theme.ogg");
    EXPECT_TRUE(audio.musicLoops());
    audio.stopAll();
    const std::vector<AudioCall> expected{
        {.kind = AudioCallKind::PlayMusic, .file = "music/theme.ogg", .loop = true},
        {.kind = AudioCallKind::PlayEffect, .file = "sfx/a.wav"},
        {.kind = AudioCallKind::PlayEffect, .file = "sfx/a.wav"},
        {.kind = AudioCallKind::SetMusicVolume, .volume = 1.f},
        {.kind = AudioCallKind::SetEffectsVolume, .volume = 0.25f},
        {.kind = AudioCallKind::StopAll},
    };
    EXPECT_EQ(audio.calls(), expected);
    // stopAll forgets the music but leaves both volumes as they were set.
    EXPECT_EQ(audio.currentMusic(), "");
    EXPECT_EQ(audio.musicVolume(), 1.f);
    EXPECT_EQ(audio.effectsVolume(), 0.25f);
    EXPECT_EQ(engine::Audio::createNull()->kind(), engine::AudioKind::Null);
}

TEST(SdlAudio, OpensTheDeviceOnFirstUseAndPlaysMusicAndOverlappingEffects) {
    testing_support::TempDir dir;
    writeTone(dir / "tone.wav", 300);
    engine::SdlAudio audio;
    audio.setEffectsVolume(0.5f);
    // Setting a volume isn't a use that opens the device; the first effect is.
    EXPECT_FALSE(audio.deviceOpen());
    audio.playEffect(dir / "tone.wav");
    audio.playEffect(dir / "tone.wav");
    EXPECT_TRUE(audio.deviceOpen());
    // Looping keeps the 300 ms tone from running out before the check below.
    audio.playMusic(dir / "tone.wav", true);
    EXPECT_TRUE(audio.musicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
    audio.playMusic(dir / "tone.wav", false);
    audio.stopAll();
    EXPECT_FALSE(audio.musicPlaying());
}

TEST(SdlAudio, MissingOrBrokenFilesAreLoggedOnceByName) {
    testing_support::TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is played.
    std::ofstream(dir / "broken.wav") << "not a sound";
    engine_tests::LogCapture log;
    engine::SdlAudio audio;
    for (int i = 0; i < 3; ++i) {
        audio.playEffect(dir / "missing.wav");
        audio.playMusic(dir / "missing.ogg", true);
        audio.playEffect(dir / "broken.wav");
    }
    // Three rounds must give a single log line for each file, found by its full path.
    EXPECT_EQ(log.count((dir / "missing.wav").string()), 1u);
    EXPECT_EQ(log.count((dir / "missing.ogg").string()), 1u);
    EXPECT_EQ(log.count((dir / "broken.wav").string()), 1u);
    EXPECT_FALSE(audio.musicPlaying());
}

TEST(SdlAudio, WithoutADeviceItLogsOnceAndStaysSilent) {
    testing_support::TempDir dir;
    writeTone(dir / "tone.wav", 50);
    // Set before the audio object exists, so SDL finds only this driver name when the device is
    // opened. Being declared earlier, it is also destroyed after the audio object.
    ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-driver");
    engine_tests::LogCapture log;
    auto audio = engine::Audio::create(engine::AudioKind::Sdl);
    for (int i = 0; i < 3; ++i) {
        audio->playEffect(dir / "tone.wav");
        audio->playMusic(dir / "tone.wav", true);
        audio->setMusicVolume(0.3f);
        audio->stopAll();
    }
    // Twelve calls over three rounds share one message, so the failure to open isn't logged again
    // for each sound.
    EXPECT_EQ(log.count("no audio device"), 1u);
    EXPECT_FALSE(static_cast<engine::SdlAudio&>(*audio).deviceOpen());
}

}  // namespace
