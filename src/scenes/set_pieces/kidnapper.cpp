/*
 * Moves the kidnapper through the rooftop chases and decides whether he is in the den. The start
 * of a chase scene switches on the spots it needs. When a spot comes on screen, WaitAt puts him
 * there, and a timer leads to StartRunning, whose flag lets OnUpdate move him. The mark at the far
 * end fades him out and Vanish clears the flag again.
 */
#include "scenes/set_pieces/kidnapper.h"

#include "engine/core/clock.h"
#include "scenes/character/character_movement.h"
#include "scenes/story_facts.h"
#include "scenes/vocabulary.h"

namespace veyla::scenes {

namespace {

constexpr float KIDNAPPER_SPEED = 110;
constexpr float KIDNAPPER_ORIENTATION = -1;
constexpr float FADE_SECONDS = 1;

// Both positions are local to the chase object and lie just left of the marks that call him: 110
// against a mark at 130, and -138 against one at -120.
constexpr Vec2 RIGHT_GREENHOUSE_POSITION{110, -12};
constexpr float RIGHT_GREENHOUSE_WAIT = 2.5f;
constexpr Vec2 OUTSIDE_GREENHOUSE_POSITION{-138, -12};
constexpr float OUTSIDE_GREENHOUSE_WAIT = 1.5f;

} // namespace

KidnapperGreenhouseController::KidnapperGreenhouseController(Parts parts) : parts(parts) {}

void KidnapperGreenhouseController::OnCreate() {
    // He and his spots begin off, so the spots cannot call him outside the two chases.
    parts.kidnapperObject->SetActive(false);
    parts.kidnapperSpotRightGreenhouse->SetActive(false);
    parts.kidnapperSpotOutsideGreenhouse->SetActive(false);
    Listen(&KidnapperGreenhouseController::OnScriptedRoomSceneStarts);
    Listen(&KidnapperGreenhouseController::OnAppearing);
    Listen(&KidnapperGreenhouseController::OnAnimationEvent);
}

void KidnapperGreenhouseController::OnScriptedRoomSceneStarts(const ScriptedRoomSceneStartsEvent& event) {
    if (event.scriptedRoomSceneID == "RS_RooftopPersecutionAndFall") {
        parts.kidnapperSpotRightGreenhouse->SetActive(true);
        parts.kidnapperSpotOutsideGreenhouse->SetActive(true);
        parts.firstFloor->SetActive(false);
    } else if (event.scriptedRoomSceneID == "RS_RooftopPersecutionAndMoonContemplation") {
        // Set in this scene alone, so that leaving by the greenhouse window changes her walk here
        // and not in the chase that ends in the fall.
        changeWalkingType = true;
        parts.kidnapperSpotRightGreenhouse->SetActive(true);
        parts.elementsController->ConfigureElementsForSequenceID(event.scriptedRoomSceneID);
    }
}

void KidnapperGreenhouseController::OnAppearing(const OnScreenAppearing& event) {
    switch (event.type) {
    case OnScreenAppearingType::RIGHT_GREENHOUSE:
        return WaitAt(RIGHT_GREENHOUSE_POSITION, RIGHT_GREENHOUSE_WAIT);
    case OnScreenAppearingType::OUTSIDE_GREENHOUSE:
        return WaitAt(OUTSIDE_GREENHOUSE_POSITION, OUTSIDE_GREENHOUSE_WAIT);
    case OnScreenAppearingType::EXTERNAL_LIMIT_GREENHOUSE:
        // He goes on running while he fades, because the flag is cleared only in Vanish. At 110
        // units a second that carries him about 110 units further left.
        FadeTo(parts.kidnapperObject->Get<SpriteRenderer>(), 0, FADE_SECONDS)
            .OnComplete({this, &KidnapperGreenhouseController::Vanish});
    }
}

void KidnapperGreenhouseController::OnAnimationEvent(const InterludeAnimationEvent& event) {
    if (changeWalkingType && event.eventID == AnimationEventID::FINISH_LEAVE_GREENHOUSE_WINDOW)
        parts.characterMovement->SetMovementType(MovementType::WALK_LOOK_AROUND);
}

void KidnapperGreenhouseController::OnUpdate() {
    if (!isKidnapperRunning)
        return;
    const Vec2 from = parts.kidnapperObject->LocalPosition();
    // The cap keeps a long frame from throwing him far ahead. Below it, a frame of 0.02 seconds
    // gives 0.02 * 110 * -1 = -2.2 units.
    const float way = std::min(Clock::Delta(), MAX_WALK_STEP_SECONDS) * KIDNAPPER_SPEED * KIDNAPPER_ORIENTATION;
    parts.kidnapperObject->SetLocalPosition({stepper.Step(from.x, way), from.y});
}

void KidnapperGreenhouseController::WaitAt(Vec2 position, float seconds) {
    parts.kidnapperObject->SetLocalPosition(position);
    parts.kidnapperObject->SetActive(true);
    // He can still be running from the first spot when the second comes into view. Without this he
    // would slide away while the waiting clip plays.
    isKidnapperRunning = false;
    parts.kidnapperObject->Get<Animator>()->Play("KIDNAPPER_Waiting");
    After(seconds, &KidnapperGreenhouseController::StartRunning).Unscaled();
}

void KidnapperGreenhouseController::StartRunning() {
    parts.kidnapperObject->Get<Animator>()->Play("KIDNAPPER_Running");
    isKidnapperRunning = true;
}

void KidnapperGreenhouseController::Vanish() {
    isKidnapperRunning = false;
    parts.kidnapperObject->SetActive(false);
}

void KidnapperMonstersDen::OnCreate() {
    // With no current scene the object keeps the state it was built in. Otherwise he is shown in
    // this one scene and hidden in the others.
    if (const std::string scene = CurrentSceneId(); !scene.empty())
        GetObject().SetActive(scene == "RS_BasementFurnaceOn");
}

} // namespace veyla::scenes
