#pragma once

#include "puzzles/common/puzzle_controller.h"
#include "puzzles/furnace/furnace_code.h"

namespace veyla::puzzles {

class CarbonController;
class CompuertaFurnaceController;
class FurnaceMovements;
class OutputFurnaceController;
class PuzzleFurnaceMotor;

struct FurnaceParts {
    Handle<CompuertaFurnaceController> compuertaFurnaceController;
    Handle<OutputFurnaceController> outputController;
    /// The body that shakes, at rest at its parent's origin.
    Handle<Object> furnaceHolder;
    Handle<FurnaceMovements> furnaceMovements;
    Handle<PuzzleFurnaceMotor> furnaceMotor;
    Handle<CarbonController> carbonController;
};

/// The furnace opens to a hidden code of five symbols. Each pull of the crank tries the entry and the furnace answers
/// with marks; after five wrong entries it draws a new code.
class PuzzleFurnaceController : public Singleton<PuzzleFurnaceController, PuzzleController> {
public:
    static constexpr int PUZZLE_ID = 14;
    static constexpr float CLOSE_FX_DELAY = 1;
    static constexpr float LOOSE_DELAY = 2;
    static constexpr float WIN_CLOSE_FX_DELAY = 0.75f;
    static constexpr float COALS_DELAY = 1.1f;
    static constexpr float REPORT_DELAY = 7;
    static constexpr float SHAKE_AMPLITUDE = 5;

    explicit PuzzleFurnaceController(const FurnaceParts& parts) : Singleton(PUZZLE_ID), parts(parts) {}

    /// Wrong entries allowed for each code.
    int maxUserMovements = 5;

    /// Tries the entry. False, and nothing happens, while a slot is empty.
    bool OnCheckPressed();
    /// After the fifth wrong entry: a new code, and everything cleared.
    void DoLoose();
    void PlayCloseFX() { PlaySoundFx("furnace_close", 1); }
    static FurnaceCombination GetInputArray();
    /// Empties the slots.
    static void ClearGame();

    const FurnaceCode& Code() const { return code; }
    int UserMovements() const { return userMovements; }

private:
    void SetUp() override;
    /// Only the report.
    void DoWin() override { Report(); }
    void Ignite();
    Routine DoShake(float initialWaitingTime, float accelerationTime, float decelerationTime);
    /// The body at a random point within the amplitude.
    void Jolt(float amplitude) const;

    FurnaceParts parts;
    FurnaceCode code;
    int userMovements = 0;
};

} // namespace veyla::puzzles
