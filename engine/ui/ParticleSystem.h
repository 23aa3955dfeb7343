#pragma once
// A small particle system drawn on the canvas: particles are emitted at the object's pivot at a
// rate and in bursts, fly in a cone with gravity, and change colour and size over their life.
// Stepped in Update with the frame's deltaTime; the same seed gives the same particles.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteReference.h"

namespace engine {

// A value picked evenly between min and max; written as a number or [min, max].
struct FloatRange {
    float min = 0, max = 0;
    float at(float t) const { return min + (max - min) * t; }
};
void to_json(nlohmann::json& j, const FloatRange& r);
void from_json(const nlohmann::json& j, FloatRange& r);

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};
void to_json(nlohmann::json& j, const ParticleBurst& b);
void from_json(const nlohmann::json& j, ParticleBurst& b);

class ParticleSystem : public Graphic {
    ORVANTA_COMPONENT(ParticleSystem)
public:
    ParticleSystem() { raycastTarget = false; }

    float duration = 5;  // one emission cycle, seconds
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    FloatRange lifetime{5, 5};
    FloatRange startSpeed{100, 100};  // units a second
    FloatRange startSize{20, 20};     // units
    Color startColor = Color::white();
    Vec2 gravity{0, 0};  // units a second squared, y-up
    float direction = 90;  // degrees, counter-clockwise from +x
    float spread = 360;    // width of the emission cone, degrees
    // Evenly spaced over a particle's life, multiplying its start colour and size; empty: constant.
    std::vector<Color> colorOverLifetime;
    std::vector<float> sizeOverLifetime;
    uint32_t seed = 1;

    // "sprite" as for Image; without one particles are plain squares.
    void fields(Fields& f) override;
    void Awake() override;
    void Update() override;

    // Starts emitting from the beginning of the cycle (and the seed) unless already playing.
    void Play();
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances the simulation (Update does this with deltaTime).
    void Simulate(float seconds);

    bool isPlaying() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }

    const SpritePtr& sprite() const;
    void setSprite(SpritePtr sprite) { sprite_.set(std::move(sprite)); }
    void paint(CanvasPainter& painter) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, size = 1;
        Color color;
    };
    float random();
    void emitDuring(float from, float to, float seconds);
    Color colorAt(const Particle& p) const;
    float sizeAt(const Particle& p) const;

    std::vector<Particle> particles_;
    std::mt19937 rng_;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float pendingEmission_ = 0;
    SpriteReference sprite_;
};

}  // namespace engine
