#include "scenes/camera/simple_camera_events_controller.h"

#include "engine/resources/content.h"

namespace veyla::scenes {

namespace {

const Json& Table() {
    return Content::Table("house/cameras.json");
}

const Json* SetUpFor(std::string_view id) {
    for (const Json& group : Table()["scenes"].Items())
        for (const Json& member : group["ids"].Items())
            if (member.String() == id)
                return &group;
    return nullptr;
}

} // namespace

void SimpleCameraEventsController::SetupCameraForId(std::string_view interludeId, bool isInterlude) {
    currentInterludeId = interludeId;
    if (isInterlude)
        parts.interactiveCamera->TurnOnInteractiveCamera();
    else
        parts.interactiveCamera->TurnOffInteractiveCamera();

    if (const Json* group = SetUpFor(interludeId)) {
        Apply(*group);
        return;
    }
    cameraMode = isInterlude ? CameraMode::CHARACTER_FOLLOW : CameraMode::FIXED;
    UseBoundary(BoundaryId::FIRST_FLOOR);
    SetCameraCharacter(true);
}

void SimpleCameraEventsController::OnCameraEvent(const InterludeCameraEvent& event) {
    const Json& cue = Table()["cues"][NameOf(event.eventID)];
    if (cue["onlyIn"].String(currentInterludeId) != currentInterludeId)
        return;
    if (event.eventID == CameraEventID::RS_MOON_CONTEMPLATING)
        QueueEvent(MoonRequestedEvent{});
    Apply(cue);
}

void SimpleCameraEventsController::Apply(const Json& row) {
    cameraMode = ReadEnum(row["mode"], cameraMode);
    if (row.Has("boundary"))
        UseBoundary(ReadEnum<BoundaryId>(row["boundary"]));
    if (row.Has("heldMove"))
        ApplyMove(row["heldMove"]);
    if (row.Has("character"))
        SetCameraCharacter(row["character"].String() == "snap");
    if (row["release"].Bool()) {
        parts.cameraGuided->isGuided = true;
        SetCameraBoundary(nullptr);
    }
    if (row.Has("at"))
        SetCameraPosition(ReadEnum<TargetId>(row["at"]));
    if (row.Has("path"))
        MoveCameraAlongPath(
            row["path"].List([this](const Json& name) { return PositionOf(ReadEnum<TargetId>(name)); }));
    if (row.Has("move"))
        ApplyMove(row["move"]);
}

void SimpleCameraEventsController::ApplyMove(const Json& row) {
    const auto move = [this, target = ReadEnum<TargetId>(row["to"]), speed = row.Require("speed").Float()] {
        SetCameraTarget(target, speed);
    };
    if (row.Has("after"))
        After(row["after"].Float(), move).Unscaled();
    else
        move();
}

void SimpleCameraEventsController::SetCameraCharacter(bool moveInstantly) {
    parts.cameraGuided->TurnOff();
    parts.cameraMovement->target = parts.targetsArray.front();
    if (moveInstantly)
        parts.cameraMovement->SetInitialPosition();
    if (cameraMode == CameraMode::CHARACTER_FOLLOW)
        parts.cameraMovement->TurnOn();
    else
        parts.cameraMovement->TurnOff();
}

void SimpleCameraEventsController::SetCameraPosition(TargetId target) {
    parts.cameraMovement->TurnOff();
    parts.cameraGuided->PositionTo(PositionOf(target));
}

void SimpleCameraEventsController::SetCameraTarget(TargetId target, float moveSpeed) {
    parts.cameraMovement->TurnOff();
    parts.cameraGuided->MoveTo(PositionOf(target), moveSpeed);
}

void SimpleCameraEventsController::MoveCameraAlongPath(std::vector<Vec2> points) {
    parts.cameraMovement->TurnOff();
    parts.cameraGuided->MoveAlongPath(std::move(points));
}

Vec2 SimpleCameraEventsController::PositionOf(TargetId target) const {
    return parts.targetsArray.at(static_cast<std::size_t>(target))->WorldPosition();
}

Routine SimpleCameraEventsController::CinematicCamera(CinematicId id) {
    constexpr float LEAD_IN_SECONDS = 2;
    constexpr float STAY_SECONDS = 1;
    if (id != CinematicId::OFFICE_AND_BACK) {
        co_await NextFrame();
        co_return;
    }
    co_await Seconds(LEAD_IN_SECONDS);
    co_await TravelTo(TargetId::OFFICE);
    co_await Seconds(STAY_SECONDS);
    co_await TravelTo(TargetId::CHARACTER);
    cameraMode = CameraMode::CHARACTER_FOLLOW;
    SetCameraCharacter(true);
}

Routine SimpleCameraEventsController::TravelTo(TargetId target) {
    constexpr float SPEED = 150;
    SetCameraTarget(target, SPEED);
    while (!parts.cameraGuided->targetReached)
        co_await NextFrame();
}

} // namespace veyla::scenes
