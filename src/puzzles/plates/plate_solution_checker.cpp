#include "puzzles/plates/plate_solution_checker.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scaling/perfect_pixel.h"

namespace veyla::puzzles {

void PlateSolutionChecker::OnCreate() {
    myCollider = GetObject().Get<Collider>();
    // The piece is what a press on it reaches, and not the board below, which would start to pan.
    myCollider->pressed.Connect(this, [] {});
}

void PlateSolutionChecker::OnStart() {
    currentDistanceThreshold = K_BASE_DISTANCE_THRESHOLD * static_cast<float>(PerfectPixel::Scale());
}

Vec2 PlateSolutionChecker::SolutionPosition() const {
    return solutionTransform->WorldPosition();
}

bool PlateSolutionChecker::CheckSolution() const {
    return glm::distance(GetObject().WorldPosition(), SolutionPosition()) < currentDistanceThreshold;
}

void PlateSolutionChecker::MoveToSolution() {
    isSolved = true;
    myCollider->SetEnabled(false);
    const float seconds = glm::distance(GetObject().WorldPosition(), SolutionPosition()) / K_SPEED;
    // Towards the place on the board, which a zoom during the glide moves.
    const Vec2 place = GetObject().Parent()->ToLocal().Point(SolutionPosition());
    MoveTo(&GetObject(), place, seconds).OnComplete({this, &PlateSolutionChecker::ShowSolvedSprite});
}

void PlateSolutionChecker::ShowSolvedSprite() {
    mySpriteRenderer->SetSprite(solvedSprite);
    mySpriteRenderer->sortingOrder = SOLVED_ORDER;
}

} // namespace veyla::puzzles
