// The native-ad card: its fade, the half-second wait before it is filled, the advertiser name's
// cut, the SDK's on-screen report from another thread, and hiding before it was filled.
#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdArea.h"
#include "tests/support/HeadlessApp.h"

namespace {

TEST(NativeAdAreaTest, AdvertiserNamesPastTwentyCharactersAreCut) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Garden Tools Direct!", "Garden Tools Direct!"},             // exactly 20: whole
        {"Garden Tools Direct!!", "Garden Tools Direct!..."},         // 21
        {"Größte Gärtnerei Österreichs", "Größte Gärtnerei Öst..."},  // counted in characters
    };
    // The limit of 20 counts characters, not bytes, and the dots come on top of it. The German
    // name has four two-byte letters in UTF-8, so a cut at 20 bytes would end after "Gärtnerei "
    // and lose the "Öst" that belongs to the result.
    for (const auto& [name, shown] : cases) EXPECT_EQ(NativeAdArea::ShownName(name), shown) << name;
}

class NativeAdCard : public ::testing::Test {
protected:
    NativeAdCard() {
        auto& eng = app.engine();
        engine::GameObject* root = eng.createObject("Card");
        group = root->AddComponent<engine::CanvasGroup>();
        // The card starts transparent, with its content off and its spinner in place, so anything
        // visible later was brought up by the card itself.
        group->alpha = 0;
        card = root->AddComponent<NativeAdArea>();
        card->group = group;
        card->content = eng.createObject("Content", root);
        card->content->SetActive(false);
        card->rectLoading = eng.createObject("Spinner", root);
        auto* media = eng.createObject("Media", root);
        card->imageMediaBackground = media->AddComponent<engine::Image>();
        card->textAdName = eng.createObject("Name", root)->AddComponent<engine::Text>();
        card->textBody = eng.createObject("Body", root)->AddComponent<engine::Text>();
        app.step();
    }
    // The lookup goes by name because the card pointer dangles once its object has been destroyed.
    bool cardAlive() { return app.engine().Find("Card") != nullptr; }

    testing_support::HeadlessApp app;
    engine::CanvasGroup* group = nullptr;
    NativeAdArea* card = nullptr;
};

TEST_F(NativeAdCard, ShowsFillsAfterHalfASecondAndTurnsBlackOnceTheAdIsOnScreen) {
    card->ShowNativeAdPanel();
    card->Init(std::make_shared<NativeAd>(
        NativeAd{"A Very Long Advertiser Name", "Sponsored", "Fresh bread daily", "Order"}));
    EXPECT_TRUE(NativeAdArea::IsNativeAdShowing);
    EXPECT_TRUE(card->content->activeSelf());
    app.runFor(0.3);
    EXPECT_GT(group->alpha, 0.5f);
    EXPECT_LT(card->rectLoading->rectTransform().localRotation, 0.f);  // clockwise
    EXPECT_EQ(card->textAdName->text, "") << "filled before half a second";
    // The two runs of 0.3 seconds stand on either side of the half-second wait: at 0.3 the name is
    // still empty, at 0.6 it is filled in and cut to 20 characters.
    app.runFor(0.3);
    EXPECT_EQ(card->textAdName->text, "A Very Long Advertis...");
    EXPECT_EQ(card->textBody->text, "Fresh bread daily");
    // The report is raised off the main thread, while the spinner and the image belong to the
    // scene, so the change is looked for only after frames have run.
    std::thread([] { NativeAdArea::nativeAdShown.raise(); }).join();
    app.step();
    app.step();
    EXPECT_EQ(card->rectLoading.get(), nullptr) << "the spinner stays over a shown ad";
    EXPECT_EQ(card->imageMediaBackground->color.r, 0.f);
    card->HideNativeAdPanel();
    // The showing flag falls at once when hiding starts, while the object stays until its fade is
    // over. Code that waits on the flag need not wait for the fade.
    EXPECT_FALSE(NativeAdArea::IsNativeAdShowing);
    app.runFor(0.4);
    EXPECT_FALSE(cardAlive());
}

TEST_F(NativeAdCard, HiddenWithinHalfASecondItGoesWithoutBeingFilled) {
    card->ShowNativeAdPanel();
    card->Init(std::make_shared<NativeAd>(NativeAd{"Bakery", "Ad", "Bread", "Go"}));
    app.runFor(0.2);
    card->HideNativeAdPanel();
    // This brings the total to 0.8 seconds, past the moment the fill was due. The pending fill
    // must cope with a card that has been hidden and destroyed in the meantime.
    app.runFor(0.6);
    EXPECT_FALSE(cardAlive());
    EXPECT_FALSE(NativeAdArea::IsNativeAdShowing);
}

TEST_F(NativeAdCard, WithoutAnAdTheCardKeepsItsSpinnerAndStillHides) {
    card->ShowNativeAdPanel();
    card->Init(nullptr);
    // One second is well past the fill time, so the empty name shows that a null ad is never
    // filled in, not that the fill is merely late.
    app.runFor(1);
    EXPECT_EQ(card->textAdName->text, "");
    EXPECT_NE(card->rectLoading.get(), nullptr);
    card->HideNativeAdPanel();
    app.runFor(0.4);
    EXPECT_FALSE(cardAlive());
}

}  // namespace
