#pragma once
// A headless engine with the engine's components registered, a manual clock and a null renderer,
// plus small builders for UI trees.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterComponents.h"
#include "engine/ui/UIRenderer.h"
#include "tests/support/TempDir.h"

namespace ui_test {

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineOptions options;
        options.assetRoots = {dir.path()};
        options.dataDir = dir / "data";
        options.clock = clock;
        eng = std::make_unique<engine::Engine>(std::move(options));
        engine::registerEngineComponents(eng->registry());
    }
    void TearDown() override { eng.reset(); }

    void frame(double seconds = 1.0 / 60) {
        clock->advance(seconds);
        eng->frame();
    }
    const std::vector<engine::DrawCommand>& draw() {
        ui.render(*eng, renderer);
        return renderer.commands();
    }

    engine::GameObject* canvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject* o = eng->createObject(name);
        o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return o;
    }
    // An object centred at `centre` (canvas units from the parent's centre) of `size`.
    engine::GameObject* object(const std::string& name, engine::GameObject* parent, engine::Vec2 centre,
                               engine::Vec2 size) {
        engine::GameObject* o = eng->createObject(name, parent);
        o->rectTransform().anchoredPosition = centre;
        o->rectTransform().sizeDelta = size;
        return o;
    }
    engine::Image* image(const std::string& name, engine::GameObject* parent, engine::Vec2 centre, engine::Vec2 size,
                         engine::Color color = engine::Color::white()) {
        auto* i = object(name, parent, centre, size)->AddComponent<engine::Image>();
        i->color = color;
        return i;
    }
    // Screen pixels of a rect centred at `centre` on a 1080x1920 screen at canvas scale 1.
    static engine::RectF screenRect(engine::Vec2 centre, engine::Vec2 size) {
        return {540 + centre.x - size.x / 2, 960 - centre.y - size.y / 2, size.x, size.y};
    }
    // A PNG of `width` x `height` in one colour, as a resource would hold it.
    static std::string png(int width, int height, engine::Color color) {
        return engine::encodePng(engine::Bitmap(width, height, color)).value_or("");
    }

    testing_support::TempDir dir;
    std::shared_ptr<engine::ManualFrameClock> clock = std::make_shared<engine::ManualFrameClock>();
    std::unique_ptr<engine::Engine> eng;
    engine::NullRenderer renderer;
    engine::UIRenderer ui;
};

inline void expectRectNear(const engine::RectF& actual, const engine::RectF& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
    EXPECT_NEAR(actual.h, expected.h, tolerance);
}

}  // namespace ui_test
