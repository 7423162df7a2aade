/*
 * Decides whether a slice is home and flies it there, either when the player lets it go or in the
 * replay. The place is stored in the parent's units and turned into world units for each test,
 * while the turn is read from the picture child. Both flights switch the collider off and report
 * to FotoGameController before the slice lands.
 */
#include "puzzles/photo/foto_solution_checker.h"

#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scaling/perfect_pixel.h"
#include "puzzles/photo/foto_game_controller.h"

#include <cmath>

namespace veyla::puzzles {

void FotoSolutionChecker::OnCreate() {
    myCollider = GetObject().Get<Collider>();
    mySpriteRenderer = GetObject().Get<SpriteRenderer>();
    // The children are found by position, so the picture has to be added before the overlay.
    childGO = &GetObject().Child(0);
    spriteChild = childGO->Get<SpriteRenderer>();
    overlayGO = &GetObject().Child(1);
    overlayChild = overlayGO->Get<SpriteRenderer>();
    // A press on the slice is the slice's, and does not reach the background, which would start a pan.
    myCollider->pressed.Connect(this, [] {});
}

void FotoSolutionChecker::OnStart() {
    currentDistanceThreshold = K_BASE_DISTANCE_THRESHOLD * static_cast<float>(PerfectPixel::Scale());
}

// Has to be called while the slice still lies in its place, before it is scattered.
void FotoSolutionChecker::StoreSolutionPosition() {
    solutionPosition = GetObject().LocalPosition();
}

Vec2 FotoSolutionChecker::SolutionPosition() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->ToWorld().Point(solutionPosition) : solutionPosition;
}

float FotoSolutionChecker::Turn() const {
    constexpr float WHOLE = 360;
    // The remainder keeps its sign, so -90 stays -90 here and becomes 270 below, while 450 becomes
    // 90.
    const float turn = std::fmod(childGO->Rotation(), WHOLE);
    return turn < 0 ? turn + WHOLE : turn;
}

// The slice's own object is not turned, so its seam and collider keep their orientation.
void FotoSolutionChecker::SetTurn(float degrees) {
    childGO->SetRotation(degrees);
    overlayGO->SetRotation(degrees);
}

bool FotoSolutionChecker::CheckSolution() {
    // Both points are in world units, as is the threshold: at a pixel scale of 4 the slice must
    // lie less than 20 from its place.
    const bool isHome = glm::distance(GetObject().WorldPosition(), SolutionPosition()) < currentDistanceThreshold &&
                        Turn() < UPRIGHT_TOLERANCE;
    if (isHome)
        MoveToSolution();
    return isHome;
}

void FotoSolutionChecker::MoveToSolution() {
    isPlaced = true;
    myCollider->SetEnabled(false);
    // The time follows the distance: 15 units take 0.15 seconds.
    const float seconds = glm::distance(GetObject().WorldPosition(), SolutionPosition()) / K_SPEED;
    moveTween =
        MoveTo(&GetObject(), solutionPosition, seconds).OnComplete({this, &FotoSolutionChecker::ShowSolvedSprite});
    if (FotoGameController* controller = FotoGameController::instance.Get()) {
        // The first slice placed gets -101 and the next -102, all under the seams, which drop to
        // -50 on landing.
        spriteChild->sortingOrder = controller->NextSolvedOrder();
        controller->PieceSolved(ID);
    }
}

void FotoSolutionChecker::MoveToSolutionAutomatic(float delay, bool doCallback) {
    isPlaced = true;
    myCollider->SetEnabled(false);
    mySpriteRenderer->sortingOrder = SOLVED_ORDER;
    // The fixed slice may still be on its way: this flight takes over.
    moveTween.Kill();
    moveTween = MoveTo(&GetObject(), solutionPosition, AUTOMATIC_SECONDS)
                    .Eased(Ease::OUT_CUBIC)
                    .Delayed(delay)
                    .OnComplete({this, &FotoSolutionChecker::ShowSolvedSprite});
    // Same delay and length as the flight, so the slice comes upright just as it lands.
    RotateTo(childGO, 0, AUTOMATIC_SECONDS).Delayed(delay);
    RotateTo(overlayGO, 0, AUTOMATIC_SECONDS).Delayed(delay);
    if (doCallback && FotoGameController::instance)
        FotoGameController::instance->PieceSolved(ID);
}

void FotoSolutionChecker::ShowSolvedSprite() {
    mySpriteRenderer->sortingOrder = SOLVED_ORDER;
}

} // namespace veyla::puzzles
