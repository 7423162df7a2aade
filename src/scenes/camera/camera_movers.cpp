#include "scenes/camera/camera_movers.h"

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "framework/scaling/perfect_pixel.h"

namespace veyla::scenes {

namespace {

float InWorldUnits(float artPixels) {
    return artPixels * static_cast<float>(PerfectPixel::Scale());
}

} // namespace

Glide::Glide(Vec2 from, Vec2 to, float speed, Ease ease)
    : from(from), to(to), startTime(Clock::Time()), duration(glm::distance(from, to) / InWorldUnits(speed)),
      ease(ease) {}

bool Glide::IsOver() const {
    return Clock::Time() - startTime >= duration;
}

Vec2 Glide::Position() const {
    return IsOver() ? to : Lerp(from, to, Evaluate(ease, static_cast<float>(Clock::Time() - startTime) / duration));
}

void SmoothCharacterCamera::OnStart() {
    Listen(&SmoothCharacterCamera::OnStartedMoving);
    Listen(&SmoothCharacterCamera::OnStoppedMoving);
    Listen(&SmoothCharacterCamera::OnFocusControlled);
    Listen(&SmoothCharacterCamera::OnFocusControlledEnd);
    ResetCameraParameters();
}

void SmoothCharacterCamera::SetInitialPosition() {
    if (!target)
        return;
    GetObject().SetWorldPosition(target->WorldPosition());
    // She may not be in her starting place yet, so the next late update does it again.
    initialPositioningDone = false;
}

void SmoothCharacterCamera::TurnOn() {
    doFollowCharacter = true;
    triggerPositionLerp = true;
}

void SmoothCharacterCamera::OnLateUpdate() {
    if (islocked || !target)
        return;
    if (!std::exchange(initialPositioningDone, true))
        GetObject().SetWorldPosition(target->WorldPosition());
    if (doFollowCharacter)
        GetObject().SetWorldPosition(Round(FollowTarget()));
}

Vec2 SmoothCharacterCamera::FollowTarget() {
    const Vec2 here = GetObject().WorldPosition();
    const Vec2 there = target->WorldPosition();
    if (std::exchange(triggerPositionLerp, false)) {
        catchUp.reset();
        if (here != there)
            catchUp.emplace(here, there, BACK_DISTANCE_PER_SECOND, Ease::OUT_QUAD);
    }
    if (catchUp) {
        const Vec2 position = catchUp->Position();
        if (catchUp->IsOver())
            catchUp.reset();
        return position;
    }

    const float least = InWorldUnits(K_MIN_MOVEMENT);
    const bool across = characterIsMoving && std::abs(there.x - here.x) > least;
    const bool upOrDown = std::abs(there.y - std::exchange(lastPositionY, there.y)) > least;
    return across || upOrDown ? Lerp(here, there, std::min(1.0f, LERP_WHILE_MOVING * Clock::Delta())) : here;
}

void SmoothCharacterCamera::OnStoppedMoving(const CharacterStoppedMovingEvent&) {
    if (doFollowCharacter)
        GetObject().SetWorldPosition(Round(GetObject().WorldPosition()));
}

void CameraGuided::PositionTo(Vec2 position) {
    targetReached = true;
    isGuided = true;
    GetObject().SetWorldPosition(position);
}

void CameraGuided::MoveTo(Vec2 position, float speed) {
    targetReached = false;
    isGuided = true;
    move.emplace(GetObject().WorldPosition(), position, speed, Ease::IN_OUT_QUAD);
}

void CameraGuided::MoveAlongPath(std::vector<Vec2> points) {
    isGuided = false;
    MoveAlong(&GetObject(), std::move(points), PATH_SECONDS, Space::WORLD).Eased(Ease::IN_OUT_QUAD);
}

void CameraGuided::OnLateUpdate() {
    if (!isGuided || !move)
        return;
    GetObject().SetWorldPosition(move->Position());
    if (move->IsOver()) {
        move.reset();
        targetReached = true;
    }
}

void CameraBoundary::OnStart() {
    extent = GetObject().Get<Camera>()->WorldBounds().Size() / 2.0f;
}

void CameraBoundary::OnLateUpdate() {
    if (!cameraBoundary)
        return;
    const Rect bounds = cameraBoundary->WorldRect();
    Vec2 position = GetObject().WorldPosition();
    for (const int axis : {0, 1})
        if (bounds.Size()[axis] > Screen::Size()[axis])
            position[axis] = glm::clamp(position, bounds.min + extent, bounds.max - extent)[axis];
    GetObject().SetWorldPosition(Round(position));
}

void InteractiveCameraController::TurnOnInteractiveCamera() {
    Enter({.following = true});
}

void InteractiveCameraController::TurnOffInputMovement() {
    if (!beforeChat)
        beforeChat = Regime{cameraCharacter->IsFollowing(), cameraGuided->isGuided};
    Enter({});
}

void InteractiveCameraController::TurnOnInputMovement() {
    Enter(std::exchange(beforeChat, std::nullopt).value_or(Regime{}));
}

void InteractiveCameraController::Enter(Regime regime) {
    cameraGuided->isGuided = regime.guided;
    if (regime.following)
        cameraCharacter->TurnOn();
    else
        cameraCharacter->TurnOff();
}

} // namespace veyla::scenes
