#pragma once

#include "engine/core/ease.h"
#include "scenes/interlude_events.h"

#include <optional>

// The components that move the camera on their own object. Speeds are in art pixels a second.

namespace veyla::scenes {

/// A straight move at a given mean speed, timed from its making.
class Glide {
public:
    Glide(Vec2 from, Vec2 to, float speed, Ease ease);

    bool IsOver() const;
    Vec2 Position() const;

private:
    Vec2 from;
    Vec2 to;
    double startTime;
    float duration;
    Ease ease;
};

/// Trails after the character.
class SmoothCharacterCamera : public Component {
public:
    void SetInitialPosition();
    /// Catches up with her quickly, and then follows.
    void TurnOn();
    void TurnOff() { doFollowCharacter = false; }
    void ResetCameraParameters() { SetInitialPosition(); }
    bool IsFollowing() const { return doFollowCharacter; }

    Handle<Object> target;

private:
    static constexpr float LERP_WHILE_MOVING = 0.8f;
    static constexpr float BACK_DISTANCE_PER_SECOND = 300;
    static constexpr float K_MIN_MOVEMENT = 0.2f;

    void OnStart() override;
    void OnLateUpdate() override;
    void OnStartedMoving(const CharacterStartedMovingEvent&) { characterIsMoving = true; }
    void OnStoppedMoving(const CharacterStoppedMovingEvent&);
    void OnFocusControlled(const CameraFocusControlledEvent&) { islocked = true; }
    void OnFocusControlledEnd(const CameraFocusControlledEndEvent&) { islocked = false; }

    Vec2 FollowTarget();

    bool doFollowCharacter = false;
    bool initialPositioningDone = false;
    bool characterIsMoving = false;
    bool islocked = false;
    bool triggerPositionLerp = false;
    float lastPositionY = 0;
    std::optional<Glide> catchUp;
};

/// Takes the camera to given points.
class CameraGuided : public Component {
public:
    void PositionTo(Vec2 position);
    void MoveTo(Vec2 position, float speed);
    void MoveAlongPath(std::vector<Vec2> points);
    /// A move under way is only held: it goes on when `isGuided` is set again.
    void TurnOff() { isGuided = false; }

    bool targetReached = true;
    bool isGuided = false;

private:
    static constexpr float PATH_SECONDS = 6;

    void OnLateUpdate() override;

    std::optional<Glide> move;
};

/// Keeps the view inside an object's rectangle, on each axis on which that is larger than the screen.
class CameraBoundary : public Component {
public:
    Handle<Object> cameraBoundary;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    /// Half the view as the scene began, so that zooming does not shift it.
    Vec2 extent{0, 0};
};

/// Holds the camera still while the chat covers an interlude.
class InteractiveCameraController : public Singleton<InteractiveCameraController> {
public:
    InteractiveCameraController(Handle<SmoothCharacterCamera> cameraCharacter, Handle<CameraGuided> cameraGuided)
        : cameraCharacter(cameraCharacter), cameraGuided(cameraGuided) {}

    void TurnOnInteractiveCamera();
    void TurnOffInteractiveCamera() { cameraGuided->TurnOff(); }

    /// The chat has opened.
    void TurnOffInputMovement();
    /// The house is shown again, and the camera goes on as it did before the chat opened. Without an open chat, as
    /// when a scene ends, it stops.
    void TurnOnInputMovement();

private:
    struct Regime {
        bool following = false;
        bool guided = false;
    };

    void Enter(Regime regime);

    Handle<SmoothCharacterCamera> cameraCharacter;
    Handle<CameraGuided> cameraGuided;
    std::optional<Regime> beforeChat;
};

} // namespace veyla::scenes
