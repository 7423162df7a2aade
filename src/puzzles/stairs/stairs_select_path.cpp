/*
 * Leads from the chosen path to the climb through a chain of callbacks: fade to black, hide the
 * path screen, fade back in, start the game.
 */
#include "puzzles/stairs/stairs_select_path.h"

#include "engine/ui/image.h"
#include "framework/constants.h"
#include "puzzles/stairs/stairs_gameplay.h"

namespace veyla::puzzles::Puzzle5 {

StairsSelectPath::StairsSelectPath(Object& selectPathFrame, Object& endMessage, Image& blackImage)
    : Singleton(&blackImage, Constants::K_FADE_DURATION, false), selectPathFrame(selectPathFrame),
      endMessage(endMessage), blackImage(blackImage) {}

void StairsSelectPath::SelectPathPressed(int selectedPath) {
    // Only the first press counts; a second one during the fades would start the chain again.
    if (pathSelected)
        return;
    pathSelected = true;
    currentPath = selectedPath;
    FadeOut();
}

void StairsSelectPath::FadeOut() {
    StartFade(FadeDirection::FADE_TO_BLACK, {this, &StairsSelectPath::FadeIn});
}

void StairsSelectPath::FadeIn() {
    // Done between the two fades, while the screen is black, so that the change is not seen.
    if (selectPathFrame)
        selectPathFrame->SetActive(false);
    StartFade(FadeDirection::FADE_TO_TRANSPARENT, {this, &StairsSelectPath::StartGame});
}

void StairsSelectPath::StartGame() {
    if (StairsGameplay::instance)
        StairsGameplay::instance->StartGame();
}

void StairsSelectPath::ShowEndMessage() {
    if (endMessage)
        endMessage->SetActive(true);
    After(K_DELAY_AFTER_COMPLETE, &StairsSelectPath::DelayedOutOfPuzzle);
}

} // namespace veyla::puzzles::Puzzle5
