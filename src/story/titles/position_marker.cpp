/*
 * Places a caret at a character's position in a text and lets it blink after a rest. Each
 * SetMarker cancels the running wait or fade and starts a new one, so a caret that moves more
 * often than every 0.25 seconds stays solid.
 */
#include "story/titles/position_marker.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"

#include <algorithm>

namespace veyla::story {
namespace {

constexpr float K_TIME_TO_BLINK = 0.25f;
constexpr float BLINK_FADE_SECONDS = 0.5f;
constexpr float TICK_VOLUME = 0.5f;

} // namespace

PositionMarker::PositionMarker(Handle<Image> myImage, Handle<Text> myText, Vec2 correctionPosition)
    : myImage(myImage), myText(myText), correctionPosition(correctionPosition) {}

void PositionMarker::SetMarker(int currentIndex) {
    StopBlinking();
    myImage->SetEnabled(true);
    GetObject().SetLocalPosition(myText->CharacterPosition(std::max(currentIndex, 0)) + correctionPosition);
    blinking = Start(Blink());
}

void PositionMarker::ShowMarker() {
    SetMarker(-1);
}

void PositionMarker::HideMarker() {
    StopBlinking();
    myImage->SetEnabled(false);
}

void PositionMarker::OnCreate() {
    HideMarker();
}

void PositionMarker::OnDisable() {
    if (myImage)
        HideMarker();
}

// Both are stopped because either the wait or the fade may be running. A fade can end at any
// alpha, so full opacity is restored.
void PositionMarker::StopBlinking() {
    blinking.Stop();
    blinkingTween.Kill();
    myImage->SetAlpha(1);
}

Routine PositionMarker::Blink() {
    co_await Seconds(K_TIME_TO_BLINK);
    const auto tickWhenVisible = [this] {
        // The test keeps the tick to the visible end of the fade.
        if (myImage->Alpha() > 0.5f)
            PlaySound("cursor", TICK_VOLUME);
    };
    blinkingTween = FadeTo(myImage, 0, BLINK_FADE_SECONDS).Yoyo().OnStep({this, tickWhenVisible});
}

} // namespace veyla::story
