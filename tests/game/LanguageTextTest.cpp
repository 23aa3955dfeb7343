/*
 * Checks that text labels fill themselves from the current language's files and change when the
 * language does. The fixture writes a small English and French text set, then registers the
 * engine's and the game's components, so that labels can be built in code or from a template.
 * Labels take their text in the first frame after creation. The current language and its listeners
 * are static state shared between tests, so the fixture resets them around each one.
 */
#include <gtest/gtest.h>

#include "engine/ui/RegisterComponents.h"
#include "engine/ui/Text.h"
#include "game/core/content/ContentServices.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LanguageText.h"
#include "game/core/content/LanguageTextUP.h"
#include "game/core/state/ShareClass.h"
#include "tests/support/ContentFixture.h"

namespace {

using testing_support::ContentFixture;

class LanguageTexts : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.WriteAsset("LocalizationConfig.json",
                           R"({"Default": "English", "English": "English", "French": "French"})");
        fixture.WriteAsset("Localization/English/Language.json", R"({"Play": "Play", "Level": "Level {0}"})");
        fixture.WriteAsset("Localization/French/Language.json",
                           R"({"Play": "Jouer", "Level": "Niveau {0}"})");
        // Drops the shared service of an earlier test once this test's text files are written.
        Language::LanguageService::ResetInstance();
        engine::registerEngineComponents(fixture.engine().registry());
        ContentServices::RegisterComponents(fixture.engine().registry());
    }
    // Goes back to the first language, because the static choice would otherwise carry over into
    // the next test.
    void TearDown() override { ShareClass::languageNow(0); }

    // File and Key are set after the component is added, so a frame has to run before the label
    // shows its text. The upper variant fills the same label in capitals.
    engine::Text* Label(const std::string& text, const std::string& key, bool upper = false) {
        auto* object = fixture.engine().createObject("label");
        auto* label = object->AddComponent<engine::Text>();
        label->text = text;
        Language::LanguageText* filler = upper ? object->AddComponent<Language::LanguageTextUP>()
                                               : object->AddComponent<Language::LanguageText>();
        filler->File = "Language";
        filler->Key = key;
        return label;
    }
    ContentFixture fixture;
};

TEST_F(LanguageTexts, LabelsFillThemselvesAndFollowTheLanguage) {
    auto* play = Label("template", "Play");
    auto* upper = Label("template", "Play", true);
    auto* missing = Label("kept as written", "Nope");
    fixture.Frame();
    EXPECT_EQ(play->text, "Play");
    EXPECT_EQ(upper->text, "PLAY");
    // A key without a text leaves the label as it was written.
    EXPECT_EQ(missing->text, "kept as written");

    // Index 2 follows the config's sorted keys: Default, English, French. No frame runs before the
    // checks, so the labels must change within this call.
    ShareClass::languageNow(2);  // French
    EXPECT_EQ(play->text, "Jouer");
    EXPECT_EQ(upper->text, "JOUER");
    EXPECT_EQ(missing->text, "kept as written");
}

TEST_F(LanguageTexts, ADestroyedLabelNoLongerListens) {
    auto* play = Label("template", "Play");
    fixture.Frame();
    // Counted after the first frame and compared by difference, so other listeners in the static
    // list do not matter.
    size_t listening = ShareClass::changeEvent.size();
    engine::Destroy(&play->gameObject());
    // The listener is expected to be gone once this frame has run after Destroy.
    fixture.Frame();
    EXPECT_EQ(ShareClass::changeEvent.size(), listening - 1);
    ShareClass::languageNow(2);  // must not touch the destroyed label
}

// The component is created by its type name and takes File and Key from the JSON, with the Text it
// fills on the same object.
TEST_F(LanguageTexts, TemplatesNameTheComponentWithItsFields) {
    engine::Template tpl{"panel", nlohmann::json::parse(R"({
        "name": "Title",
        "components": [
            {"type": "Text", "text": "x"},
            {"type": "LanguageTextUP", "File": "Language", "Key": "Play"}
        ]})")};
    auto* object = fixture.engine().Instantiate(tpl, nullptr);
    ASSERT_NE(object, nullptr);
    fixture.Frame();
    EXPECT_EQ(object->GetComponent<engine::Text>()->text, "PLAY");
}

TEST_F(LanguageTexts, UpdateTextFormatsTheKeysText) {
    auto* object = fixture.engine().createObject("title");
    auto* label = object->AddComponent<engine::Text>();
    auto& service = Language::LanguageService::Instance();
    // The argument replaces {0}, so "Level {0}" becomes "Level 12".
    service.UpdateText(*object, "Level", {12});
    EXPECT_EQ(label->text, "Level 12");
    service.UpdateText(*object, "Play");
    EXPECT_EQ(label->text, "Play");
    // Unlike the label component, which keeps its written text, an unknown key here empties the
    // label.
    service.UpdateText(*object, "Nope");
    EXPECT_EQ(label->text, "");
}

}  // namespace
