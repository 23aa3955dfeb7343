#pragma once
// Plays nothing; keeps every call and the state they leave, for tests.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

enum class AudioCallKind { PlayMusic, StopMusic, SetMusicVolume, PlayEffect, SetEffectsVolume, StopAll };

struct AudioCall {
    AudioCallKind kind = AudioCallKind::StopAll;
    std::string file{};  // PlayMusic, PlayEffect
    bool loop = false; // PlayMusic
    float volume = 0;  // the volume setters, clamped to 0..1

    bool operator==(const AudioCall&) const = default;
};

class NullAudio final : public Audio {
public:
    AudioKind kind() const override { return AudioKind::Null; }
    void playMusic(const std::filesystem::path& file, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::filesystem::path& file) override;
    void setEffectsVolume(float volume) override;
    void stopAll() override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The music that would be playing now; empty when none.
    const std::string& currentMusic() const { return music_; }
    bool musicLoops() const { return loop_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    std::vector<AudioCall> calls_;
    std::string music_;
    bool loop_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
