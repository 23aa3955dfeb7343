#pragma once
// Sound: one music channel and any number of overlapping effects, loaded from WAV or OGG files.
// Backends: sdl/ (SDL2_mixer; without an audio device it logs once and plays nothing) and null/
// (plays nothing, records the calls for tests). A missing file logs one line naming it.
#include <filesystem>
#include <memory>

namespace engine {

enum class AudioKind { Null, Sdl };

class Audio {
public:
    virtual ~Audio() = default;

    static std::unique_ptr<Audio> create(AudioKind kind);
    static std::unique_ptr<Audio> createNull();

    virtual AudioKind kind() const = 0;

    // Replaces whatever music plays.
    virtual void playMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    // Volumes are 0..1.
    virtual void setMusicVolume(float volume) = 0;
    virtual void playEffect(const std::filesystem::path& file) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    // Music and every effect.
    virtual void stopAll() = 0;
};

// A volume clamped to 0..1; NaN counts as silence.
float clampVolume(float volume);

}  // namespace engine
