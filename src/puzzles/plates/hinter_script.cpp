/*
 * Fades a ghost picture in and out when no piece has been placed for long, and fits the desk and
 * wall to the screen. HinterScript polls the controller's count each frame, so the controller need
 * not know of it.
 */
#include "puzzles/plates/hinter_script.h"

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scaling/perfect_pixel.h"
#include "puzzles/plates/plates_game_controller.h"

namespace veyla::puzzles {
namespace {

int SolvedPieces() {
    return PlatesGameController::instance ? PlatesGameController::instance->currentSolvedPieces : 0;
}

} // namespace

void HinterScript::OnStart() {
    // The interval starts as already run out, so the first hint waits only on the time since a
    // piece was placed.
    timeSinceLastHint = INTERVAL_BETWEEN_HINTS;
    currentSolvedPieces = SolvedPieces();
}

void HinterScript::OnUpdate() {
    if (!PlatesGameController::instance || !PlatesGameController::instance->gameStarted)
        return;
    timeSinceLastSolved += Clock::Delta();
    if (SolvedPieces() > currentSolvedPieces)
        timeSinceLastSolved = 0;
    currentSolvedPieces = SolvedPieces();
    // From the fifth placed piece on no new hint starts, and the interval stands still.
    if (currentSolvedPieces >= SHOW_HINT_LESS_SOLVED_PIECES)
        return;
    timeSinceLastHint += Clock::Delta();
    if (timeSinceLastHint > INTERVAL_BETWEEN_HINTS && timeSinceLastSolved > SHOW_HINT_AFTER_SECONDS) {
        timeSinceLastHint = 0;
        // A hint lasts 0.5 + 2 + 0.5 = 3 seconds, so it is over long before the 20 second interval
        // ends.
        Restart(hinting, ShowHint());
    }
}

Routine HinterScript::ShowHint() {
    co_await FadeTo(hintRenderer, HINT_ALPHA, HINT_FADE_DURATION_SECONDS);
    co_await Seconds(HOLD_HINT_SECONDS);
    co_await FadeTo(hintRenderer, 0, HINT_FADE_DURATION_SECONDS);
}

void BackgroundPlatesDimensionAdjuster::OnStart() {
    const int scale = PerfectPixel::Scale();
    // Each axis stretches by itself: 1920 by 1080 at a scale of 6 is 320 by 180, which gives about
    // 1.40 and 1.18.
    GetObject().SetScale({static_cast<float>(Screen::Width() / scale) / BACKGROUND_WIDTH,
                          static_cast<float>(Screen::Height() / scale) / BACKGROUND_HEIGHT});
}

void PositionWallElementsHolder::OnStart() {
    Object& holder = GetObject();
    const float boardScale = puzzleSceneHolder ? puzzleSceneHolder->Scale().x : 1;
    // On a screen 1080 high with a board scale of 6, y becomes -(1080 / 6) * 0.5 = -90.
    holder.SetLocalPosition({holder.LocalPosition().x, -(static_cast<float>(Screen::Height()) / boardScale) * 0.5f});
}

} // namespace veyla::puzzles
