/*
 * Shows a mirror maze as one view for each place and heading. The maze model holds both; buttons
 * and pad change it through ChangeOrientation and TryAdvance, and Redraw then fades the view out,
 * lets UpdateImages read the model afresh, and fades it in again. The distance ahead in the last
 * view is kept in currentSteps, which ChangeOrientation needs to pick the turning picture.
 */
#include "puzzles/maze/controller_puzzle_12.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/input/input_controller.h"
#include "framework/ui/localized_text.h"

#include <fmt/format.h>

namespace veyla::puzzles {
namespace {

void Show(const Handle<Object>& object, bool shown) {
    // Parts may be left out: an empty handle is passed over.
    if (object)
        object->SetActive(shown);
}

template <class T>
void Show(const Handle<T>& component, bool shown) {
    if (component)
        component->GetObject().SetActive(shown);
}

/// The compass's turn for a direction: counter-clockwise, north up.
float CompassAngle(int orientation) {
    // Facing east gives -90, a quarter turn clockwise; north and any other value give 0.
    switch (orientation) {
    case Orientation::EAST:
        return -90;
    case Orientation::SOUTH:
        return -180;
    case Orientation::WEST:
        return 90;
    default:
        return 0;
    }
}

} // namespace

Sprite FrontVeylaImages::GetSprite(int num) const {
    switch (num) {
    case 1:
        return steps1;
    case 2:
        return steps2;
    case 3:
        return steps3;
    default:
        return steps0;
    }
}

// Counts from 1, where FrontVeylaImages counts from 0. Anything outside 2 to 4 gives the first
// set.
const VeylaGirado& VeylaImagesGirado::GetCurrentVeylaGirado(int currentSteps) const {
    switch (currentSteps) {
    case 2:
        return veylaGirado_2;
    case 3:
        return veylaGirado_3;
    case 4:
        return veylaGirado_4;
    default:
        return veylaGirado_1;
    }
}

void MirrorVeylaImage::OnEnable() {
    // Set up once only: if the object were enabled again during a slide, reading x anew would
    // shift its resting place.
    if (image)
        return;
    image = GetObject().Get<Image>();
    SPEED = ControllerPuzzle12::SPEED;
    originalX = GetObject().LocalPosition().x;
    leftPosition = originalX - static_cast<float>(margin);
    rightPosition = originalX + static_cast<float>(margin);
}

void MirrorVeylaImage::Look(Sprite sprite, int direction, float position) {
    image->SetSprite(sprite);
    currentDirection = direction;
    // The slide is set for twice SPEED, but LookFront cuts it off after one, so the picture
    // changes while still moving.
    MoveXTo(GetObject(), position, 2 * SPEED).Eased(Ease::OUT_QUINT);
    After(SPEED, &MirrorVeylaImage::LookFront).Unscaled();
}

void MirrorVeylaImage::LookLeft() {
    Look(leftVeyla, 1, leftPosition);
}

void MirrorVeylaImage::LookRight() {
    Look(rightVeyla, -1, rightPosition);
}

void MirrorVeylaImage::LookFront() {
    image->SetSprite(centerVeyla);
    // The old slide has to end first, or it would go on pulling the object away from the place set
    // below.
    Tweens::KillOn(GetObject());
    Object& object = GetObject();
    // Comes in from the side opposite to where it left: with a margin of 50 around 0, a look left
    // heads for -50, then jumps to 50 and slides to 0.
    object.SetLocalPosition({currentDirection == 1 ? rightPosition : leftPosition, object.LocalPosition().y});
    MoveXTo(object, originalX, SPEED).Eased(Ease::OUT_QUINT);
}

void MazePlateButton::OnEnable() {
    if (!image)
        image = GetObject().Get<Image>();
}

void MazePlateButton::OnPress() {
    image->SetSprite(pressedSprite);
}

void MazePlateButton::OnReleased() {
    image->SetSprite(releasedSprite);
}

void OrientationButton::OnClick() {
    if (ControllerPuzzle12::instance)
        ControllerPuzzle12::instance->ChangeOrientation(orientation);
}

void AdvanceButton::OnClick() {
    if (ControllerPuzzle12::instance)
        ControllerPuzzle12::instance->TryAdvance();
}

void GamepadMirrorsController::CheckGamepad() {
    const Handle<ControllerPuzzle12> puzzle = ControllerPuzzle12::instance;
    if (!puzzle || !InputController::instance || PuzzleController::IsInputBlocked())
        return;
    const InputController& input = *InputController::instance;
    switch (input.WasPressedDirection()) {
    case InputController::Direction::Left:
        puzzle->ChangeOrientation(-1);
        break;
    case InputController::Direction::Right:
        puzzle->ChangeOrientation(1);
        break;
    default:
        break;
    }
    if (input.WasPressedInput(ControlType::Action1))
        puzzle->TryAdvance();
}

void RedMarker::OnCreate() {
    sp = GetObject().Get<SpriteRenderer>();
}

void RedMarker::UpdateImage(int id) {
    // An id outside the list leaves the picture as it is.
    if (sp && id >= 0 && id < static_cast<int>(sprites.size()))
        sp->SetSprite(sprites.at(static_cast<std::size_t>(id)));
}

void RedMarker::FadeImage(int fadeValue) {
    if (sp)
        sp->SetColor(sp->GetColor().WithAlpha(static_cast<float>(fadeValue)));
}

void ControllerPuzzle12::Initialize() {
    Show(parts.warningText, false);
    Show(parts.hint, false);
    isMoving = false;
    // A new maze drops the state of the last run. Heading and laberinth have to be set before the
    // texts and UpdateImages read them.
    maze = MirrorMaze();
    maze.orientation.currentOrientation = Orientation::SOUTH;
    randomLaberinthType = Random::Range(0, MirrorMaze::LABERINTHS);
    ChooseLaberinth(randomLaberinthType);
    parts.orientationText->SetText(GetOrientationText());
    parts.situationText->SetText(GetSituationText());
    UpdateImages();
}

std::string ControllerPuzzle12::GetOrientationText() const {
    const std::string name = maze.orientation.GetOrientationName();
    return name.empty() ? name : Localize(fmt::format("Maze/[{}]", name));
}

void ControllerPuzzle12::UpdateImages() {
    const int facing = maze.orientation.currentOrientation;
    const int hint = MirrorMaze::ProximityHint(maze.FacingSide());
    // Hints count from 1 and pictures from 0: hint 1 takes picture 0, and a hint of 0 shows none.
    if (hint > 0)
        parts.hint->SetSprite(parts.hintImages.at(static_cast<std::size_t>(hint - 1)));
    Show(parts.hint, hint > 0);

    const Result ahead = GetResultFrom(facing);
    const Result behind = GetResultFrom(maze.orientation.GetBackOrientation());
    currentSteps = ahead.steps;
    Show(parts.advanceButton, ahead.steps != 0 || ahead.isSalida);

    parts.veylaReflexImage->SetSprite(parts.frontVeylaImages.GetSprite(ahead.steps));
    parts.mirrorGlassImage->SetSprite(parts.mirrorGlassImages.GetSprite(ahead.steps));
    // Shown again each time, since only two of the cases below hide them and an earlier call may
    // have done so.
    Show(parts.veylaReflexImage, true);
    Show(parts.mirrorGlassImage, true);

    // 2 steps ahead and 1 behind make 3, the length that counts when the entrance or exit lies
    // behind.
    const int both = ahead.steps + behind.steps;
    // The first case that fits wins, so an entrance in sight comes before an exit.
    if (behind.isEntrada) {
        parts.backgroundImage->SetSprite(parts.backgroundImages.GetSprite(both));
    } else if (ahead.isEntrada) {
        parts.backgroundImage->SetSprite(parts.backgroundImages.GetSprite(ahead.steps));
        Show(parts.veylaReflexImage, false);
        Show(parts.mirrorGlassImage, false);
    } else if (behind.isSalida) {
        parts.backgroundImage->SetSprite(parts.salidasImages.GetSprite(both));
    } else if (ahead.isSalida) {
        parts.backgroundImage->SetSprite(parts.salidasImages.GetSprite(ahead.steps));
        SetTerm(*parts.warningText, WIN_TERM);
        Show(parts.warningText, true);
        Show(parts.veylaReflexImage, false);
        Show(parts.mirrorGlassImage, false);
    } else {
        parts.backgroundImage->SetSprite(parts.backgroundInfinityImage);
    }

    RotateTo(parts.brujulaRectTransform, CompassAngle(facing), SPEED).Eased(Ease::OUT_QUAD);
}

void ControllerPuzzle12::Redraw(Callback<> then) {
    FadeTo(parts.fader, 1, SPEED).OnComplete({this, [this, then] {
                                                  // The pictures change only once the fader has
                                                  // reached 1, which covers the swap; the caller's
                                                  // callback waits for both fades.
                                                  if (parts.reflectionsHolder)
                                                      Tweens::KillOn(parts.reflectionsHolder);
                                                  UpdateImages();
                                                  FadeTo(parts.fader, 0, SPEED).OnComplete(then);
                                              }});
}

void ControllerPuzzle12::ChangeOrientation(int direction) {
    if (isMoving)
        return;
    // Held through both fades, so a second turn within twice SPEED is ignored.
    isMoving = true;
    const bool right = direction == 1;
    if (right) {
        parts.backVeylaImage->LookRight();
        // Still the distance of the old view, since UpdateImages renews it only after the first
        // fade.
        parts.veylaReflexImage->SetSprite(parts.veylaImagesGirado.GetRight(currentSteps + 1));
    } else {
        parts.backVeylaImage->LookLeft();
        parts.veylaReflexImage->SetSprite(parts.veylaImagesGirado.GetLeft(currentSteps + 1));
    }
    maze.orientation.ChangeOrientation(right ? 1 : -1);
    parts.orientationText->SetText(GetOrientationText());
    Redraw({this, [this] { isMoving = false; }});
}

void ControllerPuzzle12::TryAdvance() {
    const MirrorMaze::Step step = maze.TryAdvance();
    // Does not return: the win text is still set below.
    if (step == MirrorMaze::Step::EXIT)
        DoWin();
    if (step == MirrorMaze::Step::MOVED) {
        // Hidden before the redraw, which shows it again if the exit is now ahead.
        Show(parts.warningText, false);
        parts.situationText->SetText(GetSituationText());
        Redraw();
        return;
    }
    // A mirror says so, even after the exit was once in sight.
    SetTerm(*parts.warningText, step == MirrorMaze::Step::EXIT ? WIN_TERM : WARNING_TERM);
    Show(parts.warningText, true);
}

void ControllerPuzzle12::DoWin() {
    hasWon = true;
    PlaySoundFx(CORRECT_SOUND);
    SetDelayedPuzzleWin();
}

} // namespace veyla::puzzles
