/*
 * Turns the compass's two rings and keeps the pictures in step with them. A RotatorController
 * makes whole steps out of pointer drags or gamepad steps, and queues one event for a move and
 * another for the rest. CompassController listens to both: a move of the inner ring touches that
 * ring alone, while a move of the base also carries the inner ring, the lamps and the highlighted
 * line. The inner rotator keeps its old step during such a move and takes it again at the rest, so
 * the rest must follow the move.
 */
#include "puzzles/compass/compass_dial.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/effects/sprite_shading.h"
#include "puzzles/compass/puzzle_compass_controller.h"

#include <cmath>

namespace veyla::puzzles {
namespace {

constexpr const char* CENTER_ROTATION_SOUND = "compass_center_rotation";
constexpr const char* ROTATE_SOUND = "compass_rotate";

// Without a puzzle controller the dial is not blocked and still turns, but PlayCompassSound is
// silent.
bool IsPuzzleBlocked() {
    return PuzzleCompassController::instance && PuzzleCompassController::instance->isBlocked;
}

void PlayCompassSound(const char* sound) {
    if (PuzzleCompassController::instance)
        PuzzleCompassController::PlaySoundFx(sound);
}

} // namespace

void RotatorController::OnCreate() {
    Object& own = GetObject();
    // Without a parent, or with isParentAffected off, the ring turns its own object. Without a
    // collider it gets no pointer calls and turns only by AddExternalRotation.
    masterTransform = isParentAffected && own.Parent() ? own.Parent() : &own;
    originalAngle = masterTransform->Rotation();
    if (Collider* collider = own.Get<Collider>()) {
        collider->pressed.Connect(this, &RotatorController::OnPressed);
        collider->dragged.Connect(this, &RotatorController::OnDragged);
        collider->released.Connect(this, &RotatorController::OnReleased);
    }
}

void RotatorController::OnPressed() {
    if (IsPuzzleBlocked())
        return;
    originalMousePosition = Input::PointerPosition();
    originalMouseAngle = GetAngleLookingAt(originalMousePosition);
}

void RotatorController::OnDragged() {
    if (!IsPuzzleBlocked())
        RotateTo(GetAngleLookingAt(Input::PointerPosition()));
}

void RotatorController::OnReleased() {
    if (!IsPuzzleBlocked())
        StopRotation();
}

// The result lies between -180 and 180 and jumps where the pointer crosses the left side. A drag
// from 170 to -170 reads as a turn of -340; for a ring at 0, DraggedTo wraps that to 20, the true
// turn, and rests it on step 1.
float RotatorController::GetAngleLookingAt(Vec2 screenPosition) const {
    const Vec2 centre = Camera::WorldToScreen(masterTransform->WorldPosition());
    const Vec2 towards = screenPosition - centre;
    return glm::degrees(std::atan2(towards.y, towards.x));
}

void RotatorController::RotateTo(float toAngle) {
    // The whole turn since the press is added to the angle of the last rest, which stays fixed
    // during the drag. Adding up small moves would lose those that fall short of a step.
    const float pointerTurn = toAngle - originalMouseAngle;
    const compass::RingRest rest = compass::DraggedTo(originalAngle, pointerTurn);
    angleDestination = rest.degrees;
    anglePart = rest.step;
    masterTransform->SetRotation(angleDestination);
    QueueEvent(RotatorEvent(senderID, static_cast<float>(rest.step), angleDestination, pointerTurn,
                            rest.step - prevAnglePart));
}

void RotatorController::StopRotation() {
    originalAngle = angleDestination;
    prevAnglePart = anglePart;
    anglePart = static_cast<int>(std::floor(masterTransform->Rotation() / compass::STEP_DEGREES));
    QueueEvent(RotatorStoppedEvent(senderID));
}

void RotatorController::AddExternalRotation(float angleVariation) {
    const float previous = angleDestination;
    const compass::RingStep step = compass::SteppedBy(originalAngle, anglePart, angleVariation);
    angleDestination = step.degrees;
    anglePart = step.step;
    masterTransform->SetRotation(step.degrees);
    QueueEvent(RotatorEvent(senderID, static_cast<float>(anglePart), angleDestination, previous - step.degrees,
                            angleVariation > 0 ? 1 : -1));
    originalAngle = angleDestination;
    prevAnglePart = anglePart;
    // Queued after the move, because ForcedStopRotation reads the angle that updateRuleImage sets
    // while it handles that move.
    QueueEvent(RotatorStoppedEvent(senderID));
}

void RotatorController::ForcedStopRotation() {
    prevAnglePart = anglePart;
    const float angle = masterTransform->Rotation();
    originalAngle = angle <= 1 ? 0 : angle;
    anglePart = compass::StepOfRestingAngle(angle);
}

CompassLightController::CompassLightController(std::array<Handle<SpriteRenderer>, 4> lights,
                                               CompassSpritelights spriteLights)
    : spriteLights(std::move(spriteLights)), imagesList(lights) {}

void CompassLightController::SetAngle(int anglePart) {
    const std::array<Vec2, 4> positions = compass::LightPositions(anglePart);
    for (int light = 0; light < totalLights; ++light)
        imagesList.at(light)->GetObject().SetLocalPosition(positions.at(light));
}

void CompassLightController::AddLight(int position) {
    // Positions count from 1 and the array from 0; `at` throws for a position outside 1 to 4.
    imagesList.at(position - 1)->SetSprite(spriteLights.imageYellow);
}

void CompassLightController::ShowAll(const Sprite& sprite) {
    for (const Handle<SpriteRenderer>& light : imagesList)
        light->SetSprite(sprite);
}

CompassLine::CompassLine(Handle<SpriteRenderer> normalLine, Handle<SpriteRenderer> highlightedLine)
    : normalLine(std::move(normalLine)), highlightedLine(std::move(highlightedLine)) {}

void CompassLine::OnCreate() {
    normalLineSprite = normalLine->GetSprite();
    SpriteRendererHelper::ChangeAlpha(*highlightedLine, 0);
}

void CompassLine::DOFade(float alphaDest, float /*speed*/) {
    // Any alpha but 0 means a full highlight: 0.3 still takes the plain picture to 0 and the
    // highlighted one to 1.
    const bool highlighted = alphaDest != 0;
    FadeTo(normalLine, highlighted ? 0 : 1, SPEED);
    FadeTo(highlightedLine, highlighted ? 1 : 0, SPEED);
}

void CompassLine::SetSprite(Sprite newSprite) {
    normalLineSprite = newSprite;
    normalLine->SetSprite(newSprite);
}

CompassLinesController::CompassLinesController(std::vector<Handle<CompassLine>> compasLines,
                                               std::vector<Sprite> redLines)
    : redLines(std::move(redLines)), compasLines(std::move(compasLines)) {}

void CompassLinesController::OnCreate() {
    totLines = static_cast<int>(compasLines.size());
    OnChangeCompass(0);
}

void CompassLinesController::OnChangeCompass(float newRotation) {
    if (currentLine)
        currentLine->DOFade(intialAlpha, CompassLine::SPEED);
    const std::optional<int> line = compass::LineAt(newRotation);
    if (line && *line <= totLines) {
        currentLine = compasLines.at(*line - 1);
        currentLine->DOFade(1, CompassLine::SPEED);
    } else {
        currentLine = {};
    }
}

void CompassLinesController::DoRedLines() {
    for (std::size_t i = 0; i < compasLines.size() && i < redLines.size(); ++i)
        compasLines[i]->SetSprite(redLines[i]);
}

int CompassLinesController::CurrentLine() const {
    for (int i = 0; i < totLines; ++i)
        if (currentLine && compasLines.at(i) == currentLine)
            return i + 1;
    return 0;
}

void CompassController::OnCreate() {
    // No step has this value, so the first event of each ring passes the check for a repeated
    // step, even at step 0.
    currentRotationPart = -1000;
    currentCircleRotationPart = -1000;
    // The bus drops these listeners with this component.
    Listen(&CompassController::OnRotatorEvent);
    Listen(&CompassController::OnRotatorStoppedEvent);
}

void CompassController::OnRotatorEvent(const RotatorEvent& event) {
    if (event.senderID == ROTATOR_ID::CIRCLE)
        updateCircleImage(event.rotationPart);
    else
        updateRuleImage(event.rotationPart, event.diffAnglePart, event.rotationDegrees);
}

void CompassController::OnRotatorStoppedEvent(const RotatorStoppedEvent&) {
    parts.coronaRotator->ForcedStopRotation();
}

void CompassController::updateCircleImage(float rotationPart) {
    if (rotationPart == currentCircleRotationPart)
        return;
    currentCircleRotationPart = rotationPart;
    const int step = static_cast<int>(rotationPart);
    parts.coronaInteriorImage->SetSprite(parts.coronaInteriorImages.GetSpriteAtAngle(step));
    // Step 32 is drawn and counted as step 0, so that a ring that shows north is at north.
    coronaInteriorRotation = static_cast<float>(step % compass::STEPS);
    // While the flag is up, further steps are silent, so a quick turn does not start a sound at
    // every step.
    if (!compassCenterSoundFXPlaying) {
        compassCenterSoundFXPlaying = true;
        PlayCompassSound(CENTER_ROTATION_SOUND);
        After(CENTER_SOUND_SECONDS, &CompassController::OnCompassCenterSoundFXFinished)
            .Named("OnCompassCenterSoundFXFinished");
    }
}

void CompassController::updateRuleImage(float rotationPart, int diffAnglePart, float rotationDegrees) {
    if (rotationPart == currentRotationPart)
        return;
    currentRotationPart = rotationPart;
    parts.compassLinesController->OnChangeCompass(rotationDegrees);
    if (!compassSoundFXPlaying) {
        compassSoundFXPlaying = true;
        PlayCompassSound(ROTATE_SOUND);
        After(ROTATION_SOUND_SECONDS, &CompassController::OnCompassRotationSoundFXFinished)
            .Named("OnCompassRotationSoundFXFinished");
    }
    // The difference counts from the base's last rest, and the inner rotator still holds its step
    // from then, so nothing is added twice. With the inner ring at 5, a base dragged from 0 to 3
    // gives 6, 7 and 8 in turn.
    const int inner = compass::CarriedInnerStep(diffAnglePart, parts.coronaRotator->GetAnglePart());
    parts.coronaInteriorImage->SetSprite(parts.coronaInteriorImages.GetSpriteAtAngle(inner));
    coronaInteriorRotation = static_cast<float>(inner % compass::STEPS);
    // The inner ring is now at the carried step; its next own step must be measured from there.
    currentCircleRotationPart = static_cast<float>(inner);
    const int base = parts.baseRotator->GetAnglePart();
    parts.coronaExteriorImage->SetSprite(parts.coronaImages.GetSpriteAtAngle(base));
    parts.backgroundHolder->SetRotation(parts.baseRotator->GetAngleDestination());
    parts.compassLightController->SetAngle(base);
    // This turns the object from which the inner rotator takes its new step at the rest.
    parts.interactiveCircleHolder->SetRotation(static_cast<float>(inner) * compass::STEP_DEGREES);
}

} // namespace veyla::puzzles
