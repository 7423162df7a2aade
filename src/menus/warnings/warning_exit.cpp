/*
 * Builds the exit dialog with its corner key and runs it. BuildExitCanvas makes two canvases, one
 * for the dialog and one for the corner's key and icon, and hands the same set of handles to the
 * component that places them and to the one that answers input. Keys, pad buttons and clicks end
 * in Show, Hide, OnItemClick or OnMercyPuzzleClick. Show fades the icon out and Hide brings it
 * back. After Kill the dialog cannot be opened again, since Show needs an open button that still
 * accepts clicks.
 */
#include "menus/warnings/warning_exit.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/input/input_controller.h"
#include "framework/scaling/canvas_scalers.h"
#include "framework/ui/skin.h"
#include "framework/utilities/small_components.h"
#include "menus/warnings/bypass_puzzle_event.h"
#include "menus/warnings/quit_to_menu.h"

namespace veyla::menus {
namespace {

// How long a press of one bumper waits for the other, in the units of Clock::Delta.
constexpr float MAX_TRIGGER_TIMER = 0.1f;

constexpr float ANSWER_WIDTH = 112;

/// It hangs from the right edge of its parent.
GenericButtonScript& AddAnswer(Object& parent, std::string name, float y, std::string term, skin::ButtonStyle style) {
    const Placement placement{
        .anchor = Anchor::BOTTOM_RIGHT, .position = {0, y}, .size = {ANSWER_WIDTH, skin::BUTTON_SIZE.y}};
    auto& key = skin::AddButton(parent, std::move(name), placement,
                                {.term = std::move(term), .style = style, .sound = SELECT_SOUND});
    ButtonItem::AddTo(key);
    return key;
}

/// A canvas of its own, which is sized for a finger rather than with the scene's pixels. Gives its top right corner,
/// in which a unit is a pixel of the keys' art.
Object& AddCorner(Object& root) {
    Object& canvas = AddCanvas(root, "Corner", {.sortingOrder = static_cast<int>(CanvasOrder::HUD)}).GetObject();
    // It comes into every scene that can be left, and goes through the camera of whichever that is.
    canvas.Add<LoadMainCamera>(true, true);
    canvas.Add<ExitCanvasScalator>();
    // The scale cancels MENU_UNIT: a child at x -115 * MENU_UNIT lies 115 of the canvas's own
    // units left of the corner.
    return canvas.AddChild("Keys", {.anchor = Anchor::TOP_RIGHT, .scale = Vec2{1 / MENU_UNIT}});
}

GenericButtonScript& AddOpenButton(Object& corner) {
    auto& open = skin::AddButton(corner, "OpenExit", {.anchor = Anchor::TOP},
                                 {.icon = "power", .style = skin::ButtonStyle::WOOD, .sound = SELECT_SOUND});
    // Kill fades the key through this group, together with the pad glyph added next.
    open.GetObject().Add<CanvasGroup>();
    skin::AddPadGlyph(open.GetObject(), ControlType::Start, {.anchor = Anchor::BOTTOM, .position = {0, -12}});
    return open;
}

} // namespace

// An open window only counts time, so a press during it does not extend it, and the update that
// closes it ignores a press too. Reopening replaces the whole struct, which puts the timer back to
// 0. With updates 0.04 apart the timer goes 0.04, 0.08, 0.12: the window survives two updates
// after the press and closes in the third.
void WarningExit::BumperWindow::Update(ControlType bumper) {
    if (isOpen) {
        timer += Clock::Delta();
        isOpen = timer <= MAX_TRIGGER_TIMER;
    } else if (InputController::instance->WasPressedInput(bumper)) {
        *this = {.isOpen = true};
    }
}

void WarningExit::OnUpdate() {
    if (Input::KeyPressed(Key::ESCAPE))
        OnItemClick(ACCEPT_ID);
    if (InputController::instance->MenuWasPressed()) {
        if (IsShow())
            Hide(0);
        else
            Show();
    }
    leftBumper.Update(ControlType::LeftBumper);
    rightBumper.Update(ControlType::RightBumper);
    // Both windows are updated before they are compared, so presses in the same frame count. The
    // pair may stay open for several frames, of which mercyClickAllowed lets just the first
    // through. An inactive bypass button switches this shortcut off as well.
    if (leftBumper.isOpen && rightBumper.isOpen && parts.bypassButton->IsActiveSelf())
        OnMercyPuzzleClick();
    if (IsShow())
        FollowGamepad();
}

void WarningExit::FollowGamepad() {
    using enum InputController::Direction;
    const InputController& input = *InputController::instance;
    if (input.WasPressedLeftStick()) {
        // With nothing focused, a push in whichever direction picks the accept key. After that
        // Down means accept and Up cancel, as the cancel key hangs at height 23 and the accept key
        // at 2.
        if (!Focus() || input.WasPressedDirection() == Down)
            MoveFocus(parts.acceptButton);
        else if (input.WasPressedDirection() == Up)
            MoveFocus(parts.cancelButton);
    }
    MenuItem* answer = FocusedItem();
    if (answer && input.WasPressedInput(ControlType::Action1))
        answer->DoClick();
}

void WarningExit::Show() {
    // Kill turns the key off before its fade and destroys it afterwards, so both tests are needed
    // to keep the dialog shut from then on.
    if (!parts.openWarningButton || !parts.openWarningButton->GetButton().IsInteractableSelf())
        return;
    parts.dialog.Show();
    FadeIcon(false);
}

void WarningExit::Hide(float delay) {
    parts.dialog.Hide(delay);
    FadeIcon(true);
}

void WarningExit::FadeIcon(bool shown) {
    // The pulse must rest while the icon is hidden, or it would bring the alpha back up.
    parts.icon->GetObject().Get<ImageAlphaOscillator>()->SetEnabled(shown);
    // A fade still running toward the other value is stopped first, or both would write the icon's
    // alpha.
    iconFade.Kill();
    iconFade = FadeTo(parts.icon, shown ? 1 : 0, SPEED);
}

void WarningExit::OnItemClick(std::string_view id) {
    Hide(0);
    if (id != CANCEL_ID)
        QuitToMenu();
}

void WarningExit::OnMercyPuzzleClick() {
    // The exchange reads and clears the permission in one step, so the key and the bumpers share a
    // single use: a second call finds false and returns.
    if (!std::exchange(mercyClickAllowed, false))
        return;
    QueueEvent(BypassPuzzleEvent{});
    PlaySound(SELECT_SOUND);
}

void WarningExit::CheckBypassPuzzle() {
    parts.bypassButton->SetActive(false);
}

// Only the corner's canvas moves to SCENE, being the one above the icon. The dialog keeps its
// DIALOG order.
void WarningExit::ChangeToTimeInterval() {
    parts.icon->SetSprite("screens/keys/hourglass");
    // The chat can be opened over an interlude, and has a power key of its own.
    parts.icon->GetObject().GetAbove<Canvas>()->sortingOrder = static_cast<int>(CanvasOrder::SCENE);
    parts.bypassButton->SetActive(false);
}

void WarningExit::Kill() {
    if (parts.openWarningButton) {
        // Off at once, as the key stays on screen while it fades and Show would still accept it.
        parts.openWarningButton->SetInteractable(false);
        Object& button = parts.openWarningButton->GetObject();
        FadeTo(button.Get<CanvasGroup>(), 0, SPEED).OnComplete({&button, &Object::Destroy});
    }
    // The icon belongs to the open button: with the button gone it would pulse over the death screen.
    parts.dialog.Hide(0);
    // The dialog was closed directly above because this class's own Hide would have faded the icon
    // in.
    FadeIcon(false);
}

void ExitCanvasMobileAdjust::OnStart() {
    // In menu units.
    constexpr Vec2 OPEN_EXIT{-115, -13};
    constexpr Vec2 MERCY_PUZZLE{-11, -80};
    constexpr Vec2 ICON{-37, -16};
    constexpr float ANSWERS_X = -15;

    parts.openWarningButton->GetObject().SetAnchoredPosition(OPEN_EXIT * MENU_UNIT);
    parts.bypassButton->SetAnchoredPosition(MERCY_PUZZLE * MENU_UNIT);
    parts.icon->GetObject().SetAnchoredPosition(ICON * MENU_UNIT);
    // Just x changes: the heights given to AddAnswer keep the answers apart, and -15 moves them in
    // from the right edge.
    for (const Handle<Object>& answer : {parts.acceptButton, parts.cancelButton})
        answer->SetAnchoredPosition({ANSWERS_X * MENU_UNIT, answer->AnchoredPosition().y});
}

WarningExit& BuildExitCanvas(Object& scene) {
    using skin::ButtonStyle;
    Object& exitCanvas = scene.AddChild(EXIT_CANVAS_NAME);
    Object& root = AddPixelCanvas(exitCanvas, "WarningExit", CanvasOrder::DIALOG).GetObject();
    root.Add<ExitCanvasScalator>(PhysicalBase::PIXELS);

    Object& corner = AddCorner(exitCanvas);
    GenericButtonScript& open = AddOpenButton(corner);
    Image& icon = skin::AddPicture(corner, "Activity", {.anchor = Anchor::TOP}, "screens/keys/puzzle");
    icon.GetObject().Add<ImageAlphaOscillator>(Oscillation{.speed = 0.7f});
    root.AddChild("HintsController", Placement::Fill()).SetActive(false);

    const skin::Dialog dialog = skin::AddDialog(root, "Holder", {140, 116}, "Exit/[TITLE]");
    skin::AddLabel(dialog.body, "Question", {.anchor = Anchor::TOP_EDGE, .size = {0, 34}}, "Exit/[QUESTION]");
    auto& cancel = AddAnswer(dialog.body, "NoButton", 23, "Exit/[STAY]", ButtonStyle::BRASS);
    auto& accept = AddAnswer(dialog.body, "YesButton", 2, "Exit/[SAVE_AND_QUIT]", ButtonStyle::WOOD);
    auto& bypass = AddAnswer(dialog.frame, "MercyPuzzle", 0, "Exit/[SKIP_PUZZLE]", ButtonStyle::WOOD);

    const WarningExit::Parts parts{.openWarningButton = open,
                                   .dialog = FadingDialog(dialog.group),
                                   .acceptButton = accept.GetObject(),
                                   .cancelButton = cancel.GetObject(),
                                   .bypassButton = bypass.GetObject(),
                                   .icon = icon};
    root.Add<ExitCanvasMobileAdjust>(parts);
    auto& warning = root.Add<WarningExit>(parts);
    open.buttonPressedCallback.Connect(&warning, &WarningExit::Show);
    // The captured reference leads to the component itself, not to this function's local name, so
    // it stays valid as long as the component does.
    cancel.buttonPressedCallback.Connect(&warning, [&warning] { warning.OnItemClick(WarningExit::CANCEL_ID); });
    accept.buttonPressedCallback.Connect(&warning, [&warning] { warning.OnItemClick(WarningExit::ACCEPT_ID); });
    bypass.buttonPressedCallback.Connect(&warning, &WarningExit::OnMercyPuzzleClick);
    return warning;
}

} // namespace veyla::menus
