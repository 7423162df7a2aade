/*
 * Steers a firefly through a band around her face and shows it only while the story's variable
 * says that it is with her. The component sits on the outer object and switches a child on and
 * off, so its own update goes on running and can notice when the firefly should return.
 */
#include "chat/character/webcam_firefly.h"

#include "engine/core/clock.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/ui/skin.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"

namespace veyla::chat {

namespace {

// Relative to the airspace, which lies 22 lower: heights of 12 to 40 become -10 to 18 from the
// airspace's own anchor.
constexpr Rect MARGINS{{-40, 12}, {40, 40}};
/// Brings the margins to the height of her face.
const Placement AIRSPACE{.position = {0, -22}};
/// So close to the lens, it would be a blur at its full speed.
constexpr SteeringSettings FLIGHT{.maxSpeed = 45, .maxSteerForce = 160};

} // namespace

SteeringBehaviorFireflyWebcam::SteeringBehaviorFireflyWebcam(Handle<SteeringMovement> movement, Handle<Object> looks)
    : movement(movement), looks(looks), steering(FLIGHT) {
    steering.margins = MARGINS;
}

void SteeringBehaviorFireflyWebcam::OnUpdate() {
    const auto variables = story::SessionVariables();
    // Without session variables the firefly is hidden. The variable is read every frame, so no
    // event is needed.
    looks->SetActive(variables && variables->GetValue(story::Variables::FIREFLY_WITH_HER).AsBool());
    // Steering stops while it is hidden, so the firefly goes on later from where it was.
    if (!looks->IsActiveSelf())
        return;
    steering.Steer(GetObject().AnchoredPosition(), Clock::Delta());
    movement->Move(steering.Speed());
}

void BuildWebcamFirefly(Object& view) {
    // Starts at the upper right corner of the margins, (40, 40), and so already within its bounds.
    Object& firefly = view.AddChild("Airspace", AIRSPACE).AddChild("Firefly", {.position = MARGINS.max});
    Object& looks = firefly.AddChild("Looks");
    // Hidden until the first update has read the variable, or it could flash up for a frame.
    looks.SetActive(false);
    skin::AddPicture(looks, "Glow", {}, "actors/firefly/glow").GetObject().Add<ImageAlphaOscillator>();
    skin::AddPicture(looks, "Body", {}, "actors/firefly/body");
    firefly.Add<SteeringBehaviorFireflyWebcam>(firefly.Add<SteeringMovement>(), looks);
}

} // namespace veyla::chat
