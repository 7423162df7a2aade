/*
 * Keeps the score of the four riddles and turns it into page locks and jumps. A right answer opens
 * the next riddle's page, a wrong one clears the score and locks the later riddles again, and the
 * fourth right one starts a timer to the hourglass page. From there the win page's events drive
 * it: the first lights the shine and the second wins the puzzle.
 */
#include "puzzles/teletext/puzzle_teletext_controller.h"

#include "engine/core/random.h"
#include "puzzles/teletext/teletext_pages.h"

namespace veyla::puzzles {

void PuzzleTeletextController::SetUp() {
    Initialize();
    Listen(&PuzzleTeletextController::OnHourglassAnimationEnded);
    Listen(&PuzzleTeletextController::OnWinContentAnimationsEnded);
}

void PuzzleTeletextController::Initialize() {
    isWin = false;
    riddlesCompleted = {};
    totalRiddlesCompleted = 0;
    maxRiddles = MAX_RIDDLES;
    if (noiseShine)
        noiseShine->SetActive(false);
}

// Once the last riddle is answered the puzzle is won, and nothing pressed on its way to the hourglass undoes that.
void PuzzleTeletextController::DoCompleteRiddle(int riddleNumber) {
    if (isWin)
        return;
    PlaySoundFx("puzzle_tv_correct");
    bool& completed = riddlesCompleted.at(riddleNumber - 1);
    if (!completed) {
        ++totalRiddlesCompleted;
        completed = true;
        // The first riddle's page starts open and isn't in RIDDLE_PAGES, so after the first answer
        // the count of 1 opens index 0, page 214. The fourth riddle has nothing to open.
        if (riddleNumber < MAX_RIDDLES)
            TeletextContent::instance->UnlockPage(RIDDLE_PAGES.at(totalRiddlesCompleted - 1));
    }
    if (totalRiddlesCompleted == maxRiddles) {
        isWin = true;
        // The page for a right answer lands after half a second and the hourglass after three and
        // a half, since each jump adds its own delay.
        After(HOURGLASS_DELAY, &PuzzleTeletextController::SetHourglassAnimation);
    }
    TeletextNavigation::instance->GotoPageDirectly(CORRECT_PAGE);
}

void PuzzleTeletextController::DoFailRiddle() {
    if (isWin)
        return;
    for (const int page : RIDDLE_PAGES)
        TeletextContent::instance->LockPage(page);
    totalRiddlesCompleted = 0;
    riddlesCompleted = {};
    const int errorPage = Random::Pick(RANDOM_ERROR_PAGES);
    TeletextContent::instance->UnlockPage(errorPage);
    TeletextNavigation::instance->GotoPageDirectly(errorPage);
    PlaySoundFx("puzzle_tv_fail");
}

void PuzzleTeletextController::SetHourglassAnimation() {
    // NavigateToPage refuses a locked page, so the unlock must come before the jump.
    TeletextContent::instance->UnlockPage(WIN_PAGE);
    TeletextNavigation::instance->GotoPageDirectly(WIN_PAGE);
}

void PuzzleTeletextController::OnHourglassAnimationEnded(const HourglassAnimationEnded&) {
    if (noiseShine)
        noiseShine->SetActive(true);
}

void PuzzleTeletextController::DoWin() {
    PlaySoundFx(WIN_SOUND);
    SetDelayedPuzzleWin(WIN_DELAY);
}

} // namespace veyla::puzzles
