/*
 * Stacks the layers of the camera picture from the room at the back to the cracked glass in front,
 * then attaches the components that drive them. The layers have to exist first, because each
 * controller is handed the images or animators that it changes. The odds of the small gestures and
 * the idle lists come from one habits table. The caller gets the selector that animates the
 * figure.
 */
#include "chat/character/character_view.h"

#include "chat/character/organic_webcam_animations.h"
#include "chat/character/webcam_effects.h"
#include "chat/character/webcam_firefly.h"
#include "chat/chat_layout.h"
#include "chat/fine_picture.h"
#include "engine/animation/animator.h"
#include "engine/resources/content.h"
#include "framework/ui/skin.h"

namespace veyla::chat {
namespace {

constexpr const char* HABITS = "chat/habits.json";
/// An image without a sprite is a filled rectangle, so layers begin with this one.
constexpr const char* NOTHING = "portrait/effects/None";
constexpr Placement LAYER{.size = VIEW_SIZE};

Image& AddLayer(Object& view, std::string name) {
    return skin::AddPicture(view, std::move(name), LAYER, NOTHING);
}

// The animator sits on the same object as the layer's image, which shows NOTHING until a state is
// played.
Animator& AddAnimatedLayer(Object& view, std::string name, std::string_view controller) {
    return AddLayer(view, std::move(name)).GetObject().Add<Animator>(controller);
}

OrganicAnimaton ReadOrganicAnimation(const Json& row) {
    return {row.Require("name").String(), row.Require("probability").Int(), row["oncePerChapter"].Bool()};
}

} // namespace

CharacterAnimationSelector& BuildCharacterView(Object& region) {
    Object& view = region.AddChild("CharacterView", Placement::Fill());

    Image& background = AddLayer(view, "Background");
    Animator& back = AddAnimatedLayer(view, "BackEffect", "portrait/back_effects");
    Image& figurePicture = AddFinePicture(view, "Character", LAYER, NOTHING);
    Object& figure = figurePicture.GetObject();
    // She starts in the BASE set.
    auto& character = figure.Add<Animator>(ControllerOf(CharacterAnimationSet::BASE));
    BuildWebcamFirefly(view);
    Animator& fore = AddAnimatedLayer(view, "ForeEffect", "portrait/fore_effects");
    Animator& noise = AddAnimatedLayer(view, "Noise", "portrait/noise");
    // This layer has its real sprite from the start. BrokenGlassWebcamController hides it on
    // creation and shows it once the device is broken.
    Image& cracks = AddFinePicture(view, "BrokenGlass", LAYER, "portrait/effects/BrokenGlass");

    // The controller takes the figure as well as the room, because it tints her with the room's
    // light.
    view.Add<BackgroundWebcamImageController>(background, figurePicture);
    view.Add<BrokenGlassWebcamController>(cracks);
    // All three members are animator handles, so a wrong order here would still compile. It must
    // stay back, fore, noise, as Layers declares them.
    view.Add<WebCamEffectsAnimationSelector>(WebCamEffectsAnimationSelector::Layers{back, fore, noise});

    const Json& habits = Content::Table(HABITS);
    view.AddChild("OrganicAnimations").Add<OrganicWebcamAnimations>(habits["organic"].List(ReadOrganicAnimation));
    // "idle" is a list of lists: one row of whole numbers for each mood.
    return view.Add<CharacterAnimationSelector>(character,
                                                habits["idle"].List([](const Json& mood) { return mood.Ints(); }));
}

} // namespace veyla::chat
