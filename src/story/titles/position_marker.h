#pragma once

#include "engine/core/component.h"

namespace veyla {
class Image;
class Text;
} // namespace veyla

namespace veyla::story {

/// The caret of a SentenceWriter, an Image on a child of the text's object. It rests while letters appear, and blinks
/// with a tick once they stop.
class PositionMarker : public Component {
public:
    /// The caret's pivot goes to the top of the line, plus `correctionPosition`.
    PositionMarker(Handle<Image> myImage, Handle<Text> myText, Vec2 correctionPosition = {0, 0});

    /// Shows the caret after that many characters (-1 is the start too), and restarts its rest.
    void SetMarker(int currentIndex);
    /// Shows it at the start of the text.
    void ShowMarker();
    /// It stays hidden and silent until it is set or shown again.
    void HideMarker();

private:
    void OnCreate() override;
    void OnDisable() override;
    void StopBlinking();
    Routine Blink();

    Handle<Image> myImage;
    Handle<Text> myText;
    Vec2 correctionPosition;
    RoutineHandle blinking;
    Tween blinkingTween;
};

} // namespace veyla::story
