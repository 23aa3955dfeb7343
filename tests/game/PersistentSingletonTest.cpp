/*
 * Drives PersistentSingleton through a small component that counts its Init and OnDestroyFunc
 * calls. The tests follow an instance from creation on demand, or adoption of a component already
 * placed in the scene, through a scene load to its destruction, after which no new one is made.
 * The counters are shared by all Service types, so the fixture's constructor zeroes them before
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/util/PersistentSingleton.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

int inits = 0;
int teardowns = 0;

// Each test uses its own type: the registration is process-wide, as on the phone.
template <int N>
class Service : public quelt::utils::PersistentSingleton<Service<N>> {
public:
    static constexpr const char* kTypeName = "Service";
    const char* typeName() const override { return kTypeName; }

protected:
    void Init() override { ++inits; }
    void OnDestroyFunc() override { ++teardowns; }
};

class PersistentSingletonTest : public game_testing::GameFixture {
protected:
    PersistentSingletonTest() { inits = teardowns = 0; }
};

TEST_F(PersistentSingletonTest, CreatedOnceAndKeptAcrossSceneLoads) {
    addEmptyScene("Next");
    using S = Service<1>;
    S* first = S::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "(singleton) Service");
    EXPECT_EQ(S::Instance(), first);

    // Held by a Handle because this duplicate is expected to be gone a frame later, when a raw
    // pointer would dangle. The final count of one Init shows that the duplicate never ran its
    // own.
    engine::Handle<S> second = eng->createObject("another")->AddComponent<S>();
    eng->scenes().LoadScene("Next");
    frame();
    EXPECT_FALSE(second);  // a later one destroys itself
    EXPECT_EQ(S::Instance(), first);
    EXPECT_EQ(first->gameObject().scene(), &eng->scenes().persistentScene());
    EXPECT_EQ(inits, 1);
}

TEST_F(PersistentSingletonTest, AnObjectOfTheSceneBecomesTheInstance) {
    using S = Service<2>;
    engine::GameObject* holder = eng->createObject("AD");
    S* placed = holder->AddComponent<S>();
    // Instance() must find the placed component instead of creating a second one, and the object
    // holding it ends up in the persistent scene.
    EXPECT_EQ(S::Instance(), placed);
    EXPECT_EQ(holder->scene(), &eng->scenes().persistentScene());
}

TEST_F(PersistentSingletonTest, AfterItIsDestroyedAtQuitNoNewOneIsMade) {
    testing_support::LogCapture log;
    using S = Service<3>;
    S* first = S::Instance();
    // The teardown count is read only after a full frame, which gives the destruction time to be
    // carried out.
    engine::Destroy(&first->gameObject());
    frame();
    EXPECT_EQ(teardowns, 1);
    EXPECT_TRUE(log.contains("ServiceonDestory"));
    EXPECT_EQ(S::Instance(), nullptr);
    EXPECT_TRUE(
        log.contains("[Singleton] Instance 'Service' already destroyed on application quit. Won't create "
                     "again - returning null."));
}

}  // namespace
