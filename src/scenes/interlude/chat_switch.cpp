/*
 * Switches the player between the house and the chat during an interlude. A tap on the computer
 * starts a routine that activates the chat canvas while it is transparent, waits some frames, then
 * shows it and hands input from the camera to the chat. The key that ShowInterlude adds to the
 * chat undoes this through DoShowInterlude, which InterludeController also calls when an interlude
 * ends. Both directions find the canvas through the FlowController, so without a play session
 * there is no chat to open.
 */
#include "scenes/interlude/chat_switch.h"

#include "chat/conversation/user_interface_controller.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "framework/constants.h"
#include "framework/ui/skin.h"
#include "framework/utilities/utils.h"
#include "scenes/camera/camera_movers.h"
#include "scenes/interlude/interlude_controller.h"

namespace veyla::scenes {

namespace {

/// Null without a play session.
Object* ChatCanvas() {
    const Handle<story::FlowController> flow = story::FlowController::instance;
    return flow ? flow->settings.screenCanvasObject.Get() : nullptr;
}

// Adds a group when the canvas lacks one, so the caller can set the alpha without a null check,
// and the next call finds the same group.
CanvasGroup& GroupOf(Object& canvas) {
    auto* group = canvas.Get<CanvasGroup>();
    return group ? *group : canvas.Add<CanvasGroup>();
}

} // namespace

void ShowComputer::OnUpdate() {
    const bool isInterlude = InterludeController::instance && InterludeController::instance->isInterlude;
    if (!isInterlude || !Input::PointerPressed() || !computerCollider->Contains(Physics::PointerInWorld()))
        return;
    // A second tap must not restart the routine, which would turn the chat transparent again. The
    // canvas is tested here because EnableChatDelayed dereferences it unchecked.
    if (!transitioningToChat.IsRunning() && ChatCanvas() && !ChatCanvas()->IsActive())
        transitioningToChat = Start(EnableChatDelayed());
}

Routine ShowComputer::EnableChatDelayed() {
    const Handle<CanvasGroup> chatGroup = GroupOf(*ChatCanvas());
    // The alpha drops before the canvas is activated, or the unfinished layout would be seen.
    chatGroup->SetAlpha(0);
    chatGroup->GetObject().SetActive(true);
    // Both ends count: 0 to 12 makes 13 frames.
    for (int updateCounter = 0; updateCounter <= K_FRAME_DELAY; ++updateCounter)
        co_await EndOfFrame();
    chatGroup->SetAlpha(1);
    chat::UserInterfaceController::instance->EnableInteraction();
    InteractiveCameraController::instance->TurnOffInputMovement();
}

void ShowInterlude::DoShowInterlude() {
    if (Scenes::ActiveIndex() != Constants::INTERLUDE_VIEW)
        return;
    InteractiveCameraController::instance->TurnOnInputMovement();
    if (chat::UserInterfaceController::instance)
        chat::UserInterfaceController::instance->DisableInteraction();
    if (Object* chat = ChatCanvas())
        chat->SetActive(false);
}

void ShowInterlude::OnCreate() {
    // It takes the place of the answer keys, of which there are none during an interlude.
    Object* inputPanel = ChatCanvas() ? Utils::Search(*ChatCanvas(), "InputPanel") : nullptr;
    if (!inputPanel)
        return;
    const Placement place{.anchor = Anchor::BOTTOM, .position = {0, 2}};
    GenericButtonScript& key =
        skin::AddButton(*inputPanel, "BackToHouse", place, {.term = "UI/[BACK_TO_HOUSE]", .icon = "back"});
    key.buttonPressedCallback.Connect(this, &ShowInterlude::DisableComputer);
    control = key.GetObject();
}

void ShowInterlude::OnLateUpdate() {
    hint->SetActive(Camera::Main()->WorldBounds().Contains(computer->WorldPosition()));
}

void ShowInterlude::OnDestroy() {
    // The key belongs to the chat's panel and would outlive this component. It is null when
    // OnCreate found no panel.
    if (control)
        control->Destroy();
}

Object& BuildInterludeCanvas(Object& scene, Object& computer) {
    Object& canvas = AddPixelCanvas(scene, "WarningMessageCanvas", CanvasOrder::SCENE).GetObject();
    canvas.SetActive(false);
    const Placement bottomLine{.anchor = Anchor::BOTTOM, .position = {0, 5}, .size = {260, 10}};
    const skin::TextLook look{.size = 5, .color = palette::PAPER, .shadow = palette::INK};
    Text& hint = skin::AddLabel(canvas, "Hint", bottomLine, "UI/[INTERLUDE_HINT]", look);
    canvas.Add<ShowInterlude>(hint.GetObject(), computer);
    return canvas;
}

} // namespace veyla::scenes
