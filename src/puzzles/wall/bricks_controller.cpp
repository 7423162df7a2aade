/*
 * Connects the brick objects of the scene with the BrickWall model and runs the puzzle from set-up
 * to win. Initialize dresses the bricks and files them in bricksArray by short name, which the
 * later lookups for hints and the win animation need. BrickPressed flips the model first, then
 * updates the numbers on the objects and tests for the win; DoWin starts the closing animations,
 * and OnBirdWinAnimationEnded reports the result. Besides that, the code moves the gamepad's focus
 * and lets the peacock shed feathers.
 */
#include "puzzles/wall/bricks_controller.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/input_controller.h"
#include "menus/settings/game_settings.h"
#include "puzzles/wall/interactive_bird.h"
#include "puzzles/wall/interactive_brick.h"
#include "puzzles/wall/wall_events.h"

namespace veyla::puzzles {
namespace {

constexpr const char* BRICKS_PATH = "ElementsHolder/BricksHolder/Brick_";

// An empty handle gives an empty one back, so the result of a Find can be passed in untested.
Handle<InteractiveBrick> BrickOf(const Handle<Object>& object) {
    return object ? object->Get<InteractiveBrick>() : nullptr;
}

} // namespace

BricksController::BricksController(WallParts parts) : Singleton(PUZZLE_ID), parts(std::move(parts)) {}

void BricksController::OnStart() {
    Initialize();
    // A stick held while the scene loads is no push.
    if (InputController::instance)
        InputController::instance->Reset();
}

void BricksController::Initialize() {
    Listen(&BricksController::OnBrickInteractionEvent);
    activeHintedBricks.clear();
    feathers.clear();
    puzzleSceneHolderGO = World::Find("PuzzleSceneHolder");
    elementsHolderGO = puzzleSceneHolderGO ? puzzleSceneHolderGO->Find("ElementsHolder") : nullptr;
    interactiveBird = parts.peacockGO->Get<InteractiveBird>();
    // A fresh model already has the given bricks pushed in, so the loop below only brings the
    // objects into line with it.
    allBricksArray = BrickWall();

    for (const Handle<InteractiveBrick>& brick : parts.bricks) {
        // The text fields and the INT fields of a brick must name the same place: the text picks
        // the special entry and the map key, the numbers decide whether it is blocked.
        const std::string shortName = brick->column + "_" + brick->row;
        const BrickCell cell{brick->columnINT, brick->rowINT};
        // Comes before the special bricks, which are all blocked too: a clue such as 3_4 first
        // gets a random blocked sprite and then has it replaced by hintedSprite.
        if (BrickWall::IsBlocked(cell)) {
            brick->DisableBrick();
            brick->ChangeSprite(Random::Pick(parts.blockedSprites));
        }
        for (const SpecialBrick& special : BrickWall::SPECIAL_BRICKS) {
            if (special.name != shortName)
                continue;
            if (special.kind == SpecialBrick::Kind::CLUE) {
                brick->ForceShowHint(0, parts.hintsSpecialsSprites.at(static_cast<std::size_t>(special.number)));
                brick->ChangeSprite(parts.hintedSprite);
            } else {
                // The model is left alone here, because another ChangeBrickState would release the
                // brick. 7_9 has the number 0 and so is pushed in without a hint.
                brick->ForcePressedState();
                if (special.number > 0)
                    brick->ForceShowHint(special.number);
            }
        }
        bricksArray.insert_or_assign(shortName, brick);
    }
}

// An unknown name gives null, which the callers skip; this is how neighbours off the wall drop
// out.
Handle<InteractiveBrick> BricksController::BrickNamed(const std::string& shortName) const {
    const auto found = bricksArray.find(shortName);
    return found == bricksArray.end() ? nullptr : found->second;
}

Handle<InteractiveBrick> BricksController::GetInteractiveBrick(int column, int row) const {
    if (!puzzleSceneHolderGO)
        return nullptr;
    return BrickOf(puzzleSceneHolderGO->Find(BRICKS_PATH + ShortName({column, row})));
}

void BricksController::OnBrickInteractionEvent(const BrickInteractionEvent& event) {
    // The press has become a pan of the board, so the brick under it stays as it is.
    if (event.type == BrickInteractionType::MOVE && currentPreSelectedBrick) {
        // Clearing the handle makes the further MOVE events of the same pan do nothing.
        currentPreSelectedBrick->ForbidClick();
        currentPreSelectedBrick = nullptr;
    }
}

void BricksController::BrickPressed(int column, int row) {
    currentPreSelectedBrick = nullptr;
    const BrickCell cell{column, row};
    // The new state picks the branch. Pushing in {8, 6} puts 2 on that brick and passes the 2 to
    // its six neighbours, each after its own delay; releasing it only takes its own number away.
    if (allBricksArray.ChangeBrickState(cell)) {
        const int count = SetBrickHintNumber(column, row);
        const auto neighbours = BrickWall::Neighbours(cell);
        for (std::size_t i = 0; i < neighbours.size(); ++i)
            SetBrickHintCollindant(neighbours[i].column, neighbours[i].row, count, NEIGHBOUR_DELAYS[i]);
    } else {
        UnsetBrickHintNumber(column, row);
    }
    // Tested after a release as well, since letting go of the last wrong brick can complete the
    // figure.
    if (allBricksArray.CheckWin())
        DoWin();
}

int BricksController::SetBrickHintNumber(int column, int row) {
    const Handle<InteractiveBrick> brick = BrickNamed(ShortName({column, row}));
    if (!brick)
        return 0;
    // Depends on the figure alone, so a brick shows the same number each time it is pushed in. A
    // count of 0 is set and recorded like any other.
    const int count = BrickWall::HintCount({column, row});
    brick->SetBrickNumber(count, HINT_NUMBER_DELAY);
    activeHintedBricks.push_back(brick);
    return count;
}

void BricksController::SetBrickHintCollindant(int column, int row, int count, float delay) {
    if (const Handle<InteractiveBrick> brick = BrickNamed(ShortName({column, row})))
        brick->SetHintCollindant(delay, count);
}

void BricksController::UnsetBrickHintNumber(int column, int row) {
    if (const Handle<InteractiveBrick> brick = BrickNamed(ShortName({column, row}))) {
        brick->UnsetBrickNumber();
        std::erase(activeHintedBricks, brick);
    }
}

void BricksController::DoWin() {
    // From here on the gamepad, new peacock hints and the debug bypass are shut off by this flag.
    isGameEnded = true;
    if (interactiveBird)
        interactiveBird->DoWin();
    DoWinBrickAnimation();
    PlaySound(WIN_SOUND);
}

void BricksController::DoWinBrickAnimation() {
    float delay = FIRST_SOLUTION_DELAY;
    for (const std::string_view name : BrickWall::PATTERN_BRICKS) {
        const Handle<InteractiveBrick> brick = BrickNamed(std::string(name));
        if (!brick)
            continue;
        // The handle is captured by copy because the loop variable is gone when the call fires.
        // The delay grows only for bricks that were found, so a missing one leaves no gap; with
        // all 33 the last flashes at FIRST_SOLUTION_DELAY + 32 * SOLUTION_STEP.
        After(delay, [brick] { brick->ShowSolutionHint(); }).Unscaled();
        delay += SOLUTION_STEP;
    }
}

void BricksController::OnBirdWinAnimationEnded() {
    QueueEvent(WallPuzzleCompleteEvent{});
    Report();
}

void BricksController::OnDebugBypass() {
    if (!isGameEnded && !IsInputBlocked())
        OnBypass();
}

void BricksController::HandleGamepad() {
    if (isGameEnded || !InputController::instance)
        return;
    // Runs before the buttons are read, so Action1 in the same call clicks the brick that has just
    // received the focus. MoveFocus relies on the test of the instance above.
    MoveFocus();
    const InputController& input = *InputController::instance;
    if (input.WasPressedInput(ControlType::Action3) && interactiveBird)
        interactiveBird->OnPress();
    if (input.WasPressedInput(ControlType::Action1) && currentFocusedBrick)
        currentFocusedBrick->ClickBrickFromGamePad();
}

void BricksController::MoveFocus() {
    const InputController& input = *InputController::instance;
    InputController::Direction direction;
    if (input.WasPressedRightStick())
        direction = input.WasPressedDirection(false);
    else if (input.WasPressedLeftStick())
        direction = input.WasPressedDirection(true);
    else
        return;

    // Without a focused brick the first push goes to FIRST_FOCUS whatever its direction. A blocked
    // target leaves the focus where it was: from 6_9 to the right lies 7_9, so nothing happens.
    const BrickCell target =
        currentFocusedBrick ? BrickWall::GetNextPosition(currentFocusedBrickPosition, direction) : FIRST_FOCUS;
    if (BrickWall::IsBlocked(target))
        return;
    // At the edge the target can be the brick already focused, as with a push left from {1, 8}. It
    // is then rolled out and over again, and this order leaves it highlighted.
    if (currentFocusedBrick)
        currentFocusedBrick->DoRollOut();
    currentFocusedBrickPosition = target;
    currentFocusedBrick = GetInteractiveBrick(target.column, target.row);
    if (currentFocusedBrick)
        currentFocusedBrick->DoRollOver();
}

void BricksController::OnAnimationBrickReleasedEnded(InteractiveBrick& brick) {
    if (!parts.brickSmoke)
        return;
    // The smoke becomes a sibling of the brick, so the brick's local position can be used for it
    // directly. The brick must have a parent.
    Object& holder = *brick.GetObject().Parent();
    Object& smoke = World::Instantiate(holder, parts.brickSmoke);
    smoke.SetScale({1, 1});
    smoke.SetLocalPosition(brick.GetObject().LocalPosition() + ADJUST_SMOKE_POSITION);
}

void BricksController::BirdPressed() {
    const int count = Random::Range(1, MAX_FEATHERS + 1);
    // The first feather waits 0 seconds and each further one a step longer: three start at 0, 1
    // and 2 times FEATHER_STEP_SECONDS.
    for (int i = 0; i < count; ++i)
        Start(DoSomethingInAWhile(static_cast<float>(i) * FEATHER_STEP_SECONDS, &BricksController::CreateFeather));
    if (parts.peacockHint)
        parts.peacockHint->peacockPressed();
}

Routine BricksController::DoSomethingInAWhile(float waitTime, void (BricksController::*callback)()) {
    co_await Seconds(waitTime);
    (this->*callback)();
}

void BricksController::CreateFeather() {
    // Tested when the feather is due, not when it was scheduled, since a delayed call may come
    // much later than the press.
    if (!parts.feather || !elementsHolderGO || !parts.peacockGO)
        return;
    Object& feather = World::Instantiate(*elementsHolderGO, parts.feather);
    feather.SetActive(true);
    feather.SetScale({1, 1});
    const Object& peacock = *parts.peacockGO;
    // A peacock mirrored by an x scale of exactly -1 gets the offset mirrored too, so the feather
    // leaves from the same part of its body.
    const Vec2 offset = peacock.Scale().x == -1 ? Vec2(-FEATHER_OFFSET.x, FEATHER_OFFSET.y) : FEATHER_OFFSET;
    feather.SetLocalPosition(peacock.LocalPosition() + offset);
    feather.SetDepth(peacock.Depth() + 1);
    if (FeatherMovement* movement = feather.Get<FeatherMovement>())
        movement->Initialization();
    feathers.push_back(&feather);
}

void BricksController::OnPeacockHint() {
    if (!isGameEnded)
        CreateFeather();
}

void BricksController::OnFeatherOutOfScreen(Object& feather) {
    // Leaves the list before it is destroyed, so feathers keeps no handle to a dead object.
    std::erase(feathers, Handle<Object>(&feather));
    feather.Destroy();
}

void BricksController::AutonomousMove() {
    if (interactiveBird && interactiveBird->IsClicable()) {
        interactiveBird->DoMoveBird();
        BirdPressed();
    }
    // Stands outside the test so that the chain goes on when the bird cannot be clicked at the
    // moment; that turn is merely skipped.
    After(AUTONOMOUS_MOVEMENT_TIME, &BricksController::AutonomousMove).Named("AutonomousMove");
}

} // namespace veyla::puzzles
