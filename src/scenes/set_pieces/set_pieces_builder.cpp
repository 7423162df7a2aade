/*
 * Builds the pieces of scenery that move, glow or sound, all under one SetPieces object. Small
 * helpers put an object on a named spot of the floor plan, give it a picture or an animator, or
 * add a looping sound. The Build functions combine these and hand each controller the objects it
 * drives, so the children are made before the controller is added. Some pieces are left
 * transparent, inactive or with a stopped animator, and their controllers rely on that starting
 * state.
 */
#include "scenes/set_pieces/set_pieces_builder.h"

#include "framework/audio/animation_sounds.h"
#include "framework/audio/general_audio_holder.h"
#include "scenes/cat/cat_animation.h"
#include "scenes/character/character_movement.h"
#include "scenes/cut_scenes/moon.h"
#include "scenes/deaths/death_pieces.h"
#include "scenes/house/floor_plan.h"
#include "scenes/house/house_builder.h"
#include "scenes/set_pieces/cued_pieces.h"
#include "scenes/set_pieces/furnishings.h"
#include "scenes/set_pieces/kidnapper.h"

namespace veyla::scenes {

namespace {

/// How a piece's picture is drawn.
struct Look {
    SortingLayer layer = SortingLayer::BACKGROUND;
    int order = 0;
    Shading shading = Shading::LIT;
};

constexpr Look SCENERY{};
constexpr Look GLOWING{.order = 1, .shading = Shading::UNLIT};
constexpr Look BEFORE_ACTORS{.layer = SortingLayer::FOREGROUND, .order = 1};
// Shares the layer of BEFORE_ACTORS with a higher order, so that a close view lies over the pieces
// drawn there.
constexpr Look CLOSE_UP{.layer = SortingLayer::FOREGROUND, .order = 2, .shading = Shading::UNLIT};

/// The origin of the kidnapper's two places, and the x of the marks that call him to them and send him away.
constexpr Vec2 CHASE_ORIGIN{-70, 115};
// The marks are measured from CHASE_ORIGIN, whose x is -70, so they stand at 60, -190 and -360
// within SetPieces. She meets them in that order as the chase goes left.
constexpr float RIGHT_GREENHOUSE_MARK = 130;
constexpr float OUTSIDE_GREENHOUSE_MARK = -120;
constexpr float EXTERNAL_LIMIT_MARK = -290;
constexpr Vec2 MARK_SIZE{2, 40};

// In the order that CatClock::ShowTime fills: hours, then minutes. The digits of a pair are 4
// apart and the pairs 6, which leaves a gap around x 0 for the dots.
constexpr std::array<Vec2, 4> CLOCK_DIGITS{{{-7, 13}, {-3, 13}, {3, 13}, {7, 13}}};
constexpr float LOOP_VOLUME = 0.7f;

Object& AddAt(Object& parent, std::string name, std::string_view spot) {
    // The spot's foot becomes a local position, so the parent must have no offset of its own.
    // SetPieces, Fountain and Reflections are all added without one.
    return parent.AddChild(std::move(name), {.position = FloorPlan::Foot(spot)});
}

SpriteRenderer& Draw(Object& object, Sprite sprite, Look look = SCENERY) {
    return object.Add<SpriteRenderer>(
        SpriteSettings{.sprite = sprite, .layer = look.layer, .order = look.order, .shading = look.shading});
}

/// By "animations/set_pieces/<name>.json".
Object& Animate(Object& object, const std::string& name, Look look = SCENERY) {
    // The sprite is left empty because the clips supply the pictures.
    Draw(object, {}, look);
    object.Add<Animator>("set_pieces/" + name);
    object.Add<AnimationSoundEffect>();
    return object;
}

void AddSoundLoop(Object& parent, const char* soundId, std::vector<std::string> sceneIds,
                  std::vector<AnimationEventID> stopCues = {}) {
    Object& loop = parent.AddChild(soundId);
    // The source is added before the controller, whose OnCreate looks it up on the same object and
    // may play it at once.
    loop.Add<AudioSource>(
        AudioSourceSettings{.clip = GeneralAudioHolder::GetAudioClip(soundId), .volume = LOOP_VOLUME, .loop = true});
    loop.Add<SoundLoopController>(std::move(sceneIds), std::move(stopCues));
}

Object& AddMark(Object& chase, float x, OnScreenAppearingType type) {
    Object& mark = chase.AddChild("Mark", {.position = {x, 0}, .size = MARK_SIZE});
    mark.Add<CheckOnScreenAppearing>(type);
    return mark;
}

void BuildChase(Object& pieces, const House& house, CharacterMovement& characterMovement) {
    Object& chase = pieces.AddChild("Chase", {.position = CHASE_ORIGIN});
    // This mark is not handed to the controller and stays active. The other two are passed on
    // because the controller switches them.
    AddMark(chase, EXTERNAL_LIMIT_MARK, OnScreenAppearingType::EXTERNAL_LIMIT_GREENHOUSE);
    // The controller sits on the chase object, not on the kidnapper, whose object it turns off and
    // on. The scale of -1 mirrors his clips.
    chase.Add<KidnapperGreenhouseController>(KidnapperGreenhouseController::Parts{
        .kidnapperObject = Animate(chase.AddChild("Kidnapper", {.scale = {-1, 1}}), "kidnapper"),
        .kidnapperSpotRightGreenhouse = AddMark(chase, RIGHT_GREENHOUSE_MARK, OnScreenAppearingType::RIGHT_GREENHOUSE),
        .kidnapperSpotOutsideGreenhouse =
            AddMark(chase, OUTSIDE_GREENHOUSE_MARK, OnScreenAppearingType::OUTSIDE_GREENHOUSE),
        .firstFloor = house.firstFloor,
        .elementsController = house.elements,
        .characterMovement = characterMovement});
}

void BuildAtticPieces(Object& pieces) {
    SpriteRenderer& closeUp = Draw(AddAt(pieces, "FakeGun", "anubis"), "set_pieces/attic/fake_gun", CLOSE_UP);
    // FakeGunController fades the picture to full alpha, so it has to begin at none. The object
    // itself stays active.
    closeUp.SetAlpha(0);
    closeUp.GetObject().Add<FakeGunController>(closeUp);

    Object& telescope = AddAt(pieces, "DeathTelescope", "telescope");
    telescope.Add<DeathElementsController>(Draw(telescope.AddChild("Pre"), "set_pieces/attic/telescope_tipping"),
                                           Draw(telescope.AddChild("Post"), "set_pieces/attic/telescope_fallen"));
}

void BuildWall(Object& pieces) {
    Object& wall = Animate(AddAt(pieces, "CrumblingWall", "peacockWall"), "wall");
    // The animator must be off from the start. WallController enables it for RS_WallCrumbles, and
    // for a wall that is already open it only sets the picture, which a running clip would
    // replace.
    wall.Get<Animator>()->SetEnabled(false);
    wall.Add<WallController>("set_pieces/wall/crumbled");
}

void BuildCatClock(Object& pieces) {
    Object& clock = Animate(AddAt(pieces, "CatClock", "catClock"), "cat_clock");
    // ShowTime uses a digit as the index into these frames, so they have to run from 0 to 9.
    CatClock::Parts parts{.numbersSprites = Sprite::Frames("set_pieces/cat_clock/digit")};
    // The digits have no picture yet. CatClock::OnEnable gives them one through ShowTime.
    for (std::size_t place = 0; place < CLOCK_DIGITS.size(); ++place)
        parts.digits[place] = Draw(clock.AddChild("Digit", {.position = CLOCK_DIGITS[place]}), {}, GLOWING);
    // The dots are passed as an object because Blink switches them off and on, while the fader is
    // passed as a renderer because its alpha is faded.
    parts.timeTickers = Draw(clock.AddChild("Dots"), "set_pieces/cat_clock/dots", GLOWING).GetObject();
    parts.fader = Draw(clock.AddChild("Fader"), "set_pieces/cat_clock/fader", GLOWING);
    clock.Add<CatClock>(std::move(parts));
}

void BuildLivingRoomPieces(Object& pieces) {
    Object& television = Animate(AddAt(pieces, "Television", "tvScreen"), "television", GLOWING);
    // The screen shows no snow until TV_ON enables the animator.
    television.Get<Animator>()->SetEnabled(false);
    television.Add<TVSnowController>("set_pieces/parlour/tv_kidnapper", "set_pieces/parlour/tv_puzzle");

    Object& armchair = pieces.AddChild("Armchair");
    const Rect chair = FloorPlan::Spot("armchair");
    // Placed at the middle of the spot's width and at its max.y: a spot from (10, 0) to (50, 30)
    // gives (30, 30). The gun and the cats are added without an offset, so they share this point.
    armchair.SetLocalPosition({chair.Centre().x, chair.max.y});
    const auto addHidden = [&](const std::string& name, const std::string& picture) -> Object& {
        Object& thing = Draw(armchair.AddChild(name), picture).GetObject();
        // SleepChairElementsController only switches things on, so whatever the story has not left
        // here must already be off.
        thing.SetActive(false);
        return thing;
    };
    SleepChairElementsController::Cats cats;
    // Each cat is stored under its name, which has to equal the text in the story's variable for
    // the cat to be found.
    for (const std::string_view name : CAT_NAMES)
        cats.emplace(name, addHidden(std::string(name), "cats/" + std::string(name) + "/Asleep"));
    armchair.Add<SleepChairElementsController>(addHidden("Gun", "set_pieces/parlour/gun"), std::move(cats));
}

void BuildFountain(Object& pieces) {
    Object& fountain = pieces.AddChild("Fountain");
    // The spout's name serves both as the object's name and as its spot on the floor plan.
    const auto addJet = [&](const char* spout, const char* animation) -> Object& {
        return Animate(AddAt(fountain, spout, spout), animation, BEFORE_ACTORS);
    };
    // The controller is on the parent, so hiding the jets leaves it active, and destroying its
    // object at RS_FountainExit takes the jets and faucets with it.
    fountain.Add<FountainController>(
        FountainController::Parts{.chorroLeft = addJet("spoutLeft", "side_jet"),
                                  .chorroCenter = addJet("spoutCentre", "centre_jet"),
                                  .chorroRight = addJet("spoutRight", "side_jet"),
                                  .faucets = Animate(AddAt(fountain, "Faucets", "basin"), "faucets")});
}

void BuildReflections(Object& pieces) {
    Object& mirrors = pieces.AddChild("Reflections");
    // The object named Mirror2 stands at the spot mirror3. The order of the arguments decides
    // which reflection comes after 3 seconds and which after 12.
    mirrors.Add<MirrorReflexController>(Animate(AddAt(mirrors, "Mirror1", "mirror1"), "first_reflection", GLOWING),
                                        Animate(AddAt(mirrors, "Mirror2", "mirror3"), "second_reflection", GLOWING));
}

} // namespace

// Has to run before the interlude controller is created, because the cued pieces must be listening
// when it gives the first signal. The house must already have its root, first floor and elements.
void BuildSetPieces(const House& house, CharacterMovement& characterMovement) {
    Object& pieces = house.root->AddChild("SetPieces");
    // A house without a moon among its props simply gets no phase.
    if (const Handle<SpriteRenderer> moon = house.elements->Prop(ElementsID::MOON))
        moon->GetObject().Add<MoonPhase>(Moons("cut_scenes/moon/large"));
    BuildChase(pieces, house, characterMovement);
    BuildAtticPieces(pieces);
    // The controller goes on SetPieces itself, since it hides the swarm's object until the cue.
    pieces.Add<LocustsController>(Animate(AddAt(pieces, "Locusts", "sofa"), "locusts", BEFORE_ACTORS));
    BuildWall(pieces);
    BuildCatClock(pieces);
    BuildLivingRoomPieces(pieces);
    BuildFountain(pieces);
    BuildReflections(pieces);
    // This controller sits on the object that it switches, which is enough because it decides
    // once, at creation, and waits for no event.
    Animate(AddAt(pieces, "KidnapperInDen", "den"), "kidnapper_in_den").Add<KidnapperMonstersDen>();

    // The fountain and freeze loops are given no stop cues, so no cue silences them.
    AddSoundLoop(pieces, "fountain_loop", {"DS_DeathByFountain", "RS_EnterFountain"});
    AddSoundLoop(pieces, "freeze_loop", {"DS_DeathByFreeze"});
    // The sound of the snow stops at the two cues that put a still picture on the screen.
    AddSoundLoop(pieces, "tv_loop", {"RS_EnterLivingFromKitchen", "RS_EnterLivingFromCellar", "RS_TVCrouch"},
                 {AnimationEventID::TV_KIDNAPPER, AnimationEventID::TV_PUZZLE});
}

} // namespace veyla::scenes
