/*
 * Finds what lies at a point of the screen and which texts can be read there, and passes on each
 * frame's typing and pointer events. Both searches start from the running canvases, sorted back to
 * front. The hit search goes through them, and through the children of each object, in reverse and
 * stops at the first hit. The text search goes forwards, as things are drawn, so that later images
 * can cover the texts already found.
 */
#include "engine/ui/ui.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_field.h"

#include <tuple>

namespace veyla {
namespace {

/// Text that is fainter than this cannot be read.
constexpr float FAINTEST_VISIBLE_ALPHA = 0.02f;

// An image decides alone: if it is stopped or lets the pointer through, a running target on the
// same object does not count.
bool StopsPointer(const Object& object) {
    if (object.GetLayer() == Layer::IGNORE_RAYCAST)
        return false;
    if (const Image* image = object.Get<Image>())
        return image->IsRunning() && image->BlocksPointer();
    const PointerTarget* target = object.Get<PointerTarget>();
    return target && target->IsRunning();
}

/// The cheap test comes first, since this runs for every object in every frame.
bool IsHit(const Object& object, const Canvas& canvas, Vec2 worldPoint, Vec2 screenPoint) {
    // An object under a nested canvas is passed over here and left to that canvas's own turn, so
    // that its sorting counts.
    return object.WorldRect().Contains(worldPoint) && StopsPointer(object) && object.GetAbove<Canvas>() == &canvas &&
           ContainsScreenPoint(object, screenPoint) && CanvasGroup::EffectOn(object).blocksPointer &&
           Mask::WindowOf(object).Contains(screenPoint);
}

// Later children are drawn over earlier ones and over their parent, so the last child is tried
// first and the object itself last. A child may be hit outside its parent's rectangle, but an
// inactive object rules out everything below it.
Object* TopmostHit(Object& object, const Canvas& canvas, Vec2 worldPoint, Vec2 screenPoint) {
    if (!object.IsActive())
        return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i)
        if (Object* hit = TopmostHit(object.Child(i), canvas, worldPoint, screenPoint))
            return hit;
    return IsHit(object, canvas, worldPoint, screenPoint) ? &object : nullptr;
}

std::optional<VisibleText> AsSeen(Text& text) {
    const Object& object = text.GetObject();
    if (!text.IsRunning() || text.Alpha() * CanvasGroup::EffectOn(object).alpha < FAINTEST_VISIBLE_ALPHA)
        return std::nullopt;
    VisibleText seen{text, text.ShownText(),
                     LocalToScreen(object).Bounds(text.Bounds()).Intersection(Mask::WindowOf(object))};
    if (seen.screenRect.IsEmpty() || Trim(seen.shown).empty())
        return std::nullopt;
    return seen;
}

/// A text, with those of nine points spread over it that nothing has covered yet.
struct ProbedText {
    explicit ProbedText(VisibleText text) : seen(std::move(text)) {
        // The points keep off the edges: a text from x = 100 to 300 is probed at 110, 200 and 290.
        constexpr float SHARES[] = {0.05f, 0.5f, 0.95f};
        for (const float y : SHARES)
            for (const float x : SHARES)
                open.push_back(seen.screenRect.min + seen.screenRect.Size() * Vec2(x, y));
    }

    VisibleText seen;
    std::vector<Vec2> open;
};

/// Takes from the texts the points that an image in front of them hides.
void Cover(std::vector<ProbedText>& texts, const Image& image) {
    const Object& object = image.GetObject();
    const Rect bounds = ScreenRect(object);
    // Drawing the shapes is the costly part, so images that overlap no text or let some of it show
    // through, with an alpha under 0.98, are dropped first.
    const auto liesBehind = [&](const ProbedText& text) { return text.seen.screenRect.Overlaps(bounds); };
    if (!std::ranges::any_of(texts, liesBehind) ||
        image.Alpha() * CanvasGroup::EffectOn(object).alpha < 1 - FAINTEST_VISIBLE_ALPHA)
        return;

    DrawList shapes;
    shapes.Reset(Screen::Width(), Screen::Height());
    shapes.PushClip(Mask::WindowOf(object));
    shapes.SetTransform(LocalToScreen(object));
    image.Draw(shapes, WHITE);
    for (const Quad& quad : shapes.Quads()) {
        const Rect box{Vec2(quad.box.left, quad.box.bottom), Vec2(quad.box.right, quad.box.top)};
        // Points hidden by different images add up, so two images that each cover half a text hide
        // it together. One open point keeps it.
        for (ProbedText& text : texts)
            std::erase_if(text.open, [&](Vec2 point) { return quad.covers && box.Contains(point); });
    }
    std::erase_if(texts, [](const ProbedText& text) { return text.open.empty(); });
}

/// Goes through a canvas's objects in the order in which they are drawn.
void LookThrough(const Object& object, std::vector<ProbedText>& texts) {
    if (Text* text = object.Get<Text>()) {
        if (std::optional<VisibleText> seen = AsSeen(*text))
            texts.emplace_back(std::move(*seen));
    } else if (const Image* image = texts.empty() ? nullptr : object.Get<Image>(); image && image->IsRunning()) {
        Cover(texts, *image);
    }
    // Children come after their parent because they are drawn over it. A nested canvas is skipped,
    // since `VisibleTexts` goes through it separately.
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const Object& child = object.Child(i); child.IsActive() && !child.Get<Canvas>())
            LookThrough(child, texts);
}

} // namespace

Handle<Object> Ui::ObjectAt(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = RunningCanvasesBackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Object& root = (*canvas)->GetObject();
        // The same screen point can fall on different world points in different canvases, so it is
        // worked out anew for each root.
        const Vec2 worldPoint = root.ToWorld().Point(ScreenToLocal(root, screenPoint));
        if (Object* hit = TopmostHit(root, **canvas, worldPoint, screenPoint))
            return hit;
    }
    return nullptr;
}

Handle<PointerTarget> Ui::TargetAt(Vec2 screenPoint) {
    return PointerDispatcher::PressTarget(ObjectAt(screenPoint));
}

std::vector<VisibleText> Ui::VisibleTexts() {
    std::vector<ProbedText> uncovered;
    for (const Canvas* canvas : RunningCanvasesBackToFront())
        LookThrough(canvas->GetObject(), uncovered);
    std::vector<VisibleText> texts(uncovered.size());
    std::ranges::transform(uncovered, texts.begin(), &ProbedText::seen);
    return texts;
}

// The focus is tested before each edit: once it is lost the remaining edits are dropped, and if it
// has moved they go to the new field. A press outside the field ends its editing before the
// pointer events go out.
void Ui::DispatchInput() {
    // By index and by copy, since a field's listeners may start or stop the text input.
    for (size_t i = 0; focused && i < Input::TextEdits().size(); ++i)
        Guarded([this, edit = Input::TextEdits()[i]] { focused->Apply(edit); });
    if (focused && Input::PointerPressed()) {
        const Handle<Object> hit = ObjectAt(Input::PointerPosition());
        if (!hit || !hit->IsWithin(focused->GetObject()))
            Guarded([this] { focused->Unfocus(); });
    }
    pointer.Dispatch();
}

std::vector<Canvas*> Ui::RunningCanvasesBackToFront() {
    std::vector<Canvas*> running;
    for (const Handle<Canvas>& canvas : Current().canvases.Living())
        if (canvas->IsRunning())
            running.push_back(canvas.Get());
    // False sorts before true, so overlays come last, in front of all others whatever their
    // layers. Canvases that tie keep their order in the roster.
    std::ranges::stable_sort(running, {}, [](const Canvas* canvas) {
        return std::tuple(canvas->Space() == DrawSpace::OVERLAY, canvas->sortingLayer, canvas->sortingOrder);
    });
    return running;
}

} // namespace veyla
