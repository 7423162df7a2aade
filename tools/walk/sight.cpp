/*
 * Works out what a player could see and tap in the current frame. Look hands a place to one of
 * three LookAt overloads: a point is taken as it is, a path is matched against the world's
 * objects, and a text against the visible texts. Matches are measured through their canvas,
 * collider or sprite, and AimWithin then tries points on the visible part until a test accepts
 * one. Reach is compared by its enum order, so ABSENT, BLOCKED and OPEN must stay in rising order.
 */
#include "walk/sight.h"

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/scene_change/fade_controller.h"

#include <fmt/core.h>

#include <tuple>

namespace veyla::walk {
namespace {

using Reach = Sighting::Reach;

/// Where to try a target whose middle is covered, in fractions of its width and height.
constexpr float AIMS[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

std::string OnOneLine(std::string_view text) {
    return ReplaceAll(text, "\n", " ");
}

// Tries the middle row first, and the middle of a row first: an area from (0, 0) to (100, 40) is
// tested at (50, 20), then (30, 20), then (70, 20). The first accepted point wins, after at most
// 25 tests.
template <class Test>
Sighting AimWithin(Rect area, Test reaches) {
    area = area.Intersection({{0, 0}, Screen::Size()});
    // A negative size means that nothing is left on the screen, which is ABSENT and not BLOCKED.
    if (area.Size().x < 0 || area.Size().y < 0)
        return {};
    for (const float y : AIMS)
        for (const float x : AIMS)
            if (const Vec2 point = area.min + area.Size() * Vec2(x, y); reaches(point))
                return {Reach::OPEN, point};
    return {Reach::BLOCKED, area.Centre()};
}

/// The nearest target, on or above the object, that answers a tap.
PointerTarget* ControlOf(const Object* object) {
    for (; object; object = object->Parent()) {
        auto* target = object->Get<PointerTarget>();
        if (target && !(target->onClick.IsEmpty() && target->onDown.IsEmpty() && target->onUp.IsEmpty()))
            return target;
    }
    return nullptr;
}

bool ReachesOnCanvas(const Object& object, Vec2 point) {
    const Handle<Object> hit = Ui::ObjectAt(point);
    const PointerTarget* pressed = ControlOf(hit.Get());
    // A disabled control blocks the point even when it is the one looked for.
    if (pressed && !pressed->IsInteractable())
        return false;
    // An object with a control also counts as reached through another control nested inside it.
    if (const PointerTarget* control = ControlOf(&object))
        return pressed == control || (pressed && pressed->GetObject().IsWithin(object));
    // What has no control of its own may be read by polling, or lie over or under a control that catches the tap.
    return !hit || pressed || hit->GetAbove<Canvas>() == object.GetAbove<Canvas>();
}

Sighting LookOnCanvas(const Object& object, const Rect& area) {
    Sighting sighting = AimWithin(area, [&](Vec2 point) { return ReachesOnCanvas(object, point); });
    sighting.opacity = CanvasGroup::EffectOn(object).alpha;
    return sighting;
}

Sighting LookAtCollider(const Collider& collider) {
    return AimWithin(Camera::View().Bounds(collider.WorldBounds()), [&](Vec2 point) {
        if (collider.WantsPointer())
            return Physics::PointerTarget(point) == &collider;
        // A collider that takes no pointer is not tested for cover, but the point must still lie
        // in its shape, which its bounds may exceed.
        return collider.IsRunning() && collider.Contains(Camera::ScreenToWorld(point));
    });
}

Sighting LookAtObject(const Object& object) {
    if (object.GetAbove<Canvas>())
        return LookOnCanvas(object, ScreenRect(object).Intersection(Mask::WindowOf(object)));
    if (const auto* collider = object.Get<Collider>())
        return LookAtCollider(*collider);
    // With neither canvas nor collider there is no test for cover, so any part on the screen is
    // OPEN.
    const auto* renderer = object.Get<SpriteRenderer>();
    const Rect area = renderer ? renderer->WorldBounds() : object.WorldRect();
    return AimWithin(Camera::View().Bounds(area), [](Vec2) { return true; });
}

// Compares from the last name upwards: "Panel/Close" matches Close or Close(Clone) under Panel,
// whatever lies above Panel. Running out of parents is a mismatch.
bool EndsPath(const Object* object, const std::vector<std::string_view>& names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name, object = object->Parent())
        if (!object || (object->Name() != *name && object->Name() != std::string(*name) + "(Clone)"))
            return false;
    return true;
}

Sighting LookAt(Vec2 point) {
    return {Reach::OPEN, point};
}

Sighting LookAt(const ObjectPlace& place) {
    const std::vector<std::string_view> names = Split(place.path, '/');
    Sighting best;
    for (const Object* object : World::FindAll([&](const Object& each) { return EndsPath(&each, names); }))
        if (const Sighting sighting = LookAtObject(*object); sighting.reach > best.reach)
            best = sighting;
    return best;
}

Sighting LookAt(const TextPlace& place) {
    Sighting best;
    std::tuple<bool, bool, Reach> bestRank{};
    for (const VisibleText& visible : Ui::VisibleTexts()) {
        const std::string shown = OnOneLine(visible.shown);
        if (!unicode::ContainsIgnoringCase(shown, place.text))
            continue;
        const Object& object = visible.text->GetObject();
        const Sighting sighting = LookOnCanvas(object, visible.screenRect);
        const bool whole = unicode::EqualsIgnoringCase(Trim(shown), place.text);
        // Tuples compare from the left, so a blocked button holding part of the text, (true,
        // false, BLOCKED), beats an open plain label with all of it, (false, true, OPEN). The >=
        // lets a later text, which lies further in front, win a tie.
        if (const std::tuple rank{ControlOf(&object) != nullptr, whole, sighting.reach}; rank >= bestRank) {
            best = sighting;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const VisibleText& visible : Ui::VisibleTexts())
        texts.push_back(OnOneLine(visible.shown));
    return texts;
}

bool Sees(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& shown) { return unicode::ContainsIgnoringCase(shown, text); });
}

bool IsFadedIn() {
    // With no fade controller there is no fade to wait for, which counts as faded in.
    return !FadeController::instance || FadeController::instance->IsFadedIn();
}

std::string Describe(const Place& place) {
    if (const auto* text = std::get_if<TextPlace>(&place))
        return fmt::format("\"{}\"", text->text);
    if (const auto* object = std::get_if<ObjectPlace>(&place))
        return "@" + object->path;
    return "the point";
}

Sighting Look(const Place& place) {
    return std::visit([](const auto& which) { return LookAt(which); }, place);
}

} // namespace veyla::walk
