/*
 * Draws trees of UI objects and maps points between objects and the screen. A canvas walks down
 * from its object, multiplying group alphas and clipping at masks, and stops at nested canvases,
 * which have a Draw of their own. Space and scale factor are read from the outermost canvas, which
 * also covers the screen unless it lies in the world.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"

namespace veyla {
namespace {

void DrawTree(DrawList& list, const Object& object, float outerAlpha) {
    const CanvasGroup* group = object.Get<CanvasGroup>();
    const float alpha = group && group->IsEnabled() ? outerAlpha * group->Alpha() : outerAlpha;
    // Leaves before the clip is pushed, so pushes and pops stay paired.
    if (alpha <= 0)
        return;
    // Must come first, as the clip and the graphic are given in the object's own coordinates.
    list.SetTransform(object.ToWorld());
    const Mask* mask = object.Get<Mask>();
    const bool clips = mask && mask->IsEnabled();
    if (clips)
        list.PushClip(object.LocalRect());
    // Drawn before the children, which lie on top and set transforms of their own.
    if (const Graphic* graphic = object.Get<Graphic>(); graphic && graphic->IsEnabled())
        graphic->Draw(list, graphic->GetColor().WithAlpha(Clamp01(graphic->Alpha()) * alpha));
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        if (child.IsActive() && !child.Get<Canvas>())
            DrawTree(list, child, alpha);
    }
    if (clips)
        list.PopClip();
}

} // namespace

Canvas::Canvas(const CanvasSettings& settings)
    : Drawable(settings.sortingLayer, settings.sortingOrder), space(settings.space), scaleFactor(settings.scaleFactor) {
    Ui::Current().canvases.Add(*this);
}

DrawSpace Canvas::Space() const {
    return Outermost().space;
}

void Canvas::SetSpace(DrawSpace newSpace) {
    space = newSpace;
    CoverScreen();
}

float Canvas::ScaleFactor() const {
    return Outermost().scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    constexpr float SMALLEST_FACTOR = 0.01f;
    // Kept above zero because CoverScreen divides by it.
    scaleFactor = std::max(factor, SMALLEST_FACTOR);
    CoverScreen();
}

void Canvas::Draw(DrawList& list) {
    // DrawTree applies the group on the canvas's own object, so the effect is taken from the
    // parent; otherwise that group would count twice.
    DrawTree(list, GetObject(), CanvasGroup::EffectOn(*GetObject().Parent()).alpha);
}

void Canvas::OnCreate() {
    CoverScreen();
}

const Canvas& Canvas::Outermost() const {
    const Object* parent = GetObject().Parent();
    const Canvas* outer = parent ? parent->GetAbove<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

void Canvas::CoverScreen() {
    if (space == DrawSpace::WORLD || &Outermost() != this)
        return;
    Object& object = GetObject();
    // Undoes the parent's transform. The size is divided by the factor and the scale multiplied by
    // it: a screen 1920 wide at factor 2 becomes 960 units, each 2 wide.
    const Affine worldToParent = object.Parent()->ToLocal();
    object.Place({.position = worldToParent.origin,
                  .size = Screen::Size() / scaleFactor,
                  .scale = worldToParent.Direction(Vec2(scaleFactor)),
                  .depth = object.Depth()});
}

Canvas& AddCanvas(Object& parent, std::string name, const CanvasSettings& settings) {
    Canvas& canvas = parent.AddChild(std::move(name)).Add<Canvas>(settings);
    // The constructor stores the factor as given; this applies the lower bound and covers the
    // screen again.
    canvas.SetScaleFactor(settings.scaleFactor);
    return canvas;
}

Affine LocalToScreen(const Object& object) {
    const Canvas* canvas = object.GetAbove<Canvas>();
    // An object under no canvas counts as part of the world.
    const bool isFixed = canvas && canvas->Space() != DrawSpace::WORLD;
    return (isFixed ? Camera::FixedView() : Camera::View()) * object.ToWorld();
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
    return LocalToScreen(object).Inverse().Point(screenPoint);
}

Rect ScreenRect(const Object& object) {
    return LocalToScreen(object).Bounds(object.LocalRect());
}

bool ContainsScreenPoint(const Object& object, Vec2 screenPoint) {
    // The empty test comes first, since an object scaled to nothing has no inverse transform.
    // Testing in local coordinates follows a turned object's true shape, not its bounds.
    return !object.WorldRect().IsEmpty() && object.LocalRect().Contains(ScreenToLocal(object, screenPoint));
}

} // namespace veyla
