#pragma once
// A one-line text entry. A click focuses it (it becomes the selected object); while focused it
// takes the text typed each frame, Backspace removes the last letter, Return ends the edit, and
// so does pressing anywhere else. The text shows through a Text; the placeholder graphic shows
// while the text is empty.
#include <string>

#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
    ORVANTA_COMPONENT(InputField)
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    int characterLimit = 0;  // in letters (code points); 0: none
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void fields(Fields& f) override;
    void OnEnable() override { refresh(); }
    void OnDisable() override;
    void Update() override;

    const std::string& text() const { return text_; }
    void setText(std::string text) { set(std::move(text), true); }
    void setTextWithoutNotify(std::string text) { set(std::move(text), false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void set(std::string text, bool notify);
    // Applies this frame's typing, letter by letter, until Return ends the edit.
    void type(std::string_view typed);
    void refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
