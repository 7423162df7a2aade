#pragma once

#include "engine/core/component.h"

#include <array>
#include <string>

namespace veyla::puzzles {

class PlatesDraggerScript;
class PlatesGameController;

/// Lays out the saucer that the story chose, and hides the other two.
class SelectPlateScript : public Component {
public:
    /// One a saucer, each with its PositionPieces, in the order of their numbers.
    SelectPlateScript(std::array<Handle<Object>, 3> plates, Handle<PlatesDraggerScript> draggerScript,
                      Handle<PlatesGameController> gameController)
        : plates(plates), draggerScript(draggerScript), gameController(gameController) {}

    /// The story's "$plate", or the cat of a scene that plays without a story.
    static std::string PlateVariable();

    Handle<Object> ChoosePlate(int plateNumber);

private:
    void OnCreate() override;

    std::array<Handle<Object>, 3> plates;
    Handle<PlatesDraggerScript> draggerScript;
    Handle<PlatesGameController> gameController;
    Handle<Object> cameraTransform;
};

} // namespace veyla::puzzles
