#pragma once
// A game fixture for the UI framework: the game's components registered, a screen with a canvas
// and its modal overlay, a scriptable ad facade, templates written into the asset folder, touches
// on objects, and the framework's process-wide state put back after each test.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/null/NullAudio.h"
#include "engine/core/GameObject.h"
#include "tests/game/GameFixture.h"

namespace game_testing {

class UiFixture : public GameFixture {
protected:
    UiFixture();
    ~UiFixture() override;

    // Writes a JSON asset (a template, a scene, a sprite side file) under the asset folder.
    void writeAsset(const std::string& path, const nlohmann::json& content) const;
    // A panel template in a mode's folder (0 classic, 1 theme): a root object named `rootName`
    // with the given panel component, a backdrop and a button "Button".
    void writePanel(const std::string& name, int mode, const std::string& rootName,
                    const std::string& component = "tanchuang", bool active = true) const;

    // Runs `call` in the next frame's Update, where the game starts its work, and that frame.
    void inFrame(std::function<void()> call);
    // Runs frames of `dt` for `seconds` of frame time.
    void runFor(double seconds, double dt = 1.0 / 60);
    // Press and release on the object's centre, a frame apart.
    void tap(engine::GameObject& object);
    void pressBack();

    engine::NullAudio& audio();

    RecordingAds& ads = gameServices.ads.provide(std::make_unique<RecordingAds>());
    engine::GameObject* canvas = nullptr;
    engine::GameObject* overlay = nullptr;
};

}  // namespace game_testing
