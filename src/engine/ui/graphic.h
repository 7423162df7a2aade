#pragma once

#include "engine/core/component.h"

namespace veyla {

class DrawList;

/// Something that a canvas shows in its object's rectangle while it is enabled. An object has at most one.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The list has the object's transform; `tint` is the colour, faded by the groups above.
    virtual void Draw(DrawList& list, Color tint) const = 0;

protected:
    explicit Graphic(Color color) : color(color) {}

private:
    Color color;
};

Tween FadeTo(Handle<Graphic> graphic, float alpha, float seconds);
Tween ColorTo(Handle<Graphic> graphic, Color color, float seconds);

} // namespace veyla
