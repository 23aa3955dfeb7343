// Every engine test runs without a screen or a sound card: SDL's offscreen video and dummy audio.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class HeadlessDrivers : public ::testing::Environment {
public:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new HeadlessDrivers);

}  // namespace
