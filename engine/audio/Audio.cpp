/*
 * Picks the sound backend and holds the volume clamp the backends share.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/null/NullAudio.h"
#include "engine/audio/sdl/SdlAudio.h"

namespace engine {

std::unique_ptr<Audio> Audio::create(AudioKind kind) {
    if (kind == AudioKind::Sdl) return std::make_unique<SdlAudio>();
    return createNull();
}

std::unique_ptr<Audio> Audio::createNull() { return std::make_unique<NullAudio>(); }

// NaN is tested first because std::clamp would hand it back unchanged.
float clampVolume(float volume) { return std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f); }

}  // namespace engine
