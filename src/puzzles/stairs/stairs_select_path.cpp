#include "puzzles/stairs/stairs_select_path.h"

#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "puzzles/stairs/stairs_gameplay.h"

namespace veyla::puzzles::Puzzle5 {

namespace {

constexpr Color BLACK_CLEAR{0, 0, 0, 0};
constexpr Color BLACK_OPAQUE{0, 0, 0, 1};

} // namespace

StairsSelectPath::StairsSelectPath(Object& selectPathFrame, Object& endMessage, Image& blackImage)
    : selectPathFrame(selectPathFrame), endMessage(endMessage), blackImage(blackImage) {}

void StairsSelectPath::SelectPathPressed(int selectedPath) {
    if (pathSelected)
        return;
    pathSelected = true;
    currentPath = selectedPath;
    FadeOut();
}

void StairsSelectPath::FadeOut() {
    StartFade(FadeDirection::FADE_TO_BLACK, [this] { FadeIn(); });
}

void StairsSelectPath::FadeIn() {
    if (selectPathFrame)
        selectPathFrame->SetActive(false);
    StartFade(FadeDirection::FADE_TO_TRANSPARENT, [this] { StartGame(); });
}

void StairsSelectPath::StartGame() {
    if (StairsGameplay::instance)
        StairsGameplay::instance->StartGame();
}

void StairsSelectPath::StartFade(FadeDirection direction, std::function<void()> endFade) {
    const bool toBlack = direction == FadeDirection::FADE_TO_BLACK;
    fadeStartColor = toBlack ? BLACK_CLEAR : BLACK_OPAQUE;
    fadeEndColor = toBlack ? BLACK_OPAQUE : BLACK_CLEAR;
    fadeProgress = 0;
    isFading = true;
    endFadeCallback = std::move(endFade);
}

void StairsSelectPath::OnUpdate() {
    if (!isFading)
        return;
    if (blackImage)
        blackImage->SetColor(Lerp(fadeStartColor, fadeEndColor, std::min(fadeProgress, 1.0f)));
    if (fadeProgress < 1) {
        fadeProgress += Clock::Delta() / fadeDuration;
        return;
    }
    isFading = false;
    // The callback may start the next fade, which must not be taken for this one.
    if (const std::function<void()> callback = std::move(endFadeCallback))
        callback();
}

void StairsSelectPath::ShowEndMessage() {
    if (endMessage)
        endMessage->SetActive(true);
    After(K_DELAY_AFTER_COMPLETE, &StairsSelectPath::DelayedOutOfPuzzle);
}

} // namespace veyla::puzzles::Puzzle5
