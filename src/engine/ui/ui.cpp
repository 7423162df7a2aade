#include "engine/ui/ui.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_field.h"

#include <tuple>

namespace veyla {
namespace {

/// Text that is fainter than this cannot be read.
constexpr float FAINTEST_VISIBLE_ALPHA = 0.02f;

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
    return object.WorldRect().Contains(worldPoint) && StopsPointer(object) && object.GetAbove<Canvas>() == &canvas &&
           ContainsScreenPoint(object, screenPoint) && CanvasGroup::EffectOn(object).blocksPointer &&
           Mask::WindowOf(object).Contains(screenPoint);
}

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
    if (seen.screenRect.IsEmpty() || unicode::Trim(seen.shown).empty())
        return std::nullopt;
    return seen;
}

} // namespace

Handle<Object> Ui::ObjectAt(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = RunningCanvasesBackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Object& root = (*canvas)->GetObject();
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
    std::vector<VisibleText> texts;
    for (const Canvas* canvas : RunningCanvasesBackToFront()) {
        canvas->GetObject().ForEachInTree([&](const Object& object) {
            Text* text = object.IsActive() ? object.Get<Text>() : nullptr;
            if (!text || object.GetAbove<Canvas>() != canvas)
                return;
            if (std::optional<VisibleText> seen = AsSeen(*text))
                texts.push_back(std::move(*seen));
        });
    }
    return texts;
}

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
    std::ranges::stable_sort(running, {}, [](const Canvas* canvas) {
        return std::tuple(canvas->Space() == DrawSpace::OVERLAY, canvas->sortingLayer, canvas->sortingOrder);
    });
    return running;
}

} // namespace veyla
