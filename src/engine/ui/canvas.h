#pragma once

#include "engine/render/drawable.h"

#include <string>

namespace veyla {

struct CanvasSettings {
    /// OVERLAY lies above everything; SCREEN is seen through the camera's effects; WORLD moves with the scene.
    DrawSpace space = DrawSpace::OVERLAY;
    SortingLayer sortingLayer = SortingLayer::USER_INTERFACE;
    int sortingOrder = 0;
    /// Screen pixels per canvas unit. A world canvas has only its object's scale.
    float scaleFactor = 1;
};

/// Draws the graphics on and below its object, parents first and in the order of siblings, and offers them to the
/// pointer. Unless it is in the world, it makes its object cover the screen.
///
/// A canvas inside another keeps its own rectangle and takes the outer one's space and scale. It is sorted by itself,
/// and the masks above it do not clip it.
class Canvas : public Drawable {
public:
    explicit Canvas(const CanvasSettings& settings = {});

    DrawSpace Space() const override;
    void SetSpace(DrawSpace newSpace);
    float ScaleFactor() const;
    /// The object has its new size and scale when this returns.
    void SetScaleFactor(float factor);

    void Draw(DrawList& list) override;

private:
    void OnCreate() override;
    const Canvas& Outermost() const;
    void CoverScreen();

    DrawSpace space;
    float scaleFactor;
};

/// A new object with a canvas, which has its size at once.
Canvas& AddCanvas(Object& parent, std::string name, const CanvasSettings& settings = {});

/// From an object's own units to screen pixels from the bottom left, through its canvas or else the camera.
Affine LocalToScreen(const Object& object);
Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);
Rect ScreenRect(const Object& object);
bool ContainsScreenPoint(const Object& object, Vec2 screenPoint);

} // namespace veyla
