/*
 * Stands in for a real backend by appending each call to a list, in order, and updating the state
 * the getters report.
 */
#include "engine/audio/null/NullAudio.h"

namespace engine {

void NullAudio::playMusic(const std::filesystem::path& file, bool loop) {
    // The file is not looked up, so a missing one is recorded like any other.
    music_ = file.string();
    loop_ = loop;
    calls_.push_back({.kind = AudioCallKind::PlayMusic, .file = music_, .loop = loop});
}

void NullAudio::stopMusic() {
    music_.clear();
    calls_.push_back({.kind = AudioCallKind::StopMusic});
}

void NullAudio::setMusicVolume(float volume) {
    // State and record both hold the clamped value: 1.5 is recorded as 1.
    musicVolume_ = clampVolume(volume);
    calls_.push_back({.kind = AudioCallKind::SetMusicVolume, .volume = musicVolume_});
}

void NullAudio::playEffect(const std::filesystem::path& file) {
    calls_.push_back({.kind = AudioCallKind::PlayEffect, .file = file.string()});
}

void NullAudio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    calls_.push_back({.kind = AudioCallKind::SetEffectsVolume, .volume = effectsVolume_});
}

void NullAudio::stopAll() {
    // Volumes and the loop flag keep their last values.
    music_.clear();
    calls_.push_back({.kind = AudioCallKind::StopAll});
}

}  // namespace engine
