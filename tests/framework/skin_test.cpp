/*
 * Exercises the skinned button, dialog and pad glyphs by sending raw finger and pad input to a
 * canvas. The fixture builds one button in the middle of the screen, counts its clicks and notes
 * where its label rests; the tests compare against both.
 */
#include "framework/framework_test.h"
#include "framework/ui/skin.h"

namespace veyla {
namespace {

constexpr Vec2 MIDDLE{640, 360};
constexpr Vec2 CORNER{10, 10};

class Skin : public FrameworkTest {
protected:
    Skin() {
        button.buttonPressedCallback.Connect(&canvas, [this] { ++clicks; });
        Step();
        rest = LabelY();
    }

    // Divides by the canvas scale, so the result is in canvas units and a sunken label differs by
    // 2 at any screen size.
    float LabelY() const { return button.GetText()->GetObject().WorldPosition().y / canvas.Scale().y; }

    void Tap() {
        Send(input::FingerDown{0, MIDDLE});
        Send(input::FingerUp{0});
    }

    // Must stay above the button, which is built from it: members are initialised in the order
    // they are declared, before the constructor body runs.
    Object& canvas = NewCanvas();
    GenericButtonScript& button = skin::AddButton(canvas, "Button", {}, {});
    int clicks = 0;
    float rest = 0;
};

TEST_F(Skin, AButtonSinksWhileHeldAndClicksOnlyWhenReleasedInside) {
    Send(input::FingerDown{0, MIDDLE});
    EXPECT_EQ(LabelY(), rest - 2);
    EXPECT_EQ(heard->Count("feedback_tick2"), 1);
    // Another FingerDown with the same id acts as a drag. Sliding off lifts the label at once, and
    // letting go there does not click.
    Send(input::FingerDown{0, CORNER});
    EXPECT_EQ(LabelY(), rest);
    Send(input::FingerUp{0});
    EXPECT_EQ(clicks, 0);

    for (const Vec2 point : {MIDDLE, CORNER, MIDDLE})
        Send(input::FingerDown{0, point});
    EXPECT_EQ(LabelY(), rest - 2);
    Send(input::FingerUp{0});
    EXPECT_EQ(LabelY(), rest);
    EXPECT_EQ(clicks, 1);

    button.Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Skin, AButtonThatIsDisabledOrUnderADialogDoesNothing) {
    const skin::Dialog dialog = skin::AddDialog(canvas, "Dialog", {40, 40});
    // The frame is moved aside, so the tap does not land on it and the dialog as a whole has to
    // stop it. The dialog is then switched off, which leaves the disabled state as the only thing
    // that can stop the second tap.
    dialog.frame.SetAnchoredPosition({100, 0});
    Tap();
    dialog.root.SetActive(false);
    button.DisableButton();
    Tap();
    button.Press();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(heard->Count("feedback_tick2"), 0);
    EXPECT_EQ(button.GetText()->GetColor(), WHITE.WithAlpha(0.5f));
    EXPECT_EQ(button.GetButton().GetObject().Get<Image>()->GetColor(), WHITE.WithAlpha(0.5f));
}

TEST_F(Skin, ALongLabelShrinksToFitItsButton) {
    button.SetButtonText("Spielstand wirklich unwiderruflich löschen");
    EXPECT_FALSE(button.GetText()->Overflows());
}

TEST_F(Skin, EveryControlHasAGlyphThatShowsOnlyWithAPad) {
    // Relies on COUNT being the last enumerator and on values without gaps, so a new control
    // without a glyph fails here.
    for (int control = 0; control < static_cast<int>(ControlType::COUNT); ++control)
        EXPECT_TRUE(skin::AddPadGlyph(canvas, static_cast<ControlType>(control), {}).GetSprite());
    const Image& glyph = skin::AddPadGlyph(canvas, ControlType::Action1, {});
    EXPECT_FALSE(glyph.IsEnabled());
    Send(input::PadConnected{0, true});
    EXPECT_TRUE(glyph.IsEnabled());
}

} // namespace
} // namespace veyla
