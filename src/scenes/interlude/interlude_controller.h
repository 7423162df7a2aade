#pragma once

#include "scenes/cat/cat_builder.h"
#include "scenes/interlude_events.h"
#include "scenes/scene_data.h"
#include "story/flow/flow_controller.h"
#include "story/ports.h"

namespace veyla {
class Animator;
class SpriteRenderer;
} // namespace veyla

namespace veyla::scenes {

class CharacterActionSelector;
class CharacterMovement;
class ElementsController;
class HouseController;
class SteeringBehavior;

struct InterludeParts {
    Handle<HouseController> houseController;
    Handle<ElementsController> elementsController;
    /// Shown during interludes only.
    Handle<Object> warningMessageCanvas;
    /// Hidden in kill scenes, whose death screen shows the clocks.
    Handle<Object> stayedClock;
    /// The house's scaled root, where the pieces of a death are put.
    Handle<Object> holder;
    Handle<CharacterActionSelector> characterActionSelector;
    Handle<CharacterMovement> characterMovement;
    Cat cat;
    Handle<SteeringBehavior> firefly;
    Handle<Animator> interludeMachine;
    Handle<SpriteRenderer> skyImage;
};

/// Plays what the story asked of the house: an interlude, a room scene or a kill scene. It sets the house up, says when
/// the view can be faded in, and hands back to the story. A kill scene ends in the death screen instead.
///
/// It must be created after the house and before the character's movement.
class InterludeController : public Singleton<InterludeController>, public story::InterludePort {
public:
    static constexpr float DEATH_UI_DELAY = 1;

    explicit InterludeController(InterludeParts parts) : parts(std::move(parts)) {}

    /// Ends the story's wait, unless this is a kill scene. It may be called again.
    void InterludeEnded();
    /// Shows the death screen's buttons after DEATH_UI_DELAY.
    void ShowDeathSceneUserInterface();
    bool GetCountingInterludeTime() const { return countingInterludeTime; }
    std::optional<int> RemainingSeconds() const override { return remainingSeconds; }

    /// Black for the first eight chapters, and the night's colour after them.
    void SetupSkyColor() const;
    void ChangeSkyColor(std::string_view skyColor) const;

    bool isInterlude = false;
    HouseId currentHouseId = HouseId::HOUSE_CHAPTER_1;
    int remainingSeconds = 0;

private:
    using InterludeType = story::FlowController::InterludeType;

    void OnCreate() override;
    void OnUpdate() override;
    void OnInterludeAnimationEvent(const InterludeAnimationEvent& event);

    void Initialize();
    void LoadInterludeConfiguration(std::string id, int seconds);
    void ChooseMachineEntry(std::string_view id, int numberOfAlternativeStarts);
    bool ResumeAfterDisruption() const;
    void LoadActionSequence(const std::string& id);
    void SetUpFirefly(const ActionSequence& scene) const;
    void ConfigureHouse(const ScriptableHouseConfiguration& house);
    /// Keeps the story from waiting for a scene that cannot be played.
    void GiveUp();
    Routine ShowDeathSceneUserInterfaceDelayed(float delay);

    InterludeParts parts;
    story::FlowController::InterludeSceneInfo currentInterludeInfo;
    bool countingInterludeTime = false;
    float currentSecondStayed = 0;
};

/// Tells the story that the house's view is ready to be faded in.
void AnnounceInterludeView();

} // namespace veyla::scenes
