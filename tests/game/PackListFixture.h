#pragma once
// The game's own list scenes and chooser panels on the headless app, with a small level list,
// the home and board scenes replaced by empty ones (so a test sees which one was asked for
// without playing it), and a record of every scene load with the mode stored at that moment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace list_testing {

struct SceneLoad {
    std::string scene;
    int themetype;  // "Themetype" when the scene came
};

class ListFixture : public ::testing::Test {
protected:
    ListFixture();
    ~ListFixture() override;

    // `count` levels for the language; `latest` of them completed.
    void useLevels(int language, int count, int latest);
    // Loads a scene and lets it start.
    void open(const std::string& scene);
    void tap(engine::GameObject& object);
    void pressBack();
    engine::GameObject& find(const std::string& path);
    // The children of the list's content, in order.
    std::vector<engine::GameObject*> listed();
    std::string scene();
    // The list's scroll view: the viewport's height, the content's height and its scroll.
    float viewport();
    float contentHeight();
    float scrolled();

    testing_support::TempDir assets;
    std::unique_ptr<testing_support::HeadlessApp> app;
    std::vector<SceneLoad> loads;

private:
    engine::Subscription loaded_;
};

}  // namespace list_testing
