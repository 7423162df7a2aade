/*
 * Turns presses on one place for a foot into input for the current StairsGameplay, which in return
 * shows, marks and hides the place. The area and the result are two separate sprites: the mark
 * tints the first at once, while the second changes only when UpdateImageByObstacle is called.
 */
#include "puzzles/stairs/interactive_area_script.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/stairs/stairs_gameplay.h"

namespace veyla::puzzles::Puzzle5 {

InteractiveAreaScript::InteractiveAreaScript(LegPosition legPosition, SpriteRenderer& areaSprite,
                                             SpriteRenderer& resultSprite, Collider& collider)
    : legPosition(legPosition), areaSprite(areaSprite), resultSprite(resultSprite), collider(collider) {}

void InteractiveAreaScript::OnCreate() {
    // ResetArea puts this colour back, so it has to be read before MarkAsObstacle tints the
    // sprite.
    activeColor = areaSprite->GetColor();
    resultSprite->SetSprite({});
    collider->pressed.Connect(this, &InteractiveAreaScript::OnPressed);
}

void InteractiveAreaScript::OnPressed() {
    if (IsEnabled() && StairsGameplay::instance)
        StairsGameplay::instance->InputPressed(legPosition, isObstacle);
}

void InteractiveAreaScript::MarkAsObstacle() {
    areaSprite->SetColor(OBSTACLE_COLOR);
    isObstacle = true;
}

void InteractiveAreaScript::ResetArea() {
    areaSprite->SetColor(activeColor);
    resultSprite->SetSprite({});
    isObstacle = false;
}

void InteractiveAreaScript::Show() {
    if (Object* parent = GetObject().Parent())
        parent->SetActive(true);
}

void InteractiveAreaScript::Hide() {
    // The mark goes at once, but the tint stays until ResetArea runs as the place is enabled
    // again.
    isObstacle = false;
    if (Object* parent = GetObject().Parent())
        parent->SetActive(false);
}

void InteractiveAreaScript::UpdateImageByObstacle() {
    if (StairsGameplay::instance)
        resultSprite->SetSprite(isObstacle ? StairsGameplay::instance->failSprite
                                           : StairsGameplay::instance->niceSprite);
}

} // namespace veyla::puzzles::Puzzle5
