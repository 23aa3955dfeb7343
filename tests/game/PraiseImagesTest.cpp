// The praise and bonus pop-ups in every language: each language's sprite set holds every image,
// and the pop-ups show the current language's one.
#include <gtest/gtest.h>

#include <set>

#include "game/core/content/ContentServices.h"
#include "game/core/content/MySprite.h"
#include "game/core/content/SpriteSetAsset.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/board/guli.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/ContentFixture.h"

namespace {

// The order matters to the pop-up test: praise image a sits at index a - 1 and the bonus image
// comes last. For language 4 the list starts with jiangli1-4 and ends with Game-bonus-4.
std::vector<std::string> ImagesOf(int language) {
    std::vector<std::string> names;
    for (int a = 1; a <= guli::kPraiseImages; ++a)
        names.push_back("jiangli" + std::to_string(a) + "-" + std::to_string(language));
    names.push_back("Game-bonus-" + std::to_string(language));
    return names;
}

// A frame's sprite name: its set, then its name.
std::string FrameName(int language, const std::string& name) {
    // For example, language 15 and jiangli2-15 give Sprite/15#jiangli2-15.
    return "Sprite/" + std::to_string(language) + "#" + name;
}

TEST(PraiseImages, EveryLanguageHasEveryPraiseAndTheBonusImage) {
    std::filesystem::path assets = ORVANTA_ASSETS_DIR;
    testing_support::ContentFixture game({assets, assets / "generated"});
    for (int lang = 0; lang < quelt::model::kLanguageCount; ++lang) {
        auto set = quelt::model::SpriteSetAsset::Load(game.resources(), std::to_string(lang));
        ASSERT_TRUE(set) << lang;
        for (const auto& name : ImagesOf(lang)) EXPECT_EQ(set->nameSpriteDir().count(name), 1u) << name;
    }
}

// Replaces the app the base fixture made with one that reads the packaged assets, since real
// sprite names are needed here.
class PraiseLanguageTest : public board_testing::BoardTest {
protected:
    PraiseLanguageTest() {
        // The old app is torn down before the new one is built, so the two never exist side by
        // side.
        app.reset();
        testing_support::HeadlessOptions options;
        std::filesystem::path assets = ORVANTA_ASSETS_DIR;
        options.assetRoots = {assets, assets / "generated"};
        app = std::make_unique<testing_support::HeadlessApp>(options);
        // Services and levels are set up again because the app they are to serve has just been
        // replaced.
        ContentServices::Install();
        useLevels(levels);
    }
    // The language and the loaded sprites are static state that outlives the fixture, so both are
    // put back for the tests that follow.
    ~PraiseLanguageTest() override {
        ShareClass::languenow = 0;
        MySprite::Reset();
    }
    // The text images of the pop-ups on screen.
    std::set<std::string> shownImages() {
        std::set<std::string> names;
        auto* parent = app->find("Praise");
        for (size_t i = 0; i < parent->childCount(); ++i) {
            // Children without a guliimage, inactive ones and those without a sprite are skipped,
            // so items resting in a pool do not count as shown.
            auto* item = parent->child(i)->GetComponent<guliimage>();
            if (item && item->gameObject().activeSelf() && item->im && item->im->sprite())
                names.insert(item->im->sprite()->name);
        }
        return names;
    }
};

TEST_F(PraiseLanguageTest, ThePopUpsShowTheImagesOfTheCurrentLanguage) {
    openBoard("Game2");
    auto& praise = *guli::single;
    // All three languages run on the same open board, so items reused from a pool have to change
    // to the new language's image.
    for (int lang : {0, 15, 4}) {
        SCOPED_TRACE(lang);
        ShareClass::languenow = lang;
        // Must follow the assignment of languenow and precede the pop-ups, which take their
        // sprites from the set chosen here.
        MySprite::initLangue();
        praise.guliAction();
        praise.bonusguli();
        app->step();
        auto names = ImagesOf(lang);
        // The praise number counts from 1: if the last one shown was 3, the image is names[2],
        // that is jiangli3 with the language's suffix.
        std::string drawn = names[size_t(praise.shown().back() - 1)];
        EXPECT_EQ(shownImages(),
                  (std::set<std::string>{FrameName(lang, drawn), FrameName(lang, names.back())}));
        app->runFor(2.0);  // both items go back to their pools
        EXPECT_TRUE(shownImages().empty());
    }
}

}  // namespace
