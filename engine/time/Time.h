#pragma once
// Frame time, as components read it. The engine fills it at the start of every frame.
namespace engine {

struct Time {
    float deltaTime = 0;          // scaled seconds since the previous frame
    float unscaledDeltaTime = 0;  // real seconds since the previous frame, capped
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    long long frameCount = 0;
    float timeScale = 1;          // tweens follow it; tasks and delayed calls count unscaled time
    int targetFrameRate = 60;
};

}  // namespace engine
