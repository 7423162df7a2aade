/*
 * Runs a puzzle of three levels in which a tap turns a circle of four parts and a win table is
 * checked after each turn. A press goes from the circle to ControllerPuzzle10, which blocks
 * further presses and passes it to the current level. When the rotation ends, the circle shifts
 * its symbols on the level's board, and the level updates, redraws and checks it. The result
 * returns to the controller, which unblocks the circles or, after a pause, moves on a level. The
 * board holds the symbols; the sprites are only redrawn from it.
 */
#include "puzzles/circles/controller_puzzle_10.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/input_controller.h"
#include "framework/input/look_for_collider_2d.h"
#include "scenes/story_facts.h"

namespace veyla::puzzles {
namespace {

// Takes what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps to 0, so
// the whole name is returned. The view points into the sprite's own name and must not outlive it.
std::string_view SymbolOf(const Sprite& sprite) {
    const std::string& name = sprite.Name();
    return std::string_view(name).substr(name.rfind('/') + 1);
}

void FadeIn(const Handle<SpriteRenderer>& sprite) {
    // Set at once because the fade itself waits a second; the sprite is fully visible after two.
    sprite->SetAlpha(0);
    FadeTo(sprite, 1, LevelP10::FADE_SECONDS).Delayed(LevelP10::SHOW_DELAY);
}

} // namespace

void HintController::OnStart() {
    FadeTo(hintPOST, 0, START_FADE_SECONDS);
}

void HintController::Activate() {
    FadeTo(hintPOST, 1, SPEED);
    FadeTo(hintPRE, 0, SPEED);
}

void HintController::Deactivate() {
    FadeTo(hintPOST, 0, SPEED);
    FadeTo(hintPRE, 1, SPEED);
}

void CircleHintLink::Activate() {
    // A marker that is already lit stops here, so a check that finds the circle right again
    // neither repeats the fade nor chimes.
    if (std::exchange(isActive, true))
        return;
    hintController->Activate();
    if (ControllerPuzzle10::instance)
        ControllerPuzzle10::instance->PlaySoundFx(ControllerPuzzle10::SOLVE_SOUND);
}

void CircleHintLink::Dectivate() {
    hintController->Deactivate();
    isActive = false;
}

void CircleIntreaction::OnCreate() {
    numParts = TOTAL_CIRCLE_PARTS;
    // The level draws through these renderers, so they have to be filled before its Show runs.
    for (int part = 0; part < numParts; ++part)
        piezasRenderer.at(part) = piezas.at(part)->Get<SpriteRenderer>();
    const CircleTurn turn = TurnOf(type);
    degreesToMove = turn.degreesToMove;
    chunksToMove = turn.chunksToMove;
    // A drag or a release does nothing.
    GetObject().Get<Collider>()->pressed.Connect(this, &CircleIntreaction::OnClick);
}

void CircleIntreaction::OnClick() {
    ControllerPuzzle10* controller = ControllerPuzzle10::instance.Get();
    if (!controller || controller->IsBlocked())
        return;
    // The target is an absolute angle, which gives the same turn each time only because
    // StopRotation sets the rotation back to 0.
    RotateTo(GetObject(), static_cast<float>(degreesToMove), SPEED)
        .Eased(Ease::OUT_QUAD)
        .OnComplete({this, &CircleIntreaction::OnRotationComplete});
    controller->OnCirclePressed(id);
}

// The shift comes first so that the check in RotationEnded sees the symbols in their new places.
void CircleIntreaction::StopRotation(int chunksAdvanced) {
    if (chunksAdvanced != 0 && ControllerPuzzle10::instance)
        ControllerPuzzle10::instance->LevelController()->ShiftCircle(id, chunksAdvanced);
    RotationEnded();
    // The turn shows as a rotation and ends as a change of pictures.
    GetObject().SetRotation(0);
}

void CircleIntreaction::RotationEnded() {
    if (ControllerPuzzle10::instance)
        ControllerPuzzle10::instance->OnCircleUpdated(id);
}

// totalCircles counts the member circles, not parts.circles, which has been moved from by then;
// this relies on circles being declared first.
LevelP10::LevelP10(CirclesLevel tables, LevelParts parts)
    : circles(std::move(parts.circles)), hintControllers(std::move(parts.hintControllers)),
      hintsGrey(std::move(parts.hintsGrey)), hintGreyAlternate(parts.hintGreyAlternate),
      pieza4Alternate(parts.pieza4Alternate), centerAlternate(parts.centerAlternate),
      board(std::move(tables), std::move(parts.start)), totalCircles(static_cast<int>(circles.size())) {}

Object& LevelP10::FindPieceForCircle(int circleId, int pieceId) const {
    return *circles.at(circleId)->piezas.at(pieceId);
}

void LevelP10::ShowBoard() {
    for (int circle = 0; circle < totalCircles; ++circle) {
        for (int part = 0; part < totalCircleParts; ++part) {
            // A hidden part gets its picture too, so it is up to date when it becomes active
            // again.
            circles.at(circle)->piezasRenderer.at(part)->SetSprite(std::string(SYMBOLS_FOLDER) +
                                                                   board.Symbols(circle).at(part));
            FindPieceForCircle(circle, part).SetActive(!board.IsHidden(circle, part));
        }
    }
}

void LevelP10::Show() {
    // The same art whatever the story chose; the story changes only the background.
    board.Rename(PIEZA4, SymbolOf(pieza4Alternate));
    // Drawn after the rename, so that the parts load the picture of the new name.
    ShowBoard();
    for (const Handle<CircleIntreaction>& circle : circles)
        for (const Handle<SpriteRenderer>& part : circle->piezasRenderer)
            FadeIn(part);
    for (const Handle<HintController>& marker : hintControllers) {
        FadeIn(marker->hintPRE);
        marker->hintPOST->SetAlpha(0);
    }
    for (const Handle<SpriteRenderer>& grey : hintsGrey) {
        if (SymbolOf(grey->GetSprite()) == "hint_grey")
            grey->SetSprite(hintGreyAlternate);
        else if (SymbolOf(grey->GetSprite()) == "Rotation_brown")
            grey->SetSprite(centerAlternate);
        FadeIn(grey);
    }
    Start(NotifyShowEnded(SHOW_DELAY));
}

// Waits the same second as FadeIn, so the controller is told as the parts begin to appear, not
// when they are fully visible.
Routine LevelP10::NotifyShowEnded(float delay) {
    co_await Seconds(delay);
    if (ControllerPuzzle10::instance)
        ControllerPuzzle10::instance->OnShowEnded();
}

// Fades both pictures of a marker, since either may be the one showing. The object stays active
// while the fades run; DoRemove switches it off after them.
void LevelP10::Hide() {
    for (const Handle<CircleIntreaction>& circle : circles)
        for (const Handle<SpriteRenderer>& part : circle->piezasRenderer)
            FadeTo(part, 0, FADE_SECONDS);
    for (const Handle<HintController>& marker : hintControllers) {
        FadeTo(marker->hintPRE, 0, FADE_SECONDS);
        FadeTo(marker->hintPOST, 0, FADE_SECONDS);
    }
    for (const Handle<SpriteRenderer>& grey : hintsGrey)
        FadeTo(grey, 0, FADE_SECONDS);
    After(FADE_SECONDS, &LevelP10::DoRemove);
}

void LevelP10::DoRemove() {
    GetObject().SetActive(false);
}

void LevelP10::OnCirclePressed(int circleID) {
    board.Press(circleID);
    // The circle pressed before has stayed in front since its turn, and goes back only now. For
    // the same circle twice, the depth is set to 0 and then to -1 again.
    if (currentCirclePressed)
        currentCirclePressed->GetObject().SetDepth(0);
    currentCirclePressed = circles.at(circleID);
    currentCirclePressedID = circleID;
    // In front of its neighbours, whose quarters under it are hidden while it turns.
    currentCirclePressed->GetObject().SetDepth(-1);
    ShowBoard();
}

void LevelP10::ShiftCircle(int circleID, int chunks) {
    board.Shift(circleID, chunks);
    ShowBoard();
}

// The id is not needed: the whole board is updated, redrawn and checked, whichever circle turned.
void LevelP10::OnCircleUpdated(int) {
    board.Update();
    ShowBoard();
    CheckForWin();
}

void LevelP10::CheckForWin() {
    const CirclesBoard::Check check = board.CheckForWin();
    for (int circle = 0; circle < totalCircles; ++circle) {
        // No value leaves the marker as it is; true lights it and false dims it.
        const std::optional<bool> right = check.circleRight.at(circle);
        if (!right)
            continue;
        if (CircleHintLink* link = FindCircle(circle).Get<CircleHintLink>())
            *right ? link->Activate() : link->Dectivate();
    }
    if (!ControllerPuzzle10::instance)
        return;
    if (check.solved)
        ControllerPuzzle10::instance->OnLevelWin();
    else
        ControllerPuzzle10::instance->OnMovementNotForWin();
}

ControllerPuzzle10::ControllerPuzzle10(const CirclesParts& parts)
    : Singleton(10), levelHolders(parts.levelHolders), circleHint(parts.circleHint), background(parts.background),
      backgroundAlternateImage(parts.backgroundAlternateImage) {}

void ControllerPuzzle10::SetUp() {
    CheckForAlternatePuzzle();
    isBlocked = false;
    HideCircleHint();
    // Has to be set before GetCurrentLevelController, which returns without a level for the
    // initial 0.
    currentLevel = 1;
    GetCurrentLevelController();
    lookForCollider2D = GetObject().Get<LookForCollider2D>();
    readyToPlay = true;
}

void ControllerPuzzle10::OnStart() {
    if (InputController::instance)
        InputController::instance->Reset();
}

void ControllerPuzzle10::CheckForAlternatePuzzle() {
    isAlternatePuzzle = false;
    if (scenes::TextInStory(ALTERNATE_VARIABLE) == "1") {
        isAlternatePuzzle = true;
        background->SetSprite(backgroundAlternateImage);
    }
}

// A level outside 1 to CIRCLES_LEVELS changes nothing. Holders count from 0, so level 2 switches
// on holder 1.
void ControllerPuzzle10::GetCurrentLevelController() {
    if (currentLevel < 1 || currentLevel > CIRCLES_LEVELS)
        return;
    levelHolders.at(currentLevel - 1)->SetActive(true);
    switch (currentLevel) {
    case 1:
        levelController = Level1ControllerP10::instance.Get();
        break;
    case 2:
        levelController = Level2ControllerP10::instance.Get();
        break;
    default:
        levelController = Level3ControllerP10::instance.Get();
        break;
    }
}

void ControllerPuzzle10::OnCirclePressed(int circleID) {
    isBlocked = true;
    isTurning = true;
    levelController->OnCirclePressed(circleID);
    PlaySoundFx(ROTATION_SOUND);
    ShowCircleHint(circleID);
}

void ControllerPuzzle10::OnCircleUpdated(int circleID) {
    isTurning = false;
    levelController->OnCircleUpdated(circleID);
}

void ControllerPuzzle10::OnMovementNotForWin() {
    isBlocked = false;
}

// A tap on level 1 at 0.8 seconds turns until 1.3, while this call comes at about 1: isTurning is
// still set, the circles stay blocked, and the check after the turn decides whether to release
// them.
void ControllerPuzzle10::OnShowEnded() {
    readyToPlay = true;
    // Level 1 takes taps while it fades in; a turn that is still running keeps the circles blocked until its check.
    isBlocked = isTurning;
}

void ControllerPuzzle10::OnLevelWin() {
    // A win that is being handled has cleared readyToPlay, so a second report does not start
    // another DoLevelWin.
    if (!readyToPlay)
        return;
    readyToPlay = false;
    isBlocked = true;
    HideCircleHint();
    After(LEVEL_WIN_SECONDS, &ControllerPuzzle10::DoLevelWin);
}

void ControllerPuzzle10::DoLevelWin() {
    levelController->Hide();
    // The focused circle belongs to the level that is leaving; with none, MoveFocus starts again
    // at circle 0.
    currentFocusedPiece = nullptr;
    ++currentLevel;
    // maxLevels is one past the last level: winning level 3 raises currentLevel to 4 and ends the
    // puzzle.
    if (currentLevel == maxLevels) {
        DoWin();
        return;
    }
    GetCurrentLevelController();
    HideCircleHint();
}

void ControllerPuzzle10::DoWin() {
    HideCircleHint();
    PlaySoundFx(WIN_SOUND);
    SetDelayedPuzzleWin(REPORT_SECONDS);
}

void ControllerPuzzle10::ShowCircleHint(int circleID) {
    circleHint->SetWorldPosition(levelController->FindCircle(circleID).WorldPosition());
    circleHint->SetActive(true);
}

void ControllerPuzzle10::HideCircleHint() {
    circleHint->SetActive(false);
}

// Does not look at isBlocked: the focus can move while a circle turns, and OnClick itself refuses
// a press then.
void ControllerPuzzle10::HandleGamepad() {
    if (!readyToPlay || !InputController::instance)
        return;
    const InputController& input = *InputController::instance;
    if (input.WasPressedRightStick())
        MoveFocus(false);
    else if (input.WasPressedLeftStick())
        MoveFocus(true);
    if (currentFocusedPiece && input.WasPressedInput(ControlType::Action1))
        currentFocusedPiece->OnClick();
}

void ControllerPuzzle10::MoveFocus(bool leftStick) {
    Handle<CircleIntreaction> candidate;
    if (!currentFocusedPiece) {
        candidate = levelController->Circle(0);
    } else if (lookForCollider2D) {
        Object& from = currentFocusedPiece->GetObject();
        if (const Collider* found = lookForCollider2D->LookAroundForAPiece(from, from.WorldPosition(), leftStick))
            candidate = found->GetObject().Get<CircleIntreaction>();
    }
    // A search without a result keeps the focus and its marker where they are, and makes no sound.
    if (!candidate)
        return;
    if (currentFocusedPiece)
        HideCircleHint();
    currentFocusedPiece = candidate;
    ShowCircleHint(candidate->id);
    PlaySoundFx(SELECT_SOUND);
}

} // namespace veyla::puzzles
