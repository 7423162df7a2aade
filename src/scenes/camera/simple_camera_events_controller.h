#pragma once

#include "scenes/camera/camera_movers.h"

namespace veyla::scenes {

VEYLA_NAMED_ENUM(CameraMode, FIXED, CHARACTER_FOLLOW)

VEYLA_NAMED_ENUM(TargetId, CHARACTER, BATHROOM, MAIN_1, MAIN_2, OFFICE, ATTIC, STAIRS, STAIRS_UP, MOON,
                 ABYSS_FINAL_CAM_POSITION, WALL, TOBOGGAN_END, OFFICE_DEATH_BY_PENDULUM, KITCHEN_LEFT, KITCHEN_RIGHT,
                 DUNES_DEATH_1, DUNES_DEATH_2, DEATH_GARBAGE_1, DEATH_GARBAGE_2, DEATH_GARBAGE_3, DEATH_GARBAGE_4,
                 DEATH_GARBAGE_5, DEATH_GARBAGE_6, DEATH_GARBAGE_7, DEATH_GARBAGE_8, DEATH_GARBAGE_9, LIVINGROOM,
                 DUNES_ENTER_1, PRAYER_ENTER_1, GYM_ENTER_1, CORRIDOR, SLIDE_TO_MIRRORS_1, SLIDE_TO_MIRRORS_2,
                 ENTER_FOUNTAIN, ENTER_BASEMENT, BASEMENT_TOOLS, BASEMENT_DEATH_ARCADE, DEATH_FOUNTAIN, DUNES_EXIT_1,
                 GYM_ENTER_FROM_DUNES, FOUNTAIN_EXIT, PRAYERS_ENTE_FROM_FOUNTAIN, HALL_SPOT, PRAYERS_SPOT_2,
                 LEAVING_LIVINGROOM, GREENHOUSE, MONSTERS_DEN)

inline constexpr int TARGET_COUNT = static_cast<int>(TargetId::MONSTERS_DEN) + 1;

VEYLA_NAMED_ENUM(BoundaryId, MAIN_ROOM, FIRST_FLOOR, BATH_MAIN_FLOOR, FIRST_AND_ATTIC, PLUS_WALL, PLUS_KITCHEN,
                 PLUS_HALL, FLOOR_MINUS_3, FLOOR_MINUS_4, FLOOR_GARBAGE, FLOOR_MINUS_5, BASEMENT, FLOOR_MINUS_6)

inline constexpr int BOUNDARY_COUNT = static_cast<int>(BoundaryId::FLOOR_MINUS_6) + 1;

enum class CinematicId { OFFICE_AND_BACK };

/// The camera has set off for the moon.
struct MoonRequestedEvent : GameStandardEvent {};

/// Sets the camera up for each scene and plays the clips' camera cues, by the tables of "house/cameras.json". It works
/// from the moment it is built.
class SimpleCameraEventsController : public Singleton<SimpleCameraEventsController> {
public:
    struct Parts {
        Handle<SmoothCharacterCamera> cameraMovement;
        Handle<CameraGuided> cameraGuided;
        Handle<CameraBoundary> cameraBoundary;
        Handle<InteractiveCameraController> interactiveCamera;
        /// Indexed by TargetId and by BoundaryId.
        std::vector<Handle<Object>> targetsArray;
        std::vector<Handle<Object>> boundariesArray;
    };

    explicit SimpleCameraEventsController(Parts parts) : parts(std::move(parts)) {}

    /// An id that the table lacks stays on the entry floor, and follows her only in an interlude.
    void SetupCameraForId(std::string_view interludeId, bool isInterlude);

    void SetCameraMode(CameraMode mode) { cameraMode = mode; }
    /// The object's rectangle; an empty handle frees the camera.
    void SetCameraBoundary(Handle<Object> boundaryToUse) { parts.cameraBoundary->cameraBoundary = boundaryToUse; }
    /// Gives the camera to the character; whether it then follows her depends on the mode.
    void SetCameraCharacter(bool moveInstantly);
    void SetCameraPosition(TargetId target);
    /// The speed is in art pixels a second.
    void SetCameraTarget(TargetId target, float moveSpeed);
    void MoveCameraAlongPath(std::vector<Vec2> points);
    Routine CinematicCamera(CinematicId id);

    Vec2 PositionOf(TargetId target) const;

private:
    void OnCreate() override { Listen(&SimpleCameraEventsController::OnCameraEvent); }
    void OnCameraEvent(const InterludeCameraEvent& event);

    /// Carries out one row of either table.
    void Apply(const Json& row);
    void ApplyMove(const Json& row);
    void UseBoundary(BoundaryId id) { SetCameraBoundary(parts.boundariesArray.at(static_cast<std::size_t>(id))); }
    Routine TravelTo(TargetId target);

    Parts parts;
    std::string currentInterludeId;
    CameraMode cameraMode = CameraMode::FIXED;
};

} // namespace veyla::scenes
