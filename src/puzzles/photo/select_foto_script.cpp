/*
 * Starts the photo puzzle and, when the story asks for it, the replay that leaves one slice to the
 * player.
 */
#include "puzzles/photo/select_foto_script.h"

#include "puzzles/photo/foto_dragger_script.h"
#include "puzzles/photo/foto_game_controller.h"
#include "puzzles/plates/position_pieces.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"

namespace veyla::puzzles {

void SelectFotoScript::OnCreate() {
    // Both are looked up on this same object, so they must be added to it before this component.
    gameController = GetObject().Get<FotoGameController>();
    draggerScript = GetObject().Get<FotoDraggerScript>();
    if (draggerScript)
        draggerScript->allowDrag = true;
    if (gameController && plate1)
        gameController->StartGame(plate1->Get<PositionPieces>());
}

void SelectFotoScript::OnStart() {
    const Handle<story::FlowVariableStorage> variables = story::SessionVariables();
    // Only the exact text "yes" starts the replay. StartGame has run by then, in OnCreate; without
    // its slice count the replay would move nothing.
    if (variables && variables->GetValue(story::Variables::BYPASS_PHOTO_PUZZLE).AsString() == "yes")
        After(SEMI_COMPLETE_DELAY, &SelectFotoScript::DoSemiCompletePuzzle);
}

void SelectFotoScript::DoSemiCompletePuzzle() {
    if (gameController)
        gameController->DoSemiCompletePuzzle();
}

} // namespace veyla::puzzles
