#pragma once
// The curtain that hides a scene change on the theme-mode screens: four corner pieces slide
// together over the screen with a centre emblem (Gather) and apart again once the next scene has
// come (Separat). One persistent object of the start-up scene. While it is closed (state 1, which
// lasts until the pieces are back) input is off and the screens ignore the back key.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/Image.h"

class TransitionCtrl : public engine::Component {
    ORVANTA_COMPONENT(TransitionCtrl)
public:
    // The corner pieces, in this order in every four-entry list below.
    engine::Handle<engine::GameObject> rightDown, leftDown, rightUp, leftUp;
    engine::Handle<engine::GameObject> centre;
    engine::Handle<engine::Image> centreImg;
    // From each piece's open position to its closed one.
    std::vector<engine::Vec2> offset2;
    // Set at start: open and closed positions (canvas space).
    std::vector<engine::Vec2> separatePos, gatherPos;
    int state = 0;  // 0 open, 1 closed

    static inline engine::Handle<TransitionCtrl> instance;
    // Seconds between the closing and the scene load.
    static constexpr double kLoadDelay = 1.5;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    void Gather();
    void Separat();
    int State() const { return state; }

    // The scale that keeps the curtain covering screens wider than 9:16.
    static float ScaleFor(engine::Vec2 screenSize);
    // A move between theme-mode screens: close, wait 1.5 seconds, load. Without a curtain the
    // scene loads at once.
    static void LoadSceneBehindCurtain(std::string_view name);
    // The next scene did not come: input back on and the curtain open again.
    static void SceneLoadFailed();
    // The curtain is closed (or still opening), so screens leave the back key alone.
    static bool IsClosed() { return instance && instance->state == 1; }

private:
    std::vector<engine::GameObject*> pieces() const;
    engine::Task loadAfterDelay(std::string name);
    void killTweens();

    engine::TaskHandle pendingLoad_;
    engine::Subscription sceneLoaded_;
};
