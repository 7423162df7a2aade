/*
 * Builds the trust, mood and bonding wells, the panel that repeats them in full, and the warnings.
 * The bonding well comes before the panel, because its button and halo are handed to the panel's
 * controller. The trust graph and the hands are each built twice, small in a well and again in the
 * panel, and each copy has its own component that follows the story by itself. After building,
 * nothing here runs again: the components and the connected clicks do the rest.
 */
#include "chat/gauges/gauges_builder.h"

#include "chat/chat_layout.h"
#include "chat/fine_picture.h"
#include "chat/gauges/bonding_controller.h"
#include "chat/gauges/liquids_controller.h"
#include "chat/gauges/status_readouts.h"
#include "chat/gauges/trust_controller.h"
#include "chat/gauges/warnings.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/skin.h"

namespace veyla::chat {
namespace {

constexpr skin::TextLook WELL_CAPTION{.size = 5, .color = palette::BRASS, .bold = true};
constexpr skin::TextLook PANEL_CAPTION = skin::HEADING.Sized(7);
constexpr Vec2 PANEL_SIZE{236, 132};

Text& AddWellCaption(Object& well, std::string term, float height = 9) {
    return skin::AddLabel(well, "Caption", {.anchor = Anchor::TOP_EDGE, .position = {0, -1}, .size = {-4, height}},
                          std::move(term), WELL_CAPTION);
}

void AddHands(Object& parent, const Placement& placement) {
    Object& hands = AddFinePicture(parent, "Hands", placement, "gauges/hands/reach").GetObject();
    hands.Add<HandsEvents>(hands.Add<Animator>("gauges/hands"));
}

void FillTrustWell(Object& well) {
    // Left empty, because the graph's controller writes both the caption and the level into this
    // label.
    Text& label = AddWellCaption(well, "", 14);
    // The scale brings the chart of 131 by 42 down to about 59 by 28.
    BuildTrustGraph(well, {.anchor = Anchor::BOTTOM, .position = {0, 1}, .scale = {0.45f, 2.0f / 3}}, label);
}

void FillMoodWell(Object& well) {
    AddWellCaption(well, MOOD_CAPTION);
    Object& rack = BuildLiquids(well, {.anchor = Anchor::BOTTOM, .position = {0, 1}}).GetObject();
    // StatusButton sits on the rack and waits for presses there, so the rack has to catch the
    // pointer. The tag on top of it lets presses through for the same reason.
    rack.Get<Image>()->SetBlocksPointer(true);

    Object& tag = skin::AddPanel(rack, "Status", {.size = {56, 14}}, skin::PAPER);
    auto& group = tag.Add<CanvasGroup>(CanvasGroupSettings{.blocksPointer = false});
    Text& status = skin::AddLabel(tag, "Word", Placement::Fill(2), "", skin::ENGRAVED);
    // Two components write this text: this one on enabling, from the flow controller, and
    // StatusButton at each press, from the stored variable.
    tag.Add<UpdateStatusOnEnable>(status);
    rack.Add<StatusButton>(group, status);
}

struct BondingKey {
    Button& button;
    Image& halo;
};

BondingKey FillBondingWell(Object& well) {
    AddWellCaption(well, BONDING_CAPTION);
    Button& button = AddButton(well, "BondingButton", {.anchor = Anchor::BOTTOM, .position = {0, 1}},
                               {.sprite = "gauges/hands/cameo"}, {.pressed = {.tint = palette::MIST}});
    AddHands(button.GetObject(), {.size = {56, 32}});
    skin::AddPicture(button.GetObject(), "Rim", {}, "gauges/hands/rim");
    Image& halo = skin::AddPicture(button.GetObject(), "Halo", {}, "gauges/hands/halo");
    // Stays hidden until OfferPanel finds that the panel has never been opened.
    halo.SetEnabled(false);
    skin::AddPadGlyph(well, ControlType::Action4, {.anchor = Anchor::BOTTOM_RIGHT});
    return {button, halo};
}

void AddTrustAndMood(Object& frame) {
    Text& trust = skin::AddLabel(frame, "Trust", {.position = {-42, 46}, .size = {130, 12}}, "", PANEL_CAPTION);
    // The chart is 131 wide, an odd number, so a centre on a half unit puts its edges on whole
    // ones: -41.5 - 65.5 = -107 and -41.5 + 65.5 = 24.
    BuildTrustGraph(frame, {.position = {-41.5f, 17}}, trust);

    skin::AddPicture(frame, "Divider", {.position = {-41.5f, -12.5f}}, skin::DIVIDER);
    Text& mood = skin::AddLabel(frame, "Mood", {.position = {-42, -31}, .size = {130, 26}}, "", PANEL_CAPTION);
    // Sits inside the panel, so that opening the panel enables it and brings the mood's word up to
    // date.
    mood.GetObject().Add<BondingLiquidsController>(mood);
}

void AddClosingHint(Object& frame) {
    Object& hint = skin::AddLabel(frame, "Hint", {.anchor = Anchor::BOTTOM, .position = {0, 7}, .size = {160, 8}},
                                  "Mood/[TAP_TO_CLOSE]", skin::CAPTION)
                       .GetObject();
    hint.Add<WarningMessage>(hint.Add<CanvasGroup>());
}

void AddBondingPanel(Object& popups, const BondingKey& key) {
    constexpr float COLUMN_X = 68;
    const skin::Dialog panel = skin::AddDialog(popups, "BondingPanel", PANEL_SIZE);
    // Closed from the beginning. ShowBonding makes this root active, and IsBondingShown reads the
    // same flag.
    panel.root.SetActive(false);
    Object& frame = panel.frame;
    AddTrustAndMood(frame);
    AddClosingHint(frame);

    Text& label = skin::AddLabel(frame, "Bonding", {.position = {COLUMN_X, 41}, .size = {76, 22}}, "", PANEL_CAPTION);
    Object& cameo = skin::AddPicture(frame, "Cameo", {.position = {COLUMN_X, 4}}, "gauges/hands/cameo").GetObject();
    AddHands(cameo, {.size = {56, 32}});
    skin::AddPicture(cameo, "Rim", {}, "gauges/hands/rim");
    Object& track = skin::AddPanel(frame, "Track", {.position = {COLUMN_X, -33}, .size = {70, 18}}, skin::INSET);
    // Starts 2 units inside a track of 70, so the bar at its full width of 66 leaves 2 on the
    // right as well.
    Image& bar =
        skin::AddPicture(track, "BondingBar", {.anchor = Anchor::LEFT, .position = {2, 0}}, "gauges/hands/bar");

    // The controller belongs to `popups` and not to the panel, which is inactive while closed: the
    // halo has to blink before the panel is first opened.
    auto& controller =
        popups.Add<BondingController>(BondingController::Parts{panel.root, label, bar.GetObject(), key.halo});
    key.button.onClick.Connect(&controller, &BondingController::ShowBonding);
    PointerTarget::Of(panel.root).onClick.Connect(&controller, &BondingController::HideBonding);
}

} // namespace

void BuildGauges(const ChatRegions& regions) {
    FillTrustWell(regions.trust);
    FillMoodWell(regions.mood);
    AddBondingPanel(regions.popups, FillBondingWell(regions.bonding));
    BuildWarnings(regions.notices);
}

} // namespace veyla::chat
