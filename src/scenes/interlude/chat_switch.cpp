#include "scenes/interlude/chat_switch.h"

#include "chat/conversation/user_interface_controller.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "framework/constants.h"
#include "framework/ui/skin.h"
#include "menus/settings/gamma_control.h"
#include "scenes/camera/camera_movers.h"
#include "scenes/interlude/interlude_controller.h"

namespace veyla::scenes {

namespace {

/// Null without a play session.
Object* ChatCanvas() {
    const Handle<story::FlowController> flow = story::FlowController::instance;
    return flow ? flow->settings.screenCanvasObject.Get() : nullptr;
}

CanvasGroup& GroupOf(Object& canvas) {
    auto* group = canvas.Get<CanvasGroup>();
    return group ? *group : canvas.Add<CanvasGroup>();
}

bool IsChatShown() {
    Object* chat = ChatCanvas();
    return chat && chat->IsActive() && GroupOf(*chat).Alpha() > 0;
}

void EnableBrightness(bool enabled) {
    if (const Handle<menus::GammaControl> brightness = menus::GammaControl::Main())
        brightness->SetEnabled(enabled);
}

} // namespace

void ShowComputer::OnUpdate() {
    const bool isInterlude = InterludeController::instance && InterludeController::instance->isInterlude;
    if (!isInterlude || !Input::PointerPressed() || !computerCollider->Contains(Physics::PointerInWorld()))
        return;
    if (!transitioningToChat.IsRunning() && ChatCanvas() && !ChatCanvas()->IsActive())
        transitioningToChat = Start(EnableChatDelayed());
}

Routine ShowComputer::EnableChatDelayed() {
    EnableBrightness(false);
    const Handle<CanvasGroup> chatGroup = GroupOf(*ChatCanvas());
    chatGroup->SetAlpha(0);
    chatGroup->GetObject().SetActive(true);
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
    EnableBrightness(true);
    if (chat::UserInterfaceController::instance)
        chat::UserInterfaceController::instance->DisableInteraction();
    if (Object* chat = ChatCanvas())
        chat->SetActive(false);
}

void ShowInterlude::OnLateUpdate() {
    control->SetActive(IsChatShown());
    hint->SetActive(!IsChatShown() && Camera::Main()->WorldBounds().Contains(computer->WorldPosition()));
}

Object& BuildInterludeCanvas(Object& scene, Object& computer) {
    Object& canvas = AddPixelCanvas(scene, "WarningMessageCanvas", CanvasOrder::ABOVE_CHAT, DrawSpace::SCREEN).GetObject();
    canvas.SetActive(false);
    const Placement bottomLine{.anchor = Anchor::BOTTOM, .position = {0, 5}, .size = {260, 10}};
    const skin::TextLook look{.size = 5, .color = palette::MIST, .shadow = palette::INK};
    Text& hint = skin::AddLabel(canvas, "Hint", bottomLine, "UI/[INTERLUDE_HINT]", look);

    // The place of the answer keys, of which there are none during an interlude.
    const Placement key{.anchor = Anchor::BOTTOM, .position = {0, 4}};
    GenericButtonScript& back =
        skin::AddButton(canvas, "BackToHouse", key, {.term = "UI/[BACK_TO_HOUSE]", .icon = "back"});
    back.GetObject().SetActive(false);
    auto& showInterlude = canvas.Add<ShowInterlude>(back.GetObject(), hint.GetObject(), computer);
    back.buttonPressedCallback.Connect(&showInterlude, &ShowInterlude::DisableComputer);
    return canvas;
}

} // namespace veyla::scenes
