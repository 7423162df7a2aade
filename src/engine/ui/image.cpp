/*
 * Draws an image's sprite, or a plain rectangle without one, into its object's rectangle, clipped
 * to the filled share. A state look set by a control is laid over the image's own sprite and
 * colour at drawing time, so neither is lost.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace veyla {
namespace {

Rect PartOf(Rect area, Edge from, float share) {
    const int axis = from == Edge::LEFT || from == Edge::RIGHT ? 0 : 1;
    const float length = area.Size()[axis] * share;
    // The edge that the share is counted from stays and the opposite one moves. A quarter of 0 to
    // 200 is 0 to 50 from the left and 150 to 200 from the right.
    if (from == Edge::LEFT || from == Edge::BOTTOM)
        area.max[axis] = area.min[axis] + length;
    else
        area.min[axis] = area.max[axis] - length;
    return area;
}

Rect FittedInto(const Rect& area, Vec2 shape) {
    const Vec2 scales = area.Size() / shape;
    // The smaller scale is the one at which both sides fit: a 50 by 50 shape in 200 by 100 has
    // scales 4 and 2, and becomes 100 by 100.
    return Rect::Around(area.Centre(), shape * std::min(scales.x, scales.y));
}

} // namespace

Image::Image(const ImageSettings& settings)
    : Graphic(settings.color), sprite(settings.sprite), type(settings.type), blocksPointer(settings.blocksPointer),
      fillAmount(settings.fillAmount), fillFrom(settings.fillFrom), pixelSize(settings.pixelSize) {}

void Image::SetNativeSize() {
    if (sprite)
        GetObject().SetSize(sprite.Size() * pixelSize);
}

void Image::SetStateLook(Sprite replacement, Color tint) {
    stateSprite = replacement;
    stateTint = tint;
}

void Image::Draw(DrawList& list, Color tint) const {
    if (fillAmount >= 1) {
        DrawWhole(list, tint);
        return;
    }
    // The picture is laid out for the full rectangle and then cut, so a changing fill uncovers the
    // sprite instead of squeezing it.
    list.PushClip(PartOf(GetObject().LocalRect(), fillFrom, fillAmount));
    DrawWhole(list, tint);
    list.PopClip();
}

void Image::DrawWhole(DrawList& list, Color tint) const {
    const Rect area = GetObject().LocalRect();
    const Paint paint{.color = tint * stateTint, .material = material ? &*material : nullptr};
    const Sprite shown = stateSprite ? stateSprite : sprite;
    if (!shown)
        list.AddFill(area, paint);
    else if (type == ImageType::SLICED)
        list.AddSliced(area, shown, paint, pixelSize);
    else if (type == ImageType::TILED)
        list.AddTiled(area, shown, paint, pixelSize);
    else
        list.AddSprite(type == ImageType::FITTED ? FittedInto(area, shown.Size()) : area, shown, paint);
}

Image& AddImage(Object& parent, std::string name, const Placement& placement, const ImageSettings& settings) {
    Image& image = parent.AddChild(std::move(name), placement).Add<Image>(settings);
    // Only where the anchors coincide does a zero size mean that none was given. Between anchors
    // that lie apart it means exactly the area they span, which must stay.
    if (placement.size == Vec2(0) && placement.anchor.min == placement.anchor.max)
        image.SetNativeSize();
    return image;
}

} // namespace veyla
