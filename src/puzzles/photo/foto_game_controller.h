#pragma once

#include "engine/render/sprite.h"
#include "puzzles/common/puzzle_controller.h"

#include <string_view>
#include <vector>

namespace veyla::puzzles {

class PositionPieces;
class FotoSolutionChecker;

/// The photograph cut in slices: each loose slice shows in sepia and turned, and is won back to colour when it is
/// put upright in its place. Won when every slice is placed, and told two seconds later.
class FotoGameController : public Singleton<FotoGameController, PuzzleController> {
public:
    static constexpr int PUZZLE_ID = 15;
    static constexpr float K_DELAY_AFTER_COMPLETE = 2;
    /// The slice that lies in its place, in colour, from the start.
    static constexpr int BLOCKED_SLICE = 4;
    /// The slice that a replay after a chapter restart leaves to the player, and where it waits, in the photo's units.
    static constexpr int SLICE_LEFT_TO_PLAYER = 10;
    static constexpr Vec2 SLICE_LEFT_POSITION{-103, -46};
    /// Between the slices that fly home in the replay.
    static constexpr float SEMI_COMPLETE_STAGGER = 0.01f;
    static constexpr int ROTATE_SOUNDS = 2;
    static constexpr const char* ROTATE_SOUND = "foto_rotate_";

    /// The sepia pictures of the slices, by number.
    explicit FotoGameController(std::vector<Sprite> fotosSepia)
        : Singleton(PUZZLE_ID), fotosSepia(std::move(fotosSepia)) {}

    void StartGame(Handle<PositionPieces> plate);
    /// Turns each loose slice by a quarter at random and shows it in sepia.
    void RandomFotosRotation();
    void PieceSolved(int id);
    void DoWin() override;
    void DelayedOutOfPuzzle() { Report(); }
    /// All slices but one fly home; that one waits beside the photo.
    void DoSemiCompletePuzzle();
    void InformInteraction() { CheckInteraction(); }
    /// One of the turning sounds, at random: a slice turned, or placed.
    static void PlayRotateSound();
    /// The sorting order of the next slice to be placed, one lower each time.
    int NextSolvedOrder() { return --sortingLayerAlpha; }

    Handle<PositionPieces> GetCurrentPlate() const { return currentPlate; }
    FotoSolutionChecker* Checker(int id) const;

    std::vector<Sprite> fotosSepia;
    std::vector<Sprite> fotosColor;
    int currentSolvedPieces = 0;
    int totalNumPieces = 0;
    int sortingLayerAlpha = -100;

private:
    Handle<PositionPieces> currentPlate;
};

} // namespace veyla::puzzles
