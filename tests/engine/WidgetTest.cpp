/*
 * Drives buttons, input fields and self-sizing labels with simulated touches and keys, and checks
 * what they report and show. Most steps inject input, run a frame so that the widgets take it in,
 * and then read the result. The input-field tests share one field built in their SetUp, whose
 * callbacks append to two lists, so both the content and the order of the reports can be compared.
 * The label test measures again, by hand, the size that the fitting chose.
 */
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/InputTestKit.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Vec2;

class WidgetTest : public input_test::UiTest {
public:
    // Press and release both arrive before the one frame, so a click must not depend on a frame
    // passing between them.
    void tap(Vec2 at) {
        down(1, at);
        up(1, at);
        frame();
    }
};

TEST_F(WidgetTest, ButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    struct Case {
        const char* name;
        std::function<void(GameObject* panel, Button*)> setup;
        int clicks;
    };
    std::vector<Case> cases = {
        {"plain", [](auto, auto) {}, 1},
        {"not interactable", [](auto, Button* b) { b->interactable = false; }, 0},
        {"inside a group that is not interactable",
         [](GameObject* p, auto) { p->AddComponent<engine::CanvasGroup>()->interactable = false; }, 0},
        {"own group ignores the parent's",
         [](GameObject* p, Button* b) {
             // The panel's group blocks what lies below it, but the button's own group cuts the
             // chain to it, so the click counts.
             p->AddComponent<engine::CanvasGroup>()->interactable = false;
             b->gameObject().AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
         },
         1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = canvas();
        GameObject* panel = box("Panel", root, {0, 0}, {600, 600}, false);
        auto* button = box("Play", panel, {0, 0}, {200, 100})->AddComponent<Button>();
        int clicks = 0;
        // The callback writes to a local of this loop pass, so the subscription must end before
        // the pass does.
        engine::Subscription counting(button->onClick, [&] { ++clicks; });
        c.setup(panel, button);
        frame();
        tap({0, 0});
        EXPECT_EQ(clicks, c.clicks);
        counting.reset();  // before the button goes
        eng->Destroy(root);
        frame();
    }
}

TEST_F(WidgetTest, ButtonTintShowsPressedWhileTheFingerIsOnIt) {
    GameObject* o = box("Play", canvas(), {0, 0}, {200, 100});
    auto* button = o->AddComponent<Button>();
    auto* graphic = o->GetComponent<input_test::Panel>();
    frame();
    down(1, {0, 0});
    frame();
    EXPECT_EQ(graphic->tint, button->pressedColor);
    // The button reaches 50 units up from its centre, so 300 is off it and the normal colour
    // returns although the finger is still down. Coming back to x 10 shows the pressed colour with
    // no new press.
    move(1, {0, 300});
    frame();
    EXPECT_EQ(graphic->tint, button->normalColor);
    move(1, {10, 0});
    frame();
    EXPECT_EQ(graphic->tint, button->pressedColor);
    up(1, {10, 0});
    frame();
    EXPECT_EQ(graphic->tint, button->normalColor);
    button->interactable = false;
    frame();
    EXPECT_EQ(graphic->tint, button->disabledColor);
}

TEST_F(WidgetTest, ScaleTransitionFromATemplateShrinksTheIconAndRestoresIt) {
    eng->resources().addMemory("Test/Hint", R"({
      "name": "Hint", "rect": {"size": [200, 200]},
      "components": [{"type": "Panel"}, {"type": "Button", "transition": "Scale", "pressedScale": 0.9,
                      "targetGraphic": "Icon"}],
      "children": [{"name": "Icon", "rect": {"size": [100, 100], "scale": [1.2, 1.2]},
                    "components": [{"type": "Panel"}]}]})");
    GameObject* hint = eng->Instantiate("Test/Hint", canvas());
    auto& icon = hint->find("Icon")->rectTransform();
    frame();
    // The button reaches 100 units from its centre and the scaled icon 50 * 1.2 = 60, so 80 hits
    // the one without the other.
    down(1, {80, 80});  // on the button, beside the icon
    frame();
    // The pressed scale multiplies the icon's own: 1.2 * 0.9 = 1.08.
    EXPECT_NEAR(icon.localScale.x, 1.08f, 1e-5);
    up(1, {80, 80});
    frame();
    // Compared exactly, so the resting scale must come back without rounding drift.
    EXPECT_EQ(icon.localScale, (Vec2{1.2f, 1.2f}));
}

class InputFieldTest : public WidgetTest {
public:
    void SetUp() override {
        GameObject* root = canvas();
        // A target clear of the field: it spans 400 to 600 upwards, the field -50 to 50.
        box("Elsewhere", root, {0, 500}, {200, 200});
        GameObject* o = box("Name", root, {0, 0}, {600, 100});
        field = o->AddComponent<engine::InputField>();
        field->textComponent = box("Text", o, {0, 0}, {600, 100}, false)->AddComponent<engine::Text>();
        field->placeholder = box("Placeholder", o, {0, 0}, {600, 100}, false)->AddComponent<engine::Text>();
        field->characterLimit = 4;
        changes.emplace(field->onValueChanged, [this](const std::string& t) { values.push_back(t); });
        ends.emplace(field->onEndEdit, [this](const std::string& t) { ended.push_back(t); });
        frame();
    }
    void type(std::string_view text) {
        input().injectText(text);
        frame();
    }
    void key(engine::Input::Key k) {
        input().injectKeyDown(k);
        frame();
    }

    engine::InputField* field = nullptr;
    std::vector<std::string> values, ended;
    std::optional<engine::Subscription> changes, ends;
};

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileFocusedByAClick) {
    type("x");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());

    tap({0, 0});
    ASSERT_TRUE(field->isFocused());
    // The field takes letters until four are in and drops the o; counting bytes would have stopped
    // one letter earlier.
    type("h\xc3\xa9llo");  // five letters, six bytes; the limit is four letters
    EXPECT_EQ(field->text(), "h\xc3\xa9ll");
    EXPECT_EQ(field->textComponent->text, "h\xc3\xa9ll");
    EXPECT_FALSE(field->placeholder->enabled());
    key(engine::Input::Key::Backspace);
    key(engine::Input::Key::Backspace);
    EXPECT_EQ(field->text(), "h\xc3\xa9");
    // One report per letter taken or removed: four for the typing, none for the dropped o, two for
    // Backspace, which takes away whole letters.
    EXPECT_EQ(values, (std::vector<std::string>{"h", "h\xc3\xa9", "h\xc3\xa9l", "h\xc3\xa9ll", "h\xc3\xa9l", "h\xc3\xa9"}));

    tap({0, 0});  // pressing the focused field keeps the focus
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(ended.empty());
    tap({0, 500});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"h\xc3\xa9"}));
    type("z");
    EXPECT_EQ(field->text(), "h\xc3\xa9");

    tap({0, 0});
    // All three go in before one frame and are handled in order: ab brings the text to the limit
    // of four letters, and Return then ends the edit with that text.
    input().injectText("ab");
    input().injectKeyDown(engine::Input::Key::Return);
    input().injectText("c");  // after Return the edit is over
    frame();
    EXPECT_FALSE(field->isFocused());
    // The literal is split because a hex escape takes every hex digit that follows, and a and b
    // are hex digits.
    EXPECT_EQ(ended.back(), "h\xc3\xa9" "ab");
}

TEST_F(InputFieldTest, SwitchingOffTheFocusedFieldEndsTheEdit) {
    tap({0, 0});
    type("ab");
    // Takes effect at once, with no frame: the edit is reported, the selection is cleared, and
    // switching the field on again does not restore the focus.
    field->gameObject().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
    field->gameObject().SetActive(true);
    type("c");
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(InputFieldTest, FieldThatIsNotInteractableTakesNoFocus) {
    field->interactable = false;
    tap({0, 0});
    type("a");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");
}

}  // namespace

namespace {

// A label that fits its text to its box shrinks a word until it fits whole on its line, so a
// button never shows "Setting" over "s".
TEST_F(WidgetTest, BestFitKeepsEveryWordWhole) {
    GameObject* root = canvas();
    struct Case {
        const char* text;
        Vec2 size;
    };
    const Case cases[] = {
        {"Settings", {180, 100}}, {"Einstellungen", {180, 100}}, {"Tap two words", {200, 120}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* label = box(c.text, root, {0, 0}, c.size, false)->AddComponent<engine::Text>();
        label->text = c.text;
        label->bestFit = true;
        label->minSize = 10;
        label->maxSize = 60;
        frame();
        // Read before best fit goes off, since fontSizeUsed() then returns plain fontSize.
        const int size = label->fontSizeUsed();
        // At the size chosen, the longest word laid out alone fits the width.
        label->bestFit = false;
        label->fontSize = size;
        label->horizontalOverflow = engine::Text::Overflow::Overflow;
        std::string longest;
        // Splits at spaces. For the last word find() returns npos, which min() turns into the
        // text's length, and the next start then lies past the end. "Tap two words" gives 0-3, 4-7
        // and 8-13, so "words" is kept.
        for (size_t at = 0; at <= label->text.size();) {
            size_t end = std::min(label->text.find(' ', at), label->text.size());
            if (end - at > longest.size()) longest = label->text.substr(at, end - at);
            at = end + 1;
        }
        label->text = longest;
        EXPECT_LE(label->preferredWidth(), c.size.x + 0.5f) << "at size " << size;
        EXPECT_GE(size, 10);
    }
}

}  // namespace
