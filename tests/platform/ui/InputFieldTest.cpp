/*
 * Drives an input field by three routes: an operation looked up by name, direct calls, and the
 * pointer and typing entry points of the UI service. Each test builds a rig whose listeners append
 * to two lists, so a missing or doubled event shows up as a wrong list. Focus is checked together
 * with the end-edit event, because ending an edit has to clear the one and raise the other.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace cardgame::testing {
namespace {

// A field with its text and placeholder labels; end-edit and change events are written to lists.
struct FieldRig : UiFixture {
    static constexpr Vec2 kCentre{600, 600};
    // Declaration order matters: members are initialised from top to bottom, and the field and
    // both labels attach to this image's object. The labels' centre (200, 30) is the middle of the
    // 400×60 face, measured from its lower-left corner.
    Image& face = image("Field", kCentre, {400, 60});
    InputField& field = face.gameObject().addComponent<InputField>();
    Text& shown = box("Text", {200, 30}, {380, 50}, &face.gameObject()).addComponent<Text>();
    Text& hint = box("Placeholder", {200, 30}, {380, 50}, &face.gameObject()).addComponent<Text>();
    std::vector<std::string> ended, changed;

    FieldRig() {
        field.textComponent = Ref<Text>(shown);
        field.placeholder = Ref<Text>(hint);
        hint.text = "Enter a name";
        field.onEndEdit.listen([this](const std::string& t) { ended.push_back(t); });
        field.onValueChanged.listen([this](const std::string& t) { changed.push_back(t); });
    }
    void tap(Vec2 canvasPoint) {
        ui().pointerDown(screen(canvasPoint));
        ui().pointerUp(screen(canvasPoint));
    }
};

TEST(InputField, SubmitReplacesTheTextAndRaisesEndEditOnce) {
    FieldRig r;
    EXPECT_TRUE(r.hint.enabled());
    EXPECT_TRUE(r.field.typeInfo().operation("Submit") != nullptr);
    // Submitting needs no focus: one call replaces the text, raises both events and hides the
    // placeholder.
    r.field.typeInfo().operation("Submit")->call(r.field, std::string("Card Corner"));
    EXPECT_EQ(r.ended, (std::vector<std::string>{"Card Corner"}));
    EXPECT_EQ(r.changed, (std::vector<std::string>{"Card Corner"}));
    EXPECT_EQ(r.shown.text, "Card Corner");
    EXPECT_FALSE(r.hint.enabled());
    EXPECT_FALSE(r.field.isFocused());
    // Ending an edit that is not going on raises nothing.
    r.field.endEdit();
    EXPECT_EQ(r.ended.size(), 1u);

    r.field.interactable = false;
    EXPECT_FALSE(r.field.submit("Other"));
    EXPECT_EQ(r.field.text(), "Card Corner");
    EXPECT_EQ(r.ended.size(), 1u);
}

TEST(InputField, ContentTypeAndLimitDropWhatTheyDoNotAllow) {
    struct Case {
        InputContentType type;
        int limit;
        const char* text;
        const char* kept;
    };
    const Case cases[] = {
        {InputContentType::Standard, 0, "Café 12", "Café 12"},
        {InputContentType::Standard, 4, "Café 12", "Café"},
        {InputContentType::IntegerNumber, 0, "-12a3.4-", "-1234"},
        {InputContentType::IntegerNumber, 3, "98765", "987"},
        {InputContentType::DecimalNumber, 0, "-12a3.4.5", "-123.45"},
        {InputContentType::DecimalNumber, 0, "1-2", "12"},
    };
    // A fresh rig per case keeps one case's filter, limit and text out of the next.
    for (const Case& c : cases) {
        FieldRig r;
        r.field.contentType = c.type;
        r.field.characterLimit = c.limit;
        r.field.setText(c.text);
        EXPECT_EQ(r.field.text(), c.kept) << c.text;
        EXPECT_TRUE(r.ended.empty());
    }
}

TEST(InputField, PointerStartsEditingAndEnterOrAPressElsewhereEndsIt) {
    FieldRig r;
    r.field.contentType = InputContentType::IntegerNumber;
    r.tap(FieldRig::kCentre);
    ASSERT_TRUE(r.field.isFocused());
    EXPECT_EQ(r.ui().focusedField(), Ref<InputField>(r.field));
    r.ui().typeText("12x5");
    r.ui().backspace();
    // The integer filter drops the x, so 12x5 leaves 125; backspace makes that 12, and the 7 makes
    // it 127.
    r.ui().typeText("7\n9");  // Enter ends editing; the rest is not typed
    EXPECT_EQ(r.field.text(), "127");
    EXPECT_EQ(r.ended, (std::vector<std::string>{"127"}));
    EXPECT_FALSE(r.field.isFocused());
    r.ui().typeText("3");  // nothing is being edited
    EXPECT_EQ(r.field.text(), "127");

    // Pressing the field again, then anywhere else (even on no widget), ends that edit too.
    r.tap(FieldRig::kCentre);
    // Typing appends to the text kept from the last edit, so 127 becomes 1270.
    r.ui().typeText("0");
    r.tap({1800, 100});
    EXPECT_EQ(r.ended, (std::vector<std::string>{"127", "1270"}));
    EXPECT_EQ(r.ui().focusedField(), nullptr);

    // Hiding a field being edited ends its edit.
    r.tap(FieldRig::kCentre);
    r.face.gameObject().setActive(false);
    // The third end-edit comes although nothing was typed after the tap.
    EXPECT_EQ(r.ended.size(), 3u);
}

}  // namespace
}  // namespace cardgame::testing
