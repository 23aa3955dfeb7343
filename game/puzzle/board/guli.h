#pragma once
// The pop-ups over the board: a praise image after each found grid word (never the same one twice
// in a cycle of six) and the bonus image after each new bonus word. Items come from two pools.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"

class guliimage : public engine::Component {
    ORVANTA_COMPONENT(guliimage)
public:
    engine::Handle<engine::Image> im;    // the text image
    engine::Handle<engine::Image> self;  // the frame
    engine::Handle<engine::ParticleSystem> p, p1;

    void fields(engine::Fields& f) override;
};

class guli : public engine::Component {
    ORVANTA_COMPONENT(guli)
public:
    static constexpr int kPraiseImages = 6;

    std::vector<int> Lnum{6, 1, 2, 3, 4, 5};
    engine::Handle<engine::GameObject> gpro;
    engine::Handle<engine::GameObject> praert;
    int n = 0;
    std::string bonspr;  // the bonus item's frame sprite
    std::vector<engine::Handle<guliimage>> beiyArr[2];

    static inline engine::Handle<guli> single;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void guliAction();
    void bonusguli();
    // The praise images drawn so far, in order.
    const std::vector<int>& shown() const { return shown_; }

private:
    guliimage* take(int pool);
    void play(guliimage& item, int pool, double wait);

    std::mt19937 rng_{std::random_device{}()};
    std::vector<int> shown_;
};
