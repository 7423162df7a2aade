#pragma once

#include "engine/render/sprite.h"
#include "puzzles/common/puzzle_controller.h"
#include "puzzles/common/puzzle_events.h"
#include "puzzles/wall/brick_wall.h"
#include "puzzles/wall/interactive_brick.h"

#include <map>

namespace veyla::puzzles {

class InteractiveBird;
class PeacockHint;

/// Builds an object of a kind that the scene makes copies of.
using ObjectTemplate = Object& (*)(Object& parent);

struct WallParts {
    /// In the scene's order.
    std::vector<Handle<InteractiveBrick>> bricks;
    /// Faces for the bricks that cannot be pressed.
    std::vector<Sprite> blockedSprites;
    /// The numbers of the two clue bricks, 1 and 2.
    std::array<Sprite, 2> hintsSpecialsSprites;
    Sprite hintedSprite;
    ObjectTemplate feather = nullptr;
    ObjectTemplate brickSmoke = nullptr;
    Handle<Object> peacockGO;
    Handle<PeacockHint> peacockHint;
};

/// The peacock wall: the player pushes in bricks until exactly the hidden figure is in. A pushed-in brick counts its
/// neighbours in the figure, and they flash. At the win the figure flashes, the peacock walks to the middle and plays
/// its ending, and only then is the end reported.
class BricksController : public Singleton<BricksController, PuzzleController> {
public:
    static constexpr int PUZZLE_ID = 6;
    static constexpr float HINT_NUMBER_DELAY = 0.75f;
    /// Clockwise from the upper right, as BrickWall::Neighbours gives them.
    static constexpr std::array<float, BrickWall::NEIGHBOURS> NEIGHBOUR_DELAYS{0, 0.085f, 0.17f, 0.255f, 0.34f, 0.425f};
    static constexpr float FIRST_SOLUTION_DELAY = 0.5f;
    static constexpr float SOLUTION_STEP = 0.1f;
    static constexpr BrickCell FIRST_FOCUS{6, 8};
    static constexpr float AUTONOMOUS_MOVEMENT_TIME = 5;

    explicit BricksController(WallParts parts);

    const BrickWall& Wall() const { return allBricksArray; }
    bool IsGameEnded() const { return isGameEnded; }
    Handle<InteractiveBrick> CurrentFocusedBrick() const { return currentFocusedBrick; }
    BrickCell CurrentFocusedBrickPosition() const { return currentFocusedBrickPosition; }
    const std::vector<Handle<InteractiveBrick>>& ActiveHintedBricks() const { return activeHintedBricks; }
    const std::vector<Handle<Object>>& Feathers() const { return feathers; }

    void BrickPreSelected(InteractiveBrick& brick) { currentPreSelectedBrick = &brick; }
    void BrickPressed(int column, int row);
    void OnAnimationBrickReleasedEnded(InteractiveBrick& brick);
    /// The brick of that place, or null.
    Handle<InteractiveBrick> GetInteractiveBrick(int column, int row) const;

    // The peacock's.
    void OnBirdWinAnimationEnded();
    void BirdPressed();
    void CreateFeather();
    void OnPeacockHint();
    void OnFeatherOutOfScreen(Object& feather);
    void AutonomousMove();

private:
    static constexpr Vec2 ADJUST_SMOKE_POSITION{12, 2};
    static constexpr Vec2 FEATHER_OFFSET{-10, -20};
    static constexpr float FEATHER_STEP_SECONDS = 0.25f;
    static constexpr int MAX_FEATHERS = 3;

    void OnStart() override;
    void Initialize();
    void HandleGamepad() override;
    /// The solved road.
    void DoWin() override;
    /// It reports at once, and the wall plays on.
    void OnBypass() override { OnBirdWinAnimationEnded(); }
    void OnDebugBypass() override;
    void OnBrickInteractionEvent(const BrickInteractionEvent& event);

    void MoveFocus();
    int SetBrickHintNumber(int column, int row);
    void SetBrickHintCollindant(int column, int row, int count, float delay);
    void UnsetBrickHintNumber(int column, int row);
    void DoWinBrickAnimation();
    Handle<InteractiveBrick> BrickNamed(const std::string& shortName) const;
    Routine DoSomethingInAWhile(float waitTime, void (BricksController::*callback)());

    WallParts parts;
    BrickWall allBricksArray;
    std::map<std::string, Handle<InteractiveBrick>, std::less<>> bricksArray;
    Handle<InteractiveBird> interactiveBird;
    Handle<Object> puzzleSceneHolderGO;
    Handle<Object> elementsHolderGO;
    std::vector<Handle<Object>> feathers;
    bool isGameEnded = false;
    Handle<InteractiveBrick> currentFocusedBrick;
    BrickCell currentFocusedBrickPosition;
    Handle<InteractiveBrick> currentPreSelectedBrick;
    std::vector<Handle<InteractiveBrick>> activeHintedBricks;
};

} // namespace veyla::puzzles
