/*
 * Applies one-off settings to the component that shares an object with the code here, at creation,
 * at start or on enabling; where that partner is missing, nothing is set. ResultLabel instead
 * works on a text and a background handed to it, and finishes its work in a routine.
 */
#include "framework/utilities/small_components.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"

namespace veyla {

void ObjectTrigger::OnCreate() {
    if (auto* trigger = GetObject().Get<Collider>())
        trigger->triggerEntered.Connect(this, [this] { OnEntered(); });
}

void LoadMainCamera::OnEnable() {
    auto* canvas = GetObject().Get<Canvas>();
    if (!canvas)
        return;
    canvas->SetSpace(linkCamera ? DrawSpace::SCREEN : DrawSpace::OVERLAY);
    if (isUserInterface)
        canvas->sortingLayer = SortingLayer::USER_INTERFACE;
}

void SortingLayerExposer::OnCreate() {
    if (auto* drawable = GetObject().Get<Drawable>()) {
        drawable->sortingLayer = layer;
        drawable->sortingOrder = order;
    }
}

void RenderSorter::OnStart() {
    if (auto* drawable = GetObject().Get<Drawable>())
        drawable->sortingLayer = layer;
}

void SetFontFilteringToPoint::OnStart() {
    if (auto* text = GetObject().Get<Text>())
        text->SetPointSampling(true);
}

void PlayAnimation::OnStart() {
    if (animationID == "None")
        GetObject().SetActive(false);
    else if (auto* animator = GetObject().Get<Animator>())
        animator->Play(animationID);
}

void ResultLabel::SetText(std::string newText) {
    text->SetText(std::move(newText));
    Start(FitBackground());
}

// The preferred width is read after the wait, so it is that of the text shown by then. The margin
// follows the canvas scale up to 4: at scale 3 a centred label gets 3 and others 1.5, at scale 6
// they get 4 and 2.
Routine ResultLabel::FitBackground() {
    constexpr float WIDEST_MARGIN = 4;
    co_await Frames(2);
    const auto* canvas = GetObject().GetAbove<Canvas>();
    const float margin = std::min(canvas ? canvas->ScaleFactor() : 1, WIDEST_MARGIN);
    background->SetSize({text->PreferredWidth() + (isCentred ? margin : margin / 2), background->Size().y});
}

} // namespace veyla
