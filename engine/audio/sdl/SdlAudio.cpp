/*
 * Plays sound through SDL2_mixer, opening the device when a file that exists is first played. The
 * state leaves Closed once, for Open or Unavailable, and mixer calls are made only when it is
 * Open. Volumes set earlier wait in their fields until then. Loaded effects stay cached by path
 * until destruction, while music is held one piece at a time.
 */
#include "engine/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Audio";
constexpr int kEffectChannels = 16;

// Expects a clamped volume; with the mixer's maximum of 128, 0.5 becomes 64.
int mixerVolume(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::~SdlAudio() {
    // In the other states nothing is left to release: a failed opening has already undone its own
    // steps.
    if (state_ != State::Open) return;
    // Playback stops before the sounds are freed, and they are freed before the mixer that owns
    // the device closes.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [file, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::ensureDevice() {
    if (state_ != State::Closed) return state_ == State::Open;
    // Set ahead of the attempts, so every early return leaves it in place and later calls neither
    // retry nor log again.
    state_ = State::Unavailable;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(kTag, std::string("no audio device, sound is off: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(kTag, std::string("no audio device, sound is off: ") + Mix_GetError());
        // Balances the successful init above, since the destructor does nothing in this state.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Not fatal: WAV files can still play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::warning(kTag, "OGG decoding is not available");
    Mix_AllocateChannels(kEffectChannels);
    // Applies volumes that were set while the device was closed.
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_Volume(-1, mixerVolume(effectsVolume_));
    state_ = State::Open;
    return true;
}

bool SdlAudio::fileExists(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return true;
    if (reported_.insert(file.string()).second) Log::warning(kTag, "missing sound file: " + file.string());
    return false;
}

void SdlAudio::freeMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudio::playMusic(const std::filesystem::path& file, bool loop) {
    // The file is checked first, so a missing one does not open the device. Either failure leaves
    // the current music playing.
    if (!fileExists(file) || !ensureDevice()) return;
    // The old music goes before the new file is loaded, so a file that cannot be decoded leaves
    // silence.
    freeMusic();
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) {
        if (reported_.insert(file.string()).second) {
            Log::warning(kTag, "cannot play music " + file.string() + ": " + Mix_GetError());
        }
        return;
    }
    // Here 1 means play once and -1 repeat forever; Mix_PlayChannel counts extra repeats instead,
    // so playEffect passes 0 for once.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::stopMusic() {
    if (state_ == State::Open) freeMusic();
}

// A piece that has run out is still loaded, so the mixer has to be asked too.
bool SdlAudio::musicPlaying() const { return state_ == State::Open && music_ && Mix_PlayingMusic() != 0; }

void SdlAudio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (state_ == State::Open) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

// Call only with the device open, as loading converts the sound to its format. The entry is
// inserted as null first, so a failed load is remembered: it is logged once and not tried again.
Mix_Chunk* SdlAudio::effect(const std::filesystem::path& file) {
    auto [it, fresh] = effects_.try_emplace(file.string(), nullptr);
    if (fresh) {
        // The stream is closed here, not by the mixer: on some decode failures it forgets to.
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            it->second = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
        if (!it->second) Log::warning(kTag, "cannot play sound " + file.string() + ": " + Mix_GetError());
    }
    return it->second;
}

void SdlAudio::playEffect(const std::filesystem::path& file) {
    if (!fileExists(file) || !ensureDevice()) return;
    // Every channel busy: this effect is dropped, the ones playing go on.
    if (Mix_Chunk* chunk = effect(file)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    if (state_ == State::Open) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

void SdlAudio::stopAll() {
    if (state_ != State::Open) return;
    // -1 covers all effect channels but not music, which is freed separately. Cached effects stay
    // loaded for the next play.
    Mix_HaltChannel(-1);
    freeMusic();
}

}  // namespace engine
