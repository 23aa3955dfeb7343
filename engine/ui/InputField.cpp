/*
 * Keeps the entered text and focus state, and edits the text from the typed input of each frame.
 * Focus goes through the event system: activation selects the object, and OnSelect and OnDeselect
 * switch focused_. Every text change passes through set, which applies the limit, updates the
 * visuals and then raises the event.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
// In UTF-8 the bytes after a letter's first one have the form 10xxxxxx, so counting the others
// counts letters.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t letters(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += !continuation(c);
    return n;
}

// The first `limit` letters of s.
std::string firstLetters(std::string s, size_t limit) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (!continuation(s[i]) && n++ == limit) {
            // Cuts before the first letter over the limit: "añb" with limit 2 is cut at byte 3,
            // keeping ñ whole.
            s.resize(i);
            break;
        }
    return s;
}

void removeLastLetter(std::string& s) {
    while (!s.empty() && continuation(s.back())) s.pop_back();
    // The lead byte goes last, after its continuation bytes.
    if (!s.empty()) s.pop_back();
}
}  // namespace

void InputField::fields(Fields& f) {
    Selectable::fields(f);
    f("text", text_)("textComponent", textComponent)("placeholder", placeholder)("characterLimit", characterLimit);
}

void InputField::set(std::string text, bool notify) {
    if (characterLimit > 0) text = firstLetters(std::move(text), size_t(characterLimit));
    // Unchanged text raises no event, including text cut back to what was there.
    if (text == text_) return;
    text_ = std::move(text);
    refresh();
    if (notify) onValueChanged.raise(text_);
}

void InputField::refresh() {
    if (Text* shown = textComponent.get()) shown->text = text_;
    if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) engine().eventSystem().SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (engine().eventSystem().currentSelectedGameObject() == &gameObject())
        engine().eventSystem().SetSelectedGameObject(nullptr);
    OnDeselect();  // the event system skips a field whose object is being switched off
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() { focused_ = IsInteractable(); }

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the event, so a second call, as from DeactivateInputField, doesn't raise
    // onEndEdit again.
    focused_ = false;
    onEndEdit.raise(text_);
}

void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) return DeactivateInputField();
    type(engine().input().inputString());
}

void InputField::type(std::string_view typed) {
    // Focus is checked for each letter because Return or an event handler may end it; the
    // remaining input is then dropped.
    for (size_t i = 0; i < typed.size() && focused_;) {
        size_t end = i + 1;
        while (end < typed.size() && continuation(typed[end])) ++end;
        std::string_view letter = typed.substr(i, end - i);
        i = end;
        if (letter == "\b") {
            std::string shorter = text_;
            removeLastLetter(shorter);
            setText(std::move(shorter));
        } else if (letter == "\n") {
            DeactivateInputField();
        } else if (characterLimit <= 0 || letters(text_) < size_t(characterLimit)) {
            setText(text_ + std::string(letter));
        }
    }
}

}  // namespace engine
