#include "menus/death/death_menu_input_handler.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/input_controller.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/ui/skin.h"
#include "menus/common/menu_sounds.h"

namespace veyla::menus {

PadStop& PadStop::AddTo(Object& object) {
    object.SetLayer(SearchLayer());
    object.Add<BoxCollider>();
    return object.Add<PadStop>();
}

PadStop& PadStop::AddTo(GenericButtonScript& button) {
    Object& object = button.GetObject();
    PadStop& stop = AddTo(object);
    stop.rolledOver.Connect(&object, [&object] {
        skin::ShowFocus(object, true);
        PlaySound(ROLL_OVER_SOUND);
    });
    stop.rolledOut.Connect(&object, [&object] { skin::ShowFocus(object, false); });
    stop.pressed.Connect(&button, &GenericButtonScript::Press);
    return stop;
}

Layer PadStop::SearchLayer() {
    return World::LayerNamed("UI");
}

void DeathMenuInputHandler::OnCreate() {
    lookForCollider2D = GetObject().Add<LookForCollider2D>(
        ColliderSearch{.layersMask = PadStop::SearchLayer(), .startRaycastOffcast = 0});
}

void DeathMenuInputHandler::OnUpdate() {
    const InputController& input = *InputController::instance;
    if (const Handle<PadStop> next = input.WasPressedLeftStick() ? NextFocus() : nullptr) {
        if (currentFocusedButton)
            currentFocusedButton->rolledOut.Emit();
        currentFocusedButton = next;
        next->rolledOver.Emit();
        focusMoved.Emit(*next);
    }
    if (HasFocus() && input.WasPressedInput(ControlType::Action1))
        currentFocusedButton->pressed.Emit();
}

Handle<PadStop> DeathMenuInputHandler::NextFocus() const {
    if (!HasFocus()) {
        const std::vector<PadStop*> stops = GetObject().GetAllBelow<PadStop>();
        const auto first = std::ranges::find_if(stops, &PadStop::IsRunning);
        return first == stops.end() ? nullptr : *first;
    }
    Object& from = currentFocusedButton->GetObject();
    const Collider* neighbour = lookForCollider2D->LookAroundForAPiece(from, from.WorldRect().Centre());
    return neighbour ? neighbour->GetObject().Get<PadStop>() : nullptr;
}

void SetPadReaches(DeathMenuInputHandler& handler, bool reaches) {
    handler.SetEnabled(reaches);
    for (BoxCollider* collider : handler.GetObject().GetAllBelow<BoxCollider>())
        collider->SetEnabled(reaches);
}

} // namespace veyla::menus
