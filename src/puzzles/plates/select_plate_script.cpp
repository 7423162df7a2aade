/*
 * Picks one of three saucers by the story's variable, shows it and starts the game with its
 * pieces. OnCreate looks up the camera first, because ChoosePlate moves it onto the chosen saucer.
 * It then turns the variable into a number and hands that saucer's PositionPieces to the game
 * controller.
 */
#include "puzzles/plates/select_plate_script.h"

#include "engine/render/camera.h"
#include "puzzles/plates/plate_rules.h"
#include "puzzles/plates/plates_dragger_script.h"
#include "puzzles/plates/plates_game_controller.h"
#include "puzzles/plates/position_pieces.h"
#include "scenes/story_facts.h"
#include "story/variables/flow_variable_storage.h"

namespace veyla::puzzles {

std::string SelectPlateScript::PlateVariable() {
    const Handle<story::FlowVariableStorage> variables = story::SessionVariables();
    if (!variables)
        return std::string(PLATE_WITHOUT_STORY);
    return variables->GetValue(scenes::CAT_NAME_VARIABLE).AsString();
}

void SelectPlateScript::OnCreate() {
    if (const Handle<Camera> camera = Camera::Main())
        cameraTransform = &camera->GetObject();
    const int plateNumber = PlateFor(PlateVariable()).number;
    const Handle<Object> plate = ChoosePlate(plateNumber);
    if (gameController && plate)
        gameController->StartGame(plate->Get<PositionPieces>(), plateNumber);
}

// A number that matches no saucer gives an empty handle: the saucers are all hidden, the camera
// stays where it is and OnCreate starts no game.
Handle<Object> SelectPlateScript::ChoosePlate(int plateNumber) {
    Handle<Object> chosen;
    for (int number = 0; number < static_cast<int>(plates.size()); ++number) {
        const Handle<Object>& plate = plates.at(number);
        if (!plate)
            continue;
        plate->SetActive(number == plateNumber);
        if (number == plateNumber)
            chosen = plate;
    }
    if (cameraTransform && chosen)
        cameraTransform->SetWorldPosition(chosen->WorldPosition());
    if (draggerScript)
        draggerScript->allowDrag = true;
    return chosen;
}

} // namespace veyla::puzzles
