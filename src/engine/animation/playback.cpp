/*
 * Plays clips by keeping a position in frames and writing the matching sprite and track values
 * onto objects. Constructing a Playback binds the tracks to their targets and remembers the values
 * found there; after that Advance moves the position, Show writes the pose and Restore puts the
 * remembered values back. Cues are handed out separately, against a lap start of their own. The
 * animated components enter a shared list when enabled, and Animations::Advance gives them their
 * turns and drops those that no longer run.
 */
#include "engine/animation/playback.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace veyla {

namespace {

using Property = Track::Property;

/// Calls `use` with the first of the object's components that is one of `Kinds`.
template <class... Kinds, class Use>
void WithFirst(const Object& object, Use use) {
    // Returning true ends the fold below at the first component found, so later kinds are not even
    // looked up.
    const auto tryOne = [&](auto* component) {
        if (component)
            use(*component);
        return component != nullptr;
    };
    (tryOne(object.Get<Kinds>()) || ...);
}

template <class Use>
void WithFadeable(const Object& object, Use use) {
    WithFirst<CanvasGroup, SpriteRenderer, Graphic>(object, use);
}

Vec2 ReadProperty(const Object& object, Property property) {
    switch (property) {
    case Property::POSITION:
    case Property::X:
        return object.AnchoredPosition();
    case Property::Y:
        // Single numbers travel in the x of a Vec2, even this y coordinate, because WriteProperty
        // takes them from there.
        return Vec2(object.AnchoredPosition().y);
    case Property::SCALE:
        return object.Scale();
    case Property::ROTATION:
        return Vec2(object.Rotation());
    case Property::ACTIVE:
        return Vec2(object.IsActiveSelf() ? 1 : 0);
    case Property::ALPHA:
        break;
    }
    float alpha = 1;
    WithFadeable(object, [&](const auto& component) { alpha = component.Alpha(); });
    return Vec2(alpha);
}

void WriteProperty(Object& object, Property property, Vec2 value) {
    switch (property) {
    case Property::POSITION:
        return object.SetAnchoredPosition(value);
    case Property::X:
        return object.SetAnchoredPosition({value.x, object.AnchoredPosition().y});
    case Property::Y:
        return object.SetAnchoredPosition({object.AnchoredPosition().x, value.x});
    case Property::SCALE:
        return object.SetScale(value);
    case Property::ROTATION:
        return object.SetRotation(value.x);
    case Property::ACTIVE:
        return object.SetActive(value.x != 0);
    case Property::ALPHA:
        return WithFadeable(object, [&](auto& component) { component.SetAlpha(value.x); });
    }
}

} // namespace

Playback::Playback(const Clip& clip, Object& object, double frame) : clip(&clip), object(object), elapsed(frame) {
    // Starting a looping clip of length 4 at frame 9 gives a lap start of 8, and the first cue at
    // or after frame 1 is next. The search relies on cues sorted by frame.
    if (Loops())
        lapStart = std::floor(frame / clip.length) * clip.length;
    nextCue = std::ranges::lower_bound(clip.cues, frame - lapStart, {}, &Cue::frame) - clip.cues.begin();

    for (const Track& track : clip.tracks) {
        // Nothing is written until Show, so two tracks on the same property both remember the
        // original value. A track without a target is left out and the others still play.
        if (const Handle<Object> target = track.path.empty() ? object : object.Find(track.path))
            bindings.push_back({&track, target, ReadProperty(*target, track.property)});
        else
            Log::Error(R"(The clip "{}" finds no "{}" below "{}")", clip.name, track.path, object.Name());
    }
}

void Playback::Advance(float seconds) {
    elapsed += static_cast<double>(std::max(seconds, 0.0f)) * clip->framesPerSecond;
}

double Playback::Elapsed() const {
    // Steps that add up to a whole frame must reach it, whatever their rounding.
    const double whole = std::round(elapsed);
    // The tolerance is in seconds, hence the factor. A sum just short of 3 becomes 3, where
    // cutting off its fraction would give 2.
    return std::abs(elapsed - whole) < Clock::TOLERANCE * clip->framesPerSecond ? whole : elapsed;
}

float Playback::Frame() const {
    return static_cast<float>(Loops() ? std::fmod(Elapsed(), clip->length) : std::min<double>(Elapsed(), clip->length));
}

float Playback::NormalizedTime() const {
    return clip->length > 0 ? static_cast<float>(Elapsed() / clip->length) : 1;
}

void Playback::Show() {
    const float frame = Frame();
    if (!clip->frames.empty()) {
        // A clip that has ended without looping stays at its full length: 4 for 4 sprites, one
        // past the last index.
        const Sprite sprite = clip->frames[std::min(static_cast<std::size_t>(frame), clip->frames.size() - 1)];
        if (std::exchange(shown, sprite) != sprite)
            WithFirst<SpriteRenderer, Image>(*object, [&](auto& component) { component.SetSprite(sprite); });
    }
    for (const Binding& binding : bindings)
        if (binding.target)
            WriteProperty(*binding.target, binding.track->property, binding.track->ValueAt(frame));
}

void Playback::Restore() {
    // Emptying the list makes a second Restore do nothing and keeps a later Show from writing
    // these properties again. The sprite is not put back.
    for (const Binding& binding : std::exchange(bindings, {}))
        if (binding.target)
            WriteProperty(*binding.target, binding.track->property, binding.before);
}

const Cue* Playback::TakeDueCue() {
    // A lap ends only when its cues have all been given, and each call moves on by one lap at
    // most. With length 4, a cue at 1 and a step from 0 to 9, three calls give the cue for 1, 5
    // and 9, and the fourth gives null.
    if (nextCue == clip->cues.size() && Loops() && Elapsed() >= lapStart + clip->length) {
        lapStart += clip->length;
        nextCue = 0;
    }
    if (nextCue == clip->cues.size() || lapStart + clip->cues[nextCue].frame > Elapsed())
        return nullptr;
    return &clip->cues[nextCue++];
}

void Animated::OnEnable() {
    // The flag stays set until Animations::Advance removes the entry, so disabling and enabling
    // again in between does not list a component twice.
    if (!std::exchange(listed, true))
        Animations::Current().members.emplace_back(this);
}

void Animations::Advance() {
    // By index: what a cue brings to life joins the list, and shows its first pose in this same frame.
    for (std::size_t i = 0; i < members.size(); ++i) // NOLINT(modernize-loop-convert)
        if (Animated* member = members[i].Get(); member && member->IsRunning())
            Guarded([member] { member->Animate(Clock::Delta()); });

    // Removal waits until the turns are over, since it would shift the indices used above.
    // Clearing the flag lets OnEnable add the component again.
    std::erase_if(members, [](const Handle<Animated>& member) {
        if (member)
            member->listed = member->IsRunning();
        return !member || !member->listed;
    });
}

} // namespace veyla
