#pragma once
// The theme board of the board tests with the real shop and rating services (the shipped ones),
// the configuration facade on the built-in configuration, and taps on panel buttons by path.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/config/NewCelue.h"
#include "game/core/ui/tanchuang.h"
#include "platform/store/FakeStore.h"
#include "tests/game/BoardFixture.h"

namespace meta_testing {

class MetaPanelsTest : public board_testing::BoardTest {
protected:
    MetaPanelsTest();
    ~MetaPanelsTest() override;

    platform::FakeStore& store();
    // The top popup as `T`, or null.
    template <class T>
    T* top() const {
        return dynamic_cast<T*>(tanchuang::nowPopup());
    }
    // A child of the top popup by path.
    engine::GameObject* inTop(const std::string& path) const;
    // Taps a child of the top popup; `times` taps on successive frames.
    void tapInTop(const std::string& path, int times = 1);
    // Lets a panel pop in or close.
    void settle() { app->runFor(0.8); }
    bool overlayShown() const;

    std::unique_ptr<NewCelue> facade;
};

}  // namespace meta_testing
