/*
 * Assembles the cat and its heater's trigger under the house's root, and later sets the cat up for
 * a scene. The cat's object carries the collider, the voice, the movement, the animation and the
 * selector, while a child holds the sprite, its animator and the component that answers the clips'
 * cues. BuildCat returns handles to the parts that SetUp needs to hold a pose or to start the
 * selector.
 */
#include "scenes/cat/cat_builder.h"

#include "engine/audio/audio_source.h"
#include "scenes/house/elements_controller.h"
#include "scenes/house/floor_plan.h"
#include "scenes/house/house_builder.h"

namespace veyla::scenes {

namespace {

constexpr float POSE_DELAY = 0.1f;
constexpr float VOICE_VOLUME = 0.6f;
constexpr Rect BODY{{-1, 0}, {1, 10}};
/// From where the cat springs to the middle of the heater. The clip "HeaterUp" travels as far.
constexpr Vec2 HEATER_LEAP{-24, 0};

CatHabits Habits() {
    return {.actionPool = {"Licking", "Stretch", "Sleep", "Pounce", "Loaf", "Meow"},
            .minTimeActionDuration = 4,
            .maxTimeActionDuration = 9,
            .minDeltaMovement = 30,
            .maxDeltaMovement = 160,
            .awarenessDistance = 40,
            .leaveHeaterAnimation = "HeaterDown"};
}

TriggerElement& AddHeaterTrigger(Object& root) {
    // With the heater's foot at x 100 the zone lies at 124, so a cat that comes from the right
    // meets it 24 units early. The end position is the foot itself.
    const Vec2 heater = FloorPlan::Foot("heater");
    Object& zone = AddTriggerElement(root, "CatHeater", heater - HEATER_LEAP, heater).GetObject();
    auto* element = zone.Get<TriggerElementWithEndPosition>();
    zone.Add<CustomCatAnimationTrigger>(
        CatTriggerSettings{.animationToPlay = "HeaterUp", .resetScale = true, .triggerElementEndPosition = element});
    return *element;
}

} // namespace

void Cat::SetUp(RoomEnum catRoom, const std::optional<ScriptableCatConfiguration>& pose) const {
    selector->SetRoom(catRoom);
    if (!pose) {
        if (selector->GetObject().IsActive() && selector->IsEnabled())
            selector->StartAutomaticBehavior();
        return;
    }
    selector->StopAutomaticBehavior();
    // This replaces the random place that SetRoom has just given, once the movement starts.
    movement->SetInitialPosition(pose->initialCatLocalPosition);
    // It runs after SetUp has returned, so it keeps copies of the handles and of the state instead
    // of referring to this or to the pose.
    const auto strikePose = [cat = *this, state = pose->animationToRun] {
        cat.selector->prevAnimation = state;
        cat.animation->PlayAnimation(state);
    };
    selector->After(POSE_DELAY, strikePose).Unscaled();
}

Cat BuildCat(const House& house, Object& character) {
    TriggerElement& heater = AddHeaterTrigger(*house.root);
    Object& cat = house.root->AddChild("Cat");
    cat.Add<BoxCollider>(BODY);
    auto& voice = cat.Add<AudioSource>(AudioSourceSettings{.volume = VOICE_VOLUME, .positional = true});

    Object& sprite = cat.AddChild("Sprite");
    auto& picture = sprite.Add<SpriteRenderer>(
        SpriteSettings{.order = InterludeCatAnimationEvents::FOREGROUND_ORDER, .shading = Shading::LIT});
    // Figures are drawn facing right.
    picture.flipX = true;
    auto& animator = sprite.Add<Animator>(LoadCatAnimatorFromStory::AnimationSetOf(CAT_NAMES.front()));

    auto& animation = cat.Add<CatAnimation>(animator);
    auto& movement = cat.Add<CatMovement>(animation, voice);
    auto& selector =
        cat.Add<CatActionSelector>(CatActionSelector::Parts{movement, animation, character, heater}, Habits());
    cat.Add<LoadCatAnimatorFromStory>(animator, std::string(CAT_NAMES.front()));
    // Its OnCreate looks for the animator beside it and for the cat's components above it, so all
    // of those are added first.
    sprite.Add<InterludeCatAnimationEvents>();

    house.elements->cat = cat;
    return {selector, movement, animation};
}

} // namespace veyla::scenes
