/*
 * Plays a user at text fields, a slider and a dropdown. Each key, typed text or touch is sent
 * through the fixture, which steps the engine after every event, so the effect can be checked on
 * the next line. A field hears the keyboard only while it has the focus, which a tap, Focus or the
 * tab key gives it.
 */
#include "engine/text/unicode.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace veyla {
namespace {

class ControlsTest : public UiTest {
protected:
    TextField& NewField(const TextFieldSettings& settings = {}, float y = 0) {
        return AddTextField(root, "Field", {.position = {0, y}, .size = {46, 10}}, settings);
    }

    void Type(std::string text) { Send(input::TextTyped{std::move(text)}); }
};

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
    TextField& field = NewField({.characterLimit = 5});
    std::vector<std::string> changes;
    field.onValueChanged.Connect(&root, [&](const std::string& text) { changes.push_back(text); });
    // Nothing has the focus yet, so this text must not arrive.
    Type("unheard");
    Tap({0, 0});
    // The line break is dropped. 灯 takes one unit, 😀 two and b one, so the second emoji would
    // bring the total to 6 and is left out whole.
    Type("灯\n😀b😀");
    Press(Key::LEFT);
    Press(Key::BACKSPACE);
    Type("xyz12");
    // The field is full and the caret then stands at the start, so neither this text nor the
    // backspace reports a change.
    Type("full");
    Press(Key::HOME);
    Press(Key::BACKSPACE);
    Press(Key::DELETE);
    EXPECT_EQ(changes, (std::vector<std::string>{"灯😀b", "灯b", "灯xyzb", "xyzb"}));
}

TEST_F(ControlsTest, ACompositionShowsButIsNotTheTextYet) {
    // The filter also applies to the initial text, which loses its 2. The tap then sets the caret
    // between the two characters left.
    TextField& field = NewField({.text = {.text = "王2明"}, .filter = unicode::IsLetter});
    Tap({-14, 0});
    Send(input::TextComposed{"xiao"});
    // While a composition is open the backspace must not reach the text behind it.
    Press(Key::BACKSPACE);
    EXPECT_EQ(field.Label().GetText(), "王xiao明");
    EXPECT_EQ(field.GetText(), "王明");
    Type("小!");
    EXPECT_EQ(field.Label().GetText(), "王小明");
}

TEST_F(ControlsTest, TheFocusMovesOnSwallowsKeysAndIsGivenUp) {
    TextField& name = NewField({.placeholder = "Name"});
    TextField& number = NewField({}, -20);
    name.next = number;
    std::string submitted;
    number.onSubmit.Connect(&root, [&](const std::string& text) { submitted = text; });
    EXPECT_EQ(Ui::VisibleTexts().at(0).shown, "Name");

    name.Focus();
    Type("Ann");
    Press(Key::TAB);
    Type("42");
    // Only the press is sent, so the key would still count as pressed below if the field had not
    // kept it to itself.
    Send(input::KeyChanged{Key::RETURN, true});
    EXPECT_FALSE(Input::KeyPressed(Key::RETURN));
    EXPECT_EQ(submitted, "42");
    EXPECT_EQ(Ui::VisibleTexts().at(0).shown, "Ann");
    EXPECT_FALSE(Input::TextInputArea());

    name.Focus();
    Tap({100, 50});
    EXPECT_FALSE(name.IsFocused());
    name.Focus();
    name.GetObject().DestroyNow();
    EXPECT_FALSE(Input::TextInputArea());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    Object& track = root.AddChild("Track", {.size = {100, 10}});
    Object& fill = track.AddChild("Fill", Placement::Fill());
    auto& slider = track.Add<Slider>(SliderSettings{.min = 1, .max = 3, .fill = fill});
    // The track runs from -50 to 50, so -25 is a quarter of the way: 1 + 0.25 * 2 = 1.5.
    Touch({-25, 0});
    EXPECT_EQ(slider.Value(), 1.5f);
    EXPECT_EQ(fill.Size().x, 25);
    // The finger was never lifted, so this continues the drag although it is outside the track,
    // and the value stops at 3.
    Touch({90, 30});
    Lift();
    slider.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(slider.Value(), 3);
}

TEST_F(ControlsTest, ADropdownListLiesOverLaterSiblings) {
    Dropdown& dropdown = AddDropdown(root, "Type", {.size = {40, 10}}, {.options = {"String", "Number", "Bool"}});
    AddImage(root, "Below", {.position = {0, -30}, .size = {40, 40}});
    Tap({0, 0});
    // The image added later covers this point too, but the open list must take the tap, which
    // picks the third option.
    Tap({0, -30});
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(Ui::VisibleTexts().size(), 1U);
    Tap({0, 0});
    EXPECT_TRUE(dropdown.IsOpen());
    Tap({150, 80});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Ui::VisibleTexts().at(0).shown, "Bool");
}

} // namespace
} // namespace veyla
