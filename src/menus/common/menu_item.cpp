/*
 * Brings the pointer and the pad to the same item operations. PadFocus remembers one focused
 * object, passes the focused look from the old one to the new, and finds the next by casting rays
 * among the items in view. IsInView decides both which items can be found and whether the focused
 * one still counts.
 */
#include "menus/common/menu_item.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_target.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/skin.h"

namespace veyla::menus {
namespace {

Layer SearchLayer() {
    return World::LayerNamed("UI");
}

// Moves the item to the layer that the rays look at, and adds a collider only if it has none, so
// repeated searches reuse the same one.
BoxCollider& SearchColliderOf(Object& item) {
    item.SetLayer(SearchLayer());
    auto* collider = item.Get<BoxCollider>();
    return collider ? *collider : item.Add<BoxCollider>();
}

} // namespace

void MenuItem::BindPointer(Component& self) {
    PointerTarget& target = PointerTarget::Of(self.GetObject());
    target.onEnter.Connect(&self, [this] { DoMouseRollOver(); });
    target.onExit.Connect(&self, [this] { DoMouseRollOut(); });
    target.onDown.Connect(&self, [this] { DoPress(); });
    target.onClick.Connect(&self, [this] { DoClick(); });
}

ButtonItem& ButtonItem::AddTo(GenericButtonScript& button) {
    return button.GetObject().Add<ButtonItem>();
}

void ButtonItem::DoRollOver() {
    skin::ShowFocus(GetObject(), true);
    PlaySound(ROLL_OVER_SOUND);
}

void ButtonItem::DoRollOut() {
    skin::ShowFocus(GetObject(), false);
}

void ButtonItem::DoClick() {
    GetObject().Get<GenericButtonScript>()->Press();
}

void PadFocus::OnCreate() {
    GetObject().Add<LookForCollider2D>(ColliderSearch{
        .layersMask = SearchLayer(), .startRaycastOffcast = firstReach * static_cast<float>(StandardPixelScale())});
}

MenuItem* PadFocus::FocusedItem() const {
    // The focus itself is kept while its item is out of view, so the item counts again once it is
    // back.
    return IsInView(currentFocusedButton) ? currentFocusedButton->Get<MenuItem>() : nullptr;
}

// An empty handle takes the focus away: the old item loses its look, and no signal is sent.
void PadFocus::MoveFocus(Handle<Object> button, bool keepOldLook) {
    if (currentFocusedButton && !keepOldLook)
        currentFocusedButton->Get<MenuItem>()->DoRollOut();
    currentFocusedButton = button;
    if (button) {
        button->Get<MenuItem>()->DoPadRollOver();
        focusMoved.Emit(*button);
    }
}

std::vector<Object*> PadFocus::ItemsInView() const {
    std::vector<Object*> items;
    // MenuItem is not a Component, so each component has to be cast across to find the items.
    for (const Component* component : GetObject().GetAllBelow<Component>())
        if (dynamic_cast<const MenuItem*>(component) && IsInView(component->GetObject()))
            items.push_back(&component->GetObject());
    return items;
}

Handle<Object> PadFocus::FindNeighbour(const Filter& isCandidate) const {
    // The colliders are enabled for the search alone, so one menu's rays never meet another's items.
    std::vector<BoxCollider*> colliders;
    for (Object* item : ItemsInView())
        if (!isCandidate || isCandidate(*item))
            colliders.push_back(&SearchColliderOf(*item));
    for (BoxCollider* collider : colliders)
        collider->SetEnabled(true);
    // Needs a focus, since the search starts from the middle of the focused item.
    const Collider* found = GetObject().Get<LookForCollider2D>()->LookAroundForAPiece(
        currentFocusedButton, currentFocusedButton->WorldRect().Centre());
    for (BoxCollider* collider : colliders)
        collider->SetEnabled(false);
    return found ? &found->GetObject() : nullptr;
}

bool IsInView(const Handle<Object>& item) {
    // The handle is tested first, because the other checks dereference it.
    return item && item->IsActive() && item->GetLayer() != Layer::IGNORE_RAYCAST &&
           CanvasGroup::EffectOn(*item).blocksPointer;
}

} // namespace veyla::menus
