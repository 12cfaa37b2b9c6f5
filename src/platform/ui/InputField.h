#pragma once

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace cardgame {

class Text;

enum class InputContentType {
    Standard,       // any printable text
    IntegerNumber,  // digits, with an optional leading minus
    DecimalNumber,  // digits and one decimal point, with an optional leading minus
};

// A one-line text the player edits. A press on the field starts editing; typed text goes to the end
// (there is no caret to move), Enter or a press anywhere else ends editing, which raises onEndEdit
// with the text. Text that the content type does not allow is dropped, whether typed or set by code.
class InputField : public Selectable {
  public:
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;  // in characters; 0 is no limit
    // Optional texts the field keeps in step: the text itself, and a hint shown only while it is empty.
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    BasicEvent<std::string> onValueChanged;
    BasicEvent<std::string> onEndEdit;

    static void describe(TypeBuilder<InputField>& t);

    const std::string& text() const { return text_; }
    // Raises onValueChanged when the (allowed part of the) text differs from the current one.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);

    bool isFocused() const { return focused_; }
    // Starts editing, ending any other field's; false when the field cannot be used.
    bool activate();
    // Stops editing and raises onEndEdit with the text; nothing when the field is not being edited.
    void endEdit();
    // What a script's "type into a field" does: start editing, replace the text, end editing.
    // False (and nothing changes) when the field cannot be used.
    bool submit(std::string text);

    // Keys while editing (the UiRaycaster routes the keyboard to the focused field).
    void typeText(const std::string& typed);
    void backspace();

    void awake() override { updateLabels(); }
    void onEnable() override { updateLabels(); }
    void onDisable() override;
    void pointerPressed(const UiPointer& pointer) override;

  private:
    // `typed` appended to `base`, keeping only what the content type and limit allow.
    std::string allowedAppend(std::string base, const std::string& typed) const;
    void change(std::string text, bool notify);
    void updateLabels();

    std::string text_;
    bool focused_ = false;
};

}  // namespace cardgame
