/*
 * Emits, moves and draws short-lived coloured squares or sprites. Update drives Simulate while
 * anything is alive; Simulate ages the particles, drops the expired ones and then walks the
 * emission cycle through emitDuring, which calls Emit. Play resets the cycle clock, the unpaid
 * emission fraction and the random generator, but leaves live particles alone. Positions are kept
 * in the object's local space, so paint carries particles in flight along with the object.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/CanvasPainter.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

template <class T, class Mix>
T sampleEvenly(const std::vector<T>& keys, float t, T none, Mix mix) {
    if (keys.empty()) return none;
    if (keys.size() == 1) return keys.front();
    // With three keys, t 0.75 gives at 1.5, so keys 1 and 2 are mixed half and half. At t 1 the
    // index is held at 1 and the mix is 1, which yields the last key without reading past the end.
    float at = std::clamp(t, 0.f, 1.f) * float(keys.size() - 1);
    size_t i = std::min(size_t(at), keys.size() - 2);
    return mix(keys[i], keys[i + 1], at - float(i));
}

Color mixColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void to_json(nlohmann::json& j, const FloatRange& r) {
    j = r.min == r.max ? nlohmann::json(r.min) : nlohmann::json::array({r.min, r.max});
}

void from_json(const nlohmann::json& j, FloatRange& r) {
    if (j.is_number()) {
        r.min = r.max = j.get<float>();
    } else if (j.is_array() && j.size() == 2) {
        r = {j[0].get<float>(), j[1].get<float>()};
    } else {
        throw nlohmann::json::type_error::create(302, "expected a number or [min, max]", &j);
    }
}

void to_json(nlohmann::json& j, const ParticleBurst& b) { j = {{"time", b.time}, {"count", b.count}}; }

void from_json(const nlohmann::json& j, ParticleBurst& b) {
    b.time = j.at("time").get<float>();
    b.count = j.at("count").get<int>();
}

void ParticleSystem::fields(Fields& f) {
    Graphic::fields(f);
    sprite_.field(f, "sprite");
    f("duration", duration)("looping", looping)("playOnAwake", playOnAwake)("emissionRate", emissionRate)(
        "bursts", bursts)("maxParticles", maxParticles)("lifetime", lifetime)("startSpeed", startSpeed)(
        "startSize", startSize)("startColor", startColor)("gravity", gravity)("direction", direction)(
        "spread", spread)("colorOverLifetime", colorOverLifetime)("sizeOverLifetime", sizeOverLifetime)("seed", seed);
}

const SpritePtr& ParticleSystem::sprite() const { return sprite_.get(engine().resources()); }

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (isAlive()) Simulate(engine().time().deltaTime);
}

void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    cycleTime_ = 0;
    pendingEmission_ = 0;
    rng_.seed(seed);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

// Keeps the top 24 bits, which a float holds exactly, so the result is in [0, 1) and never rounds
// up to 1.
float ParticleSystem::random() { return float(rng_() >> 8) * (1.f / 16777216.f); }

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not queued for later.
    for (int i = 0; i < count && particles_.size() < size_t(std::max(0, maxParticles)); ++i) {
        // Direction 90 with spread 30 gives angles from 75 up to 105 degrees. The order of the
        // random draws (angle, speed, size, lifetime) is part of what a seed reproduces, so
        // reordering them changes every seeded effect.
        float angle = (direction + (random() - 0.5f) * spread) * kPi / 180;
        Particle p;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * startSpeed.at(random());
        p.size = startSize.at(random());
        // The floor keeps age / lifetime in colorAt and sizeAt from dividing by zero.
        p.lifetime = std::max(1e-3f, lifetime.at(random()));
        p.color = startColor;
        particles_.push_back(p);
    }
}

// Rate and bursts of the cycle part [from, to), `seconds` long.
void ParticleSystem::emitDuring(float from, float to, float seconds) {
    // The range is half open, so a burst on the border of two steps fires once; one at or past the
    // cycle's end does not fire.
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    // Fractions carry over between steps: at 10 a second and 0.016 s steps, 0.16 is added each
    // time, and the seventh step reaches 1.12, emits one and keeps 0.12.
    pendingEmission_ += std::max(0.f, emissionRate) * seconds;
    int whole = int(pendingEmission_);
    pendingEmission_ -= float(whole);
    Emit(whole);
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0)) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Runs after the live particles have moved, so new ones start at age 0. The floor on the cycle
    // keeps a looping system with duration 0 from stepping by 0 forever.
    float cycle = std::max(duration, 1e-3f);
    for (float left = seconds; emitting_ && left > 0;) {
        // Splits the time at the cycle's end: with duration 5, clock 4.9 and 0.3 s to go, it emits
        // for 0.1 s, wraps, then emits for 0.2 s if looping.
        float step = std::min(left, cycle - cycleTime_);
        emitDuring(cycleTime_, cycleTime_ + step, step);
        cycleTime_ += step;
        left -= step;
        if (cycleTime_ >= cycle) {
            cycleTime_ = 0;
            emitting_ = looping;
        }
    }
}

Color ParticleSystem::colorAt(const Particle& p) const {
    return p.color * sampleEvenly(colorOverLifetime, p.age / p.lifetime, Color::white(), mixColor) * color;
}

float ParticleSystem::sizeAt(const Particle& p) const {
    auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
    return p.size * sampleEvenly(sizeOverLifetime, p.age / p.lifetime, 1.f, mix);
}

void ParticleSystem::paint(CanvasPainter& painter) {
    if (particles_.empty()) return;
    const SpritePtr& s = sprite();
    UIMesh mesh;
    for (const Particle& p : particles_) {
        float half = sizeAt(p) / 2;
        Color c = colorAt(p);
        auto corner = [&](float dx, float dy) {
            // Maps the corner from -1..1 to 0..1 across the square; the plain fallback flips y
            // itself.
            Vec2 f{(dx + 1) / 2, (dy + 1) / 2};
            return UIVertex{p.position + Vec2{dx, dy} * half, s ? s->uvAt(f) : PointF{f.x, 1 - f.y}, c};
        };
        mesh.quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
    painter.drawMesh(painter.localToScreen(rectTransform()), mesh, s ? s->bitmap : nullptr);
}

}  // namespace engine
