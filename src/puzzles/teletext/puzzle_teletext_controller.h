#pragma once

#include "puzzles/common/puzzle_controller.h"
#include "puzzles/teletext/teletext_events.h"

#include <array>
#include <vector>

namespace veyla::puzzles {

/// The parlour's television: four riddles on four pages, each answered with a colour button of the remote. Each one
/// solved opens the page of the next; a wrong answer locks them all again.
class PuzzleTeletextController : public Singleton<PuzzleTeletextController, PuzzleController> {
public:
    static constexpr int PUZZLE_ID = 11;
    static constexpr int MAX_RIDDLES = 4;
    /// Shown after every right answer.
    static constexpr int CORRECT_PAGE = 444;
    /// The hourglass, open once every riddle is solved.
    static constexpr int WIN_PAGE = 1;
    static constexpr std::array<int, 3> RIDDLE_PAGES{214, 353, 727};
    static constexpr std::array<int, 1> RANDOM_ERROR_PAGES{999};
    static constexpr float HOURGLASS_DELAY = 3;
    static constexpr float WIN_DELAY = 3;

    /// `numbersTVMando` are the remote's buttons, the first of which the gamepad selects first.
    PuzzleTeletextController(std::vector<Handle<Object>> numbersTVMando, Handle<Object> noiseShine)
        : Singleton(PUZZLE_ID), numbersTVMando(std::move(numbersTVMando)), noiseShine(noiseShine) {}

    void Initialize();
    /// From 1 to 4.
    void DoCompleteRiddle(int riddleNumber);
    void DoFailRiddle();
    void SetHourglassAnimation();
    void DoWin() override;
    const std::vector<Handle<Object>>& GetNumbersTVMando() const { return numbersTVMando; }
    /// Reports the win at once.
    void fadeInEndPuzzleCompleted() { Report(); } // NOLINT(readability-identifier-naming)

    bool IsWin() const { return isWin; }
    int TotalRiddlesCompleted() const { return totalRiddlesCompleted; }
    bool IsRiddleCompleted(int riddleNumber) const { return riddlesCompleted.at(riddleNumber - 1); }

private:
    void SetUp() override;
    void OnHourglassAnimationEnded(const HourglassAnimationEnded&);
    void OnWinContentAnimationsEnded(const WinContentAnimationsEnded&) { DoWin(); }

    std::vector<Handle<Object>> numbersTVMando;
    std::array<bool, MAX_RIDDLES> riddlesCompleted{};
    int totalRiddlesCompleted = 0;
    int maxRiddles = MAX_RIDDLES;
    bool isWin = false;
    Handle<Object> noiseShine;
};

} // namespace veyla::puzzles
