#pragma once

#include "engine/core/service.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointer_dispatcher.h"

#include <string>
#include <vector>

namespace veyla {

class Canvas;
class Text;
class TextField;

struct VisibleText {
    Handle<Text> text;
    /// See `Text::ShownText`.
    std::string shown;
    /// The part of its lines that can be seen, in pixels from the bottom left.
    Rect screenRect;
};

/// All canvases together: what is where on the screen, and who gets the pointer and the keys.
class Ui : public Service<Ui> {
public:
    /// The topmost object that stops the pointer at a screen point, if any.
    static Handle<Object> ObjectAt(Vec2 screenPoint);
    /// The target that a press there would go to, if any.
    static Handle<PointerTarget> TargetAt(Vec2 screenPoint);
    /// Back to front, the texts that are running, not blank, not faded out, on the screen, not masked away and not
    /// wholly behind opaque images. Sprites outside canvases hide nothing here.
    static std::vector<VisibleText> VisibleTexts();
    static Handle<TextField> FocusedField() { return Current().focused; }

    /// Delivers this frame's pointer events and typing.
    void DispatchInput();

private:
    friend class Canvas;
    friend class TextField;

    static std::vector<Canvas*> RunningCanvasesBackToFront();

    Roster<Canvas> canvases;
    Handle<TextField> focused;
    PointerDispatcher pointer;
};

} // namespace veyla
