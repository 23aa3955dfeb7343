#pragma once
// SDL2_mixer backend. The device opens on the first sound played; when there is none the failure
// is logged once and every call does nothing from then on.
#include <set>
#include <string>
#include <unordered_map>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class SdlAudio final : public Audio {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    AudioKind kind() const override { return AudioKind::Sdl; }
    void playMusic(const std::filesystem::path& file, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::filesystem::path& file) override;
    void setEffectsVolume(float volume) override;
    void stopAll() override;

    bool deviceOpen() const { return state_ == State::Open; }
    bool musicPlaying() const;

private:
    enum class State { Closed, Open, Unavailable };

    bool ensureDevice();
    // False (logged once per file) when the file is not there.
    bool fileExists(const std::filesystem::path& file);
    Mix_Chunk* effect(const std::filesystem::path& file);
    void freeMusic();

    State state_ = State::Closed;
    std::unordered_map<std::string, Mix_Chunk*> effects_;  // null: the file could not be loaded
    std::set<std::string> reported_;
    _Mix_Music* music_ = nullptr;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
