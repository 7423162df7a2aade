#pragma once

#include "engine/animation/animator.h"
#include "framework/utilities/whole_stepper.h"
#include "scenes/camera/view_watchers.h"
#include "scenes/house/elements_controller.h"

namespace veyla::scenes {

class CharacterMovement;

/// In the two chases over the roof, keeps the kidnapper just ahead of her: he waits at each spot that comes into view,
/// runs off to the left, and fades at the roof's end.
class KidnapperGreenhouseController : public Component {
public:
    struct Parts {
        /// Carries his sprite and his animator.
        Handle<Object> kidnapperObject;
        Handle<Object> kidnapperSpotRightGreenhouse;
        Handle<Object> kidnapperSpotOutsideGreenhouse;
        /// Taken away before she falls past it.
        Handle<Object> firstFloor;
        Handle<ElementsController> elementsController;
        Handle<CharacterMovement> characterMovement;
    };

    explicit KidnapperGreenhouseController(Parts parts);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnScriptedRoomSceneStarts(const ScriptedRoomSceneStartsEvent& event);
    void OnAppearing(const OnScreenAppearing& event);
    void OnAnimationEvent(const InterludeAnimationEvent& event);

    void WaitAt(Vec2 position, float seconds);
    void StartRunning();
    void Vanish();

    Parts parts;
    WholeStepper stepper;
    bool isKidnapperRunning = false;
    bool changeWalkingType = false;
};

/// He is in the monster's den only when the furnace is lit.
class KidnapperMonstersDen : public Component {
private:
    void OnCreate() override;
};

} // namespace veyla::scenes
