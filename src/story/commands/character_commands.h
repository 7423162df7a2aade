/*
 * Declares a component whose methods are private because scripts reach them through the
 * CommandTable that OnCreate fills; it shares the flow controller's state and variable storage.
 */
#pragma once

#include "story/flow/flow_controller.h"

#include <string>

namespace veyla::story {

/// The commands of the script object "Flow" that stay in the chat: the character's animations, the webcam's picture,
/// the name prompt and achievements.
class CharacterCommands : public Component {
public:
    // The storage is taken through the handle right here, so the flow controller must exist before
    // this component is made.
    explicit CharacterCommands(Handle<FlowController> flow) : flow(flow), variables(flow->variableStorage) {}

private:
    void OnCreate() override;

    // Routines take their strings by value, since a coroutine may still run when the caller's
    // arguments are gone. The plain commands finish within the call and can take references.
    Routine PlayAnimation(std::string animationId, float preDelay, float postDelay);
    Routine PlayAnimationExtended(std::string animationId, float preDelay, float postDelay, int lookUp, int lookDown);
    Routine PlayAnimationWithSound(std::string animationId, float preDelay, float postDelay, std::string soundFX,
                                   std::string delay);
    void SetAnimationMood(const std::string& animationMoodId);
    void SetInitialAnimation(const std::string& animationId, const std::string& animationSetId);
    void SetInitialAnimationForced(const std::string& animationId, const std::string& animationSetId);
    void SetCharacterAnimationSet(const std::string& animationSetId);

    void SetBackgroundWebcamImage(const std::string& backgroundID);
    void SetBackAnimation(const std::string& animationId);
    void SetForeAnimation(const std::string& animationId);
    void SetDeviceBroken();

    Routine PlayInputName();
    Routine PlayShowXboxControls();
    Routine PlayAskName();
    Routine PlayGiveAchievement(std::string achievementID);

    Handle<FlowController> flow;
    Handle<FlowVariableStorage> variables;
};

} // namespace veyla::story
