/*
 * Gives tests a real engine whose time moves only when they ask for it, plus short helpers to
 * build canvases and boxes and to inject fingers. A test builds its objects, injects at canvas
 * points, calls frame(), and then reads the input or the journal. Recorders on different objects
 * write to the same journal, so it also shows the order of events between objects.
 */
#pragma once
// A headless engine with a 1080x1920 screen and canvases at scale 1, for input and widget tests.
// Canvas points are y-up from the screen centre; touches are injected at screen pixels.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RegisterComponents.h"
#include "tests/support/TempDir.h"

namespace input_test {

// A plain rectangle that takes touches.
struct Panel : engine::Graphic {
    ORVANTA_COMPONENT(Panel)
};

// Writes every pointer event it gets as "Object.Kind" into the journal.
struct Recorder : engine::Component,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerClickHandler,
                  engine::IPointerEnterHandler,
                  engine::IPointerExitHandler {
    ORVANTA_COMPONENT(Recorder)
public:
    // Not owned. While it is null, note() drops the event, so a Recorder added without record()
    // stays silent.
    std::vector<std::string>* journal = nullptr;
    void note(const char* kind) {
        if (journal) journal->push_back(gameObject().name() + "." + kind);
    }
    void OnPointerDown(engine::PointerEventData&) override { note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { note("click"); }
    void OnPointerEnter(engine::PointerEventData&) override { note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { note("exit"); }
};

class UiTest : public ::testing::Test {
public:
    UiTest() {
        engine::EngineOptions options;
        options.assetRoots = {dir.path()};
        options.dataDir = dir / "data";
        // The engine shares this clock with the fixture, which is how frame() decides how much
        // time passes.
        options.clock = clock;
        eng = std::make_unique<engine::Engine>(std::move(options));
        engine::registerEngineComponents(eng->registry());
        eng->registry().add<Panel>();
        eng->registry().add<Recorder>();
    }

    void frame(double dt = 1.0 / 60) {
        // The clock has to move first, or the engine would run this frame without the new time
        // step.
        clock->advance(dt);
        eng->frame();
    }
    engine::Input& input() { return eng->input(); }
    engine::EventSystem& events() { return eng->eventSystem(); }

    // Flips y and moves the origin from the centre to the top-left corner: {-200, 100} becomes
    // {340, 860}. The numbers are half of 1080 and 1920 and hold only for that screen size.
    static engine::Vec2 screen(engine::Vec2 canvasPoint) { return {540 + canvasPoint.x, 960 - canvasPoint.y}; }
    void down(int finger, engine::Vec2 canvasPoint) { input().injectPointerDown(finger, screen(canvasPoint)); }
    void move(int finger, engine::Vec2 canvasPoint) { input().injectPointerMove(finger, screen(canvasPoint)); }
    void up(int finger, engine::Vec2 canvasPoint) { input().injectPointerUp(finger, screen(canvasPoint)); }

    engine::GameObject* canvas(int sortingOrder = 0, std::string name = "Canvas") {
        engine::GameObject* c = eng->createObject(std::move(name));
        c->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return c;
    }
    // A rect centred at `center` of its parent, with a Panel graphic when `graphic`.
    engine::GameObject* box(std::string name, engine::GameObject* parent, engine::Vec2 center, engine::Vec2 size,
                            bool graphic = true) {
        engine::GameObject* o = eng->createObject(std::move(name), parent);
        o->rectTransform().anchoredPosition = center;
        o->rectTransform().sizeDelta = size;
        // Passing false leaves a bare rectangle without a Panel to take touches.
        if (graphic) o->AddComponent<Panel>();
        return o;
    }
    Recorder* record(engine::GameObject* o) {
        auto* r = o->AddComponent<Recorder>();
        r->journal = &journal;
        return r;
    }

    testing_support::TempDir dir;
    std::shared_ptr<engine::ManualFrameClock> clock = std::make_shared<engine::ManualFrameClock>();
    std::vector<std::string> journal;
    // Declared last, so it is destroyed first, while the journal its Recorders point to, the clock
    // and the folder still exist.
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace input_test
