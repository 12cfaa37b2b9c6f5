/*
 * Filters and stores the text of a one-line field and tracks whether it is being edited. The
 * setters, typing and backspace each build a complete new string and hand it to change, which
 * stores it, refreshes the labels and then raises the event if asked. Set or typed text goes
 * through allowedAppend first, from an empty base to replace or from the current text to extend.
 * Focus is held both in focused_ and by the UiRaycaster, so activate and endEdit update the two
 * together.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"

namespace cardgame {

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts the bytes that begin a character, so a two-byte "é" adds 1.
size_t characterCount(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += !isContinuationByte(c);
    return n;
}

}  // namespace

void InputField::describe(TypeBuilder<InputField>& t) {
    t.template base<Selectable>();
    t.name("InputField");
    t.field("text", &InputField::text_);
    t.field("contentType", &InputField::contentType);
    t.field("characterLimit", &InputField::characterLimit);
    t.field("textComponent", &InputField::textComponent);
    t.field("placeholder", &InputField::placeholder);
    t.field("onValueChanged", &InputField::onValueChanged);
    t.field("onEndEdit", &InputField::onEndEdit);
    t.operation("SetText", &InputField::setText);
    t.operation("Submit", &InputField::submit);
}

std::string InputField::allowedAppend(std::string base, const std::string& typed) const {
    size_t count = characterCount(base);
    for (size_t i = 0; i < typed.size();) {
        // One UTF-8 character at a time, so a limit never splits one.
        size_t len = 1;
        while (i + len < typed.size() && isContinuationByte(typed[i + len])) ++len;
        const std::string ch = typed.substr(i, len);
        i += len;
        const char c = ch[0];
        bool ok;
        switch (contentType) {
            case InputContentType::IntegerNumber:
                ok = (c >= '0' && c <= '9') || (c == '-' && base.empty());
                break;
            case InputContentType::DecimalNumber:
                ok = (c >= '0' && c <= '9') || (c == '-' && base.empty()) ||
                     (c == '.' && base.find('.') == std::string::npos);
                break;
            default:
                // The cast matters where char is signed: the first byte of a multi-byte character
                // would be negative and be refused as a control code.
                ok = static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
        }
        // A refused character is skipped and the scan goes on, so "1-2a" as an IntegerNumber
        // yields "12".
        if (!ok || (characterLimit > 0 && count >= static_cast<size_t>(characterLimit))) continue;
        base += ch;
        ++count;
    }
    return base;
}

void InputField::change(std::string text, bool notify) {
    // Input that was wholly refused leaves the text equal, so it raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    updateLabels();
    if (notify) onValueChanged.raise(text_);
}

void InputField::setText(std::string text) {
    change(allowedAppend({}, text), true);
}

void InputField::setTextWithoutNotify(std::string text) {
    change(allowedAppend({}, text), false);
}

bool InputField::activate() {
    if (!canInteract()) return false;
    if (focused_) return true;
    runtime().service<UiRaycaster>().focus(*this);
    focused_ = true;
    return true;
}

void InputField::endEdit() {
    if (!focused_) return;
    // Cleared before the calls below, so a handler that ends editing again, for example by
    // disabling the field, returns at once instead of raising onEndEdit twice.
    focused_ = false;
    runtime().service<UiRaycaster>().unfocus(*this);
    onEndEdit.raise(text_);
}

bool InputField::submit(std::string text) {
    if (!activate()) return false;
    setText(std::move(text));
    endEdit();
    return true;
}

void InputField::typeText(const std::string& typed) {
    if (!focused_) return;
    // Enter ends a one-line field; what follows it is not typed.
    const size_t enter = typed.find_first_of("\r\n");
    // Without a line break, enter is npos and the whole string is appended; "ab\ncd" appends "ab"
    // and then ends editing.
    change(allowedAppend(text_, typed.substr(0, enter)), true);
    if (enter != std::string::npos) endEdit();
}

void InputField::backspace() {
    if (!focused_ || text_.empty()) return;
    // Continuation bytes go first, then the byte that leads them, so "aé" becomes "a" and not a
    // broken character.
    std::string shorter = text_;
    while (!shorter.empty() && isContinuationByte(shorter.back())) shorter.pop_back();
    if (!shorter.empty()) shorter.pop_back();
    change(std::move(shorter), true);
}

void InputField::onDisable() {
    // Disabling a field in mid-edit still raises onEndEdit with the text so far.
    endEdit();
    Selectable::onDisable();
}

void InputField::pointerPressed(const UiPointer& pointer) {
    Selectable::pointerPressed(pointer);
    activate();
}

void InputField::updateLabels() {
    if (Text* label = textComponent.get()) label->text = text_;
    if (Text* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

}  // namespace cardgame
