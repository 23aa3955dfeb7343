#pragma once
// Frame time, as components read it. The engine fills it at the start of every frame.
namespace engine {

struct Time {
    float deltaTime = 0;          // seconds since the previous frame, capped
    float unscaledDeltaTime = 0;  // the same: the global time scale applies to tweens only
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    long long frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace engine
