/*
 * Shows a localized quotation and its poet's name on a canvas, then tells the story flow that it
 * is over. The builder creates both texts and hands them to the controller, whose OnStart fills in
 * the verse and starts the timed fades. Without a flow it shows sentence 1 and reports to nobody.
 */
#include "scenes/cut_scenes/ilvane_controller.h"

#include "engine/animation/animator.h"
#include "engine/text/unicode.h"
#include "engine/ui/image.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/stage.h"
#include "scenes/camera/skip_scene_on_tap.h"
#include "story/flow/flow_controller.h"

namespace veyla::scenes {

namespace {

constexpr Color VIOLET_INK = Color::Hex(0x2a1b3d);
constexpr Color FADED_INK = Color::Hex(0x46295c);

// The back of the tag. The name hangs from the lower edge of the verse.
const Placement WRITING{.position = {12, 4}};
const Placement VERSE{.size = {172, 56}};
const Placement SIGNATURE{.size = {164, 14}, .pivot = Vec2{0.5f, 1}};
const Placement CANDLE{.position = {-126, 26}};

/// Curved marks, which the Chinese face draws at the width of its letters; straight ones stand thin and apart there.
constexpr std::string_view OPENING_MARK = "\u201c";
constexpr std::string_view CLOSING_MARK = "\u201d";

} // namespace

void IlvaneController::OnStart() {
    const Handle<story::FlowController> flow = story::FlowController::instance;
    const std::string id = flow ? flow->ilvaneSentenceID : "1";
    const std::string quote =
        std::string(OPENING_MARK) + Localize("Ilvane/[ILVANE_" + id + "]") + std::string(CLOSING_MARK);
    sentence->SetText(quote);
    // Both texts are hidden before the routine starts, or they would be visible during its opening
    // wait.
    sentence->SetAlpha(0);
    dorrenIlvane->SetAlpha(0);
    // The reading time is a second for every ten characters, marks included, but at least SPEED,
    // which is a duration in seconds: 80 characters give 8 seconds, 30 give 5.
    Start(Show(std::max(SPEED, static_cast<float>(unicode::Length(quote)) / CHARACTERS_READ_A_SECOND)));
}

Routine IlvaneController::Show(float pauseTime) {
    co_await Seconds(OPENING_WAIT);
    FadeTo(sentence, 1, SPEED);
    // The fade itself is not awaited; this wait of the same length holds the name back until the
    // verse is fully visible.
    co_await Seconds(SPEED);

    Object& name = dorrenIlvane->GetObject();
    // The name's pivot is its top edge, so half the verse's height below the centre puts it right
    // under the verse: a height of 56 gives -28.
    name.SetAnchoredPosition({name.AnchoredPosition().x, -sentence->GetObject().Size().y / 2});
    FadeTo(dorrenIlvane, 1, SPEED);
    // The pause begins together with the name's fade-in, so at its minimum of 5 seconds the name
    // starts to fade out just as it has fully appeared.
    co_await Seconds(pauseTime);

    FadeTo(dorrenIlvane, 0, SPEED_FAST);
    // The name leaves first and the verse follows half a second later. Both fades take equally
    // long, so awaiting the verse covers the name too.
    co_await FadeTo(sentence, 0, SPEED_FAST).Delayed(QUOTE_LINGERS);
    if (story::FlowController::instance)
        story::FlowController::instance->IlvaneSentenceEnded();
}

void BuildIlvaneScene(Object& scene) {
    AddPixelCamera(scene);
    Object& canvas = AddPixelCanvas(scene, "Quotation", CanvasOrder::SCENE).GetObject();
    AddImage(canvas, "Desk", {}, {.sprite = "cut_scenes/quotation/desk"});
    AddImage(canvas, "Candle", CANDLE, {.sprite = "cut_scenes/quotation/flame"})
        .GetObject()
        .Add<Animator>("quotation_candle");

    // Verse and name share this parent, so that Show can place one by the size of the other.
    Object& writing = canvas.AddChild("Writing", WRITING);
    Text& verse = AddText(writing, "Sentence", VERSE, {.size = 11, .color = VIOLET_INK, .bestFit = true});
    Text& name = AddText(writing, "DorrenIlvane", SIGNATURE,
                         {.text = Localize("Ilvane/[POET]"),
                          .size = 8,
                          .color = FADED_INK,
                          .alignment = Alignment::MIDDLE_RIGHT,
                          .font = BOLD_FONT});
    canvas.Add<IlvaneController>(verse, name);
    canvas.Add<SkipSceneOnTap>();
}

} // namespace veyla::scenes
