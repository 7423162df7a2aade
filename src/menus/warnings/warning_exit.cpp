#include "menus/warnings/warning_exit.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/input/input_controller.h"
#include "framework/ui/skin.h"
#include "menus/common/fading_panel.h"
#include "menus/common/menu_sounds.h"
#include "menus/warnings/bypass_puzzle_event.h"
#include "menus/warnings/quit_to_menu.h"

namespace veyla::menus {
namespace {

constexpr float MAX_TRIGGER_TIMER = 0.1f;

GenericButtonScript& AddAnswer(Object& body, std::string name, float y, std::string term, skin::ButtonStyle style) {
    const Placement placement{.anchor = Anchor::BOTTOM, .position = {0, y}, .size = {112, 18}};
    return skin::AddButton(body, std::move(name), placement,
                           {.term = std::move(term), .style = style, .sound = SELECT_SOUND});
}

} // namespace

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
        if (isShow)
            Hide(0);
        else
            Show();
    }
    leftBumper.Update(ControlType::LeftBumper);
    rightBumper.Update(ControlType::RightBumper);
    if (leftBumper.isOpen && rightBumper.isOpen && parts.bypassButton->IsActiveSelf())
        OnMercyPuzzleClick();
    if (isShow)
        FollowGamepad();
}

void WarningExit::FollowGamepad() {
    using enum InputController::Direction;
    const InputController& input = *InputController::instance;
    if (input.WasPressedLeftStick()) {
        if (!currentFocusedButton || input.WasPressedDirection() == Down)
            currentFocusedButton = parts.acceptButton;
        else if (input.WasPressedDirection() == Up)
            currentFocusedButton = parts.cancelButton;
        for (const Handle<GenericButtonScript>& answer : {parts.acceptButton, parts.cancelButton})
            skin::ShowFocus(answer->GetObject(), answer == currentFocusedButton);
        PlaySound(ROLL_OVER_SOUND);
    }
    if (currentFocusedButton && input.WasPressedInput(ControlType::Action1))
        currentFocusedButton->Press();
}

void WarningExit::Show() {
    if (!parts.openWarningButton || !parts.openWarningButton->GetButton().IsInteractableSelf())
        return;
    isShow = true;
    parts.canvasGrup->GetObject().SetActive(true);
    fade.Kill();
    fade = FadeTo(parts.canvasGrup, 1, SPEED);
    FadeIcon(false);
}

void WarningExit::Hide(float delay) {
    const auto close = [this] {
        isShow = false;
        parts.canvasGrup->GetObject().SetActive(false);
    };
    fade.Kill();
    fade = FadeTo(parts.canvasGrup, 0, SPEED).Delayed(delay).OnComplete({this, close});
    FadeIcon(true);
}

void WarningExit::FadeIcon(bool shown) {
    parts.icon->GetObject().Get<ImageAlphaOscillator>()->SetEnabled(shown);
    iconFade.Kill();
    iconFade = FadeTo(parts.icon, shown ? 1 : 0, SPEED);
}

void WarningExit::OnItemClick(std::string_view id) {
    Hide(0);
    if (id != CANCEL_ID)
        QuitToMenu();
}

void WarningExit::OnMercyPuzzleClick() {
    if (!std::exchange(mercyClickAllowed, false))
        return;
    QueueEvent(BypassPuzzleEvent{});
    PlaySound(SELECT_SOUND);
}

void WarningExit::CheckBypassPuzzle() {
    parts.bypassButton->SetActive(false);
}

void WarningExit::ChangeToTimeInterval() {
    parts.icon->SetSprite("screens/keys/hourglass");
    // The chat can be opened over an interlude, and has a power key of its own.
    parts.icon->GetObject().GetAbove<Canvas>()->sortingOrder = static_cast<int>(CanvasOrder::SCENE);
    parts.bypassButton->SetActive(false);
}

void WarningExit::Kill() {
    if (parts.openWarningButton) {
        parts.openWarningButton->SetInteractable(false);
        Object& button = parts.openWarningButton->GetObject();
        FadeTo(button.Get<CanvasGroup>(), 0, SPEED).OnComplete({&button, &Object::Destroy});
    }
    Hide(0);
}

WarningExit& BuildExitCanvas(Object& scene) {
    using skin::ButtonStyle;
    Object& canvas = AddPixelCanvas(scene, EXIT_CANVAS_NAME, CanvasOrder::DIALOG, DrawSpace::SCREEN).GetObject();
    Object& root = canvas.AddChild("WarningExit", Placement::Fill());

    Object& corner = root.AddChild("Corner", Placement::Fill());
    corner.Add<Canvas>(CanvasSettings{.sortingOrder = static_cast<int>(CanvasOrder::HUD)});
    auto& open = skin::AddButton(corner, "OpenExit", {.anchor = Anchor::TOP_RIGHT, .position = {-3, -3}},
                                 {.icon = "power", .style = ButtonStyle::WOOD, .sound = SELECT_SOUND});
    open.GetObject().Add<CanvasGroup>();
    skin::AddPadGlyph(open.GetObject(), ControlType::Start, {.anchor = Anchor::BOTTOM, .position = {0, -12}});
    Image& icon = skin::AddPicture(corner, "Activity", {.anchor = Anchor::TOP_RIGHT, .position = {-23, -4}},
                                   "screens/keys/puzzle");
    icon.GetObject().Add<ImageAlphaOscillator>(Oscillation{.speed = 0.7f});
    root.AddChild("HintsController", Placement::Fill()).SetActive(false);

    const skin::Dialog dialog = skin::AddDialog(root, "Holder", {176, 108}, "Exit/[TITLE]");
    skin::AddLabel(dialog.body, "Question", {.anchor = Anchor::TOP_EDGE, .size = {0, 26}}, "Exit/[QUESTION]");
    auto& cancel = AddAnswer(dialog.body, "NoButton", 23, "Exit/[STAY]", ButtonStyle::BRASS);
    auto& accept = AddAnswer(dialog.body, "YesButton", 2, "Exit/[SAVE_AND_QUIT]", ButtonStyle::WOOD);
    auto& bypass = AddAnswer(dialog.frame, "MercyPuzzle", -21, "Exit/[SKIP_PUZZLE]", ButtonStyle::WOOD);
    dialog.group.SetAlpha(0);
    dialog.root.SetActive(false);

    auto& warning = root.Add<WarningExit>(WarningExitParts{.openWarningButton = open,
                                                           .canvasGrup = dialog.group,
                                                           .acceptButton = accept,
                                                           .cancelButton = cancel,
                                                           .bypassButton = bypass.GetObject(),
                                                           .icon = icon});
    open.buttonPressedCallback.Connect(&warning, &WarningExit::Show);
    cancel.buttonPressedCallback.Connect(&warning, [&warning] { warning.OnItemClick(WarningExit::CANCEL_ID); });
    accept.buttonPressedCallback.Connect(&warning, [&warning] { warning.OnItemClick(WarningExit::ACCEPT_ID); });
    bypass.buttonPressedCallback.Connect(&warning, &WarningExit::OnMercyPuzzleClick);
    return warning;
}

} // namespace veyla::menus
