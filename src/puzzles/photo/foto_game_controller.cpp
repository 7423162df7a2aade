/*
 * Keeps the state of the photo puzzle: which slices are loose, their colour pictures while they
 * show in sepia, and how many are placed. StartGame has to run first, since it sets the plate and
 * the count that the other steps loop over and compare with. Slices report through PieceSolved,
 * and the last one leads to the win and the delayed report.
 */
#include "puzzles/photo/foto_game_controller.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/photo/foto_solution_checker.h"
#include "puzzles/plates/position_pieces.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"

#include <fmt/core.h>

namespace veyla::puzzles {

void FotoGameController::StartGame(Handle<PositionPieces> plate) {
    currentPlate = plate;
    totalNumPieces = plate ? plate->PieceCount() : 0;
    RandomFotosRotation();
}

// Null without a plate, for a number out of range and for an empty slot; callers skip such a
// slice.
FotoSolutionChecker* FotoGameController::Checker(int id) const {
    if (!currentPlate || id < 0 || id >= currentPlate->PieceCount())
        return nullptr;
    const Handle<Object>& slice = currentPlate->Pieces().at(id);
    return slice ? slice->Get<FotoSolutionChecker>() : nullptr;
}

void FotoGameController::RandomFotosRotation() {
    constexpr float QUARTER = 90;
    fotosColor.resize(static_cast<std::size_t>(totalNumPieces));
    for (int id = 0; id < totalNumPieces; ++id) {
        FotoSolutionChecker* checker = Checker(id);
        if (!checker || checker->isBlocked)
            continue;
        // A draw of 3 gives 270 degrees, one left turn from upright; a draw of 0 leaves the slice
        // upright from the start.
        const float turn = QUARTER * static_cast<float>(Random::Range(0, 4));
        // The colour picture must be saved before the sepia one replaces it, as PieceSolved puts
        // it back from here.
        fotosColor.at(id) = checker->spriteChild->GetSprite();
        if (id < static_cast<int>(fotosSepia.size()))
            checker->spriteChild->SetSprite(fotosSepia.at(id));
        checker->ID = id;
        checker->SetTurn(turn);
    }
}

void FotoGameController::PieceSolved(int id) {
    if (id != BLOCKED_SLICE) {
        if (FotoSolutionChecker* checker = Checker(id)) {
            if (id < static_cast<int>(fotosColor.size()))
                checker->spriteChild->SetSprite(fotosColor.at(id));
            checker->Overlay()->SetActive(false);
        }
        PlayRotateSound();
    }
    // The fixed slice counts too, so each slice must report exactly once or the win comes at the
    // wrong moment.
    ++currentSolvedPieces;
    if (currentSolvedPieces == totalNumPieces)
        DoWin();
}

// Nothing stops the input after the win: the scene goes with the report.
void FotoGameController::DoWin() {
    // SelectFotoScript starts the replay on "yes", so this keeps it from running again after a
    // win.
    if (const Handle<story::FlowVariableStorage> variables = story::SessionVariables())
        variables->SetValue(story::Variables::BYPASS_PHOTO_PUZZLE, story::Value("no"));
    PlaySoundFx(WIN_SOUND);
    After(K_DELAY_AFTER_COMPLETE, &FotoGameController::DelayedOutOfPuzzle);
}

void FotoGameController::DoSemiCompletePuzzle() {
    float delay = 0;
    for (int id = 0; id < totalNumPieces; ++id) {
        FotoSolutionChecker* checker = Checker(id);
        if (!checker)
            continue;
        // This slice keeps its random turn and sepia picture, and takes no share of the stagger:
        // slice 9 leaves after 0.09 seconds and slice 11 after 0.10.
        if (id == SLICE_LEFT_TO_PLAYER) {
            checker->GetObject().SetLocalPosition(SLICE_LEFT_POSITION);
            checker->GetObject().SetDepth(0);
            continue;
        }
        checker->isBlocked = true;
        // The fixed slice has already been counted by MoveToSolution, so it flies without
        // reporting again.
        checker->MoveToSolutionAutomatic(delay, id != BLOCKED_SLICE);
        delay += SEMI_COMPLETE_STAGGER;
    }
}

void FotoGameController::PlayRotateSound() {
    PlaySoundFx(fmt::format("{}{}", ROTATE_SOUND, Random::Range(1, ROTATE_SOUNDS + 1)));
}

} // namespace veyla::puzzles
