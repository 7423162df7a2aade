/*
 * Assembles the character under the house's root: an object that carries the collider, movement
 * and action logic, and below it a separate sprite with the animator, sounds and clip events. The
 * object sits above the floor while the sprite hangs back down at floor level, so clips can shift
 * the picture without shifting the object. The components are added in the order in which they
 * need each other. The house's triggers then get their clips and facings from a table.
 */
#include "scenes/character/character_builder.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/content.h"
#include "framework/audio/animation_sounds.h"
#include "framework/constants.h"
#include "scenes/character/character_action_selector.h"
#include "scenes/character/character_relays.h"
#include "scenes/character/character_trigger.h"
#include "scenes/house/elements_controller.h"
#include "scenes/house/floor_plan.h"
#include "scenes/house/house_builder.h"

namespace veyla::scenes {

namespace {

constexpr const char* CLIPS = "veyla";
constexpr int SORTING_ORDER = 5;
/// Narrow, since a trigger draws her to its middle as soon as she touches it.
constexpr Vec2 COLLIDER_SIZE{1, 30};
// Lifts a floor point to the height of her object. Whatever is to coincide with the object, such
// as a start marker, needs this offset too.
constexpr Vec2 ABOVE_FEET{0, CHARACTER_HEIGHT_ABOVE_FLOOR};

/// A place of the floor plan at which a clip can have her start, facing left.
Object& AddStartMarker(Object& houseRoot, const char* spot) {
    // PlayAnimation copies both position and scale from the marker, so the negative x scale is
    // what turns her left.
    return houseRoot.AddChild(spot, {.position = FloorPlan::Foot(spot) + ABOVE_FEET, .scale = {-1, 1}});
}

void AddTriggerClips(const House& house) {
    // Rows are looked up by room first and then by trigger name, so a name need be unique only
    // within its room.
    const Json& table = Content::Table("house/trigger_clips.json");
    for (const House::Trigger& trigger : house.triggers) {
        const Json& row = table[NameOf(trigger.room)][trigger.name];
        row.AllowOnly({"play", "facing"});
        // A row without "play" gives the trigger NO_ANIMATION.
        CharacterTriggerSettings settings{.animationToPlay = row["play"].String(Constants::NO_ANIMATION)};
        // Without "facing" the orientation settings keep their defaults. With it, the number
        // becomes the x scale directly, so -1 mirrors her to the left.
        if (row.Has("facing")) {
            settings.orientationType = CHARACTER_SCALE_ADAPTATION::FORCE_CHARACTER_TO_ORIENTATION;
            settings.initialCharacterScale.x = row["facing"].Float();
        }
        // The cast yields null for the other kinds of trigger, which then get no end marker.
        if (const auto* travelling = dynamic_cast<TriggerElementWithEndPosition*>(trigger.element.Get()))
            settings.endTransform = travelling->endTransform;
        trigger.element->GetObject().Add<CustomCharacterAnimationTrigger>(std::move(settings));
    }
}

} // namespace

Object& AddCharacterSprite(Object& character) {
    // "Feet" carries the offset down to the floor, which leaves the local position of "Sprite"
    // free to start at zero.
    Object& sprite = character.AddChild("Feet", {.position = -ABOVE_FEET}).AddChild("Sprite");
    sprite.Add<SpriteRenderer>(SpriteSettings{.order = SORTING_ORDER, .shading = Shading::LIT});
    sprite.Add<Animator>();
    sprite.Add<CharacterAnimatorSafety>(AnimatorController::Load(CLIPS));
    sprite.Add<AudioSource>(AudioSourceSettings{.positional = true});
    sprite.Add<AudioSource>();
    sprite.Add<AnimationSpatialSoundEvent>();
    sprite.Add<InterludeCharacterAnimationEvents>();
    return sprite;
}

Character BuildCharacter(const House& house) {
    Object& her = house.root->AddChild("Veyla", {.position = FloorPlan::Foot("chair") + ABOVE_FEET});
    her.SetTag("Player");
    Object& sprite = AddCharacterSprite(her);
    // The collider is on her object, not on the sprite, so a clip that carries the picture away
    // does not take it along.
    her.Add<BoxCollider>(COLLIDER_SIZE);

    // The animation comes first because the movement holds a handle to it, and the selector holds
    // handles to both.
    auto& animation = her.Add<CharacterAnimation>(
        CharacterAnimationSettings{.charAnimator = sprite.Get<Animator>(),
                                   .attichFinishEntersPosition = AddStartMarker(*house.root, "atticHatch"),
                                   .abyssFinalStartAnimationPosition = AddStartMarker(*house.root, "roofEdge"),
                                   .sacredBookOnTable = house.elements->Prop(ElementsID::SACRED_BOOK_TABLE)});
    auto& movement = her.Add<CharacterMovement>(animation);
    auto& selector = her.Add<CharacterActionSelector>(movement, animation, house.controller);
    her.Add<CharacterFalling>();
    AddTriggerClips(house);
    // The offset cancels that of "Feet", so the focus starts level with her object.
    return {her, sprite.AddChild("Focus", {.position = ABOVE_FEET}), movement, selector};
}

} // namespace veyla::scenes
