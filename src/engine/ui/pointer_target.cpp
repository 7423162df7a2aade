/*
 * Lets clicks through only while the component runs and both its own switch and the canvas groups
 * allow it; the change hook is called only when the switch really flips, not when it is set again.
 */
#include "engine/ui/pointer_target.h"

#include "engine/ui/canvas_group.h"

namespace veyla {

PointerTarget& PointerTarget::Of(Object& object) {
    PointerTarget* target = object.Get<PointerTarget>();
    return target ? *target : object.Add<PointerTarget>();
}

bool PointerTarget::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(GetObject()).interactable;
}

void PointerTarget::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value)
        OnInteractableChanged();
}

void PointerTarget::Click(const PointerEvent& event) {
    if (IsRunning() && IsInteractable())
        onClick.Emit(event);
}

} // namespace veyla
