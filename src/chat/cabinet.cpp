/*
 * Lays out the whole chat screen as empty, framed places. BuildCabinet first settles the scale of
 * the two instrument sides, then gives the middle column the width that is left within its bounds,
 * and covers any remainder with wall. The column is stacked from the top as view, bar and lower
 * part, and the lower part is shared between conversation and input panel. Sizes are read back
 * from objects just created, so each parent has to be placed before its children are measured.
 */
#include "chat/cabinet.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/skin.h"

#include <cmath>

namespace veyla::chat {
namespace {

constexpr float RIM = 3;
constexpr float SIDE_WIDTH = 68;
constexpr float NARROWEST_COLUMN = 154;
// At this width the view, which loses a rim on either side, is exactly VIEW_SIZE.x wide.
constexpr float WIDEST_COLUMN = VIEW_SIZE.x + 2 * RIM;
constexpr float BAR_HEIGHT = 4;
constexpr float INPUT_PANEL_HEIGHT = 37;
constexpr float GAP = 2;
constexpr float VALVES_HEIGHT = 24;
constexpr float PILASTER_WIDTH = 6;

Object& AddTiles(Object& parent, std::string name, const Placement& placement, Sprite tile) {
    return AddImage(parent, std::move(name), placement, {.sprite = tile, .type = ImageType::TILED}).GetObject();
}

/// On a wide screen the room's wall shows beside the cabinet.
void AddWoodwork(Object& body, float cabinetWidth) {
    // A body 400 wide with a cabinet of 360 leaves a wall of 20 on each side. The pilaster stands
    // on the wall's inner edge, against the cabinet.
    const float spare = (body.Size().x - cabinetWidth) / 2;
    if (spare <= 0)
        return;
    for (const Anchor& side : {Anchor::LEFT_EDGE, Anchor::RIGHT_EDGE}) {
        Object& wall = AddTiles(body, "Wall", {.anchor = side, .size = {spare, 0}}, "chat/cabinet/wallpaper");
        const Anchor inner = side == Anchor::LEFT_EDGE ? Anchor::RIGHT_EDGE : Anchor::LEFT_EDGE;
        AddTiles(wall, "Pilaster", {.anchor = inner, .size = {PILASTER_WIDTH, 0}}, "chat/cabinet/pilaster");
    }
}

struct Side {
    Object& upper;
    Object& lower;
    Object& foot;
};

// The frame is larger than the well by a rim on every side, and the child inset by that rim gets
// exactly `wellSize`. The caller receives this inner well and not the frame.
Object& AddInstrument(Object& side, std::string name, float top, Vec2 wellSize) {
    const Placement placement{.anchor = Anchor::TOP, .position = {0, -top}, .size = wellSize + 2 * RIM};
    Object& frame = skin::AddPanel(side, name + "Frame", placement);
    return frame.AddChild(std::move(name), Placement::Fill(RIM));
}

/// `direction` is -1 on the left and 1 on the right.
Side AddSide(Object& body, float direction, float columnWidth, float scale, std::array<const char*, 3> names) {
    // The side is drawn scaled, so its height is divided by the scale to still cover the body: 300
    // at a scale of 0.5 becomes 600 units.
    const Vec2 size(SIDE_WIDTH, body.Size().y / scale);
    // Positions are centre to centre. With a column of 200 and a scale of 1 the offset is (200 +
    // 68) / 2 = 134, so the side spans 100 to 168 and touches the column.
    const Vec2 position(direction * (columnWidth + SIDE_WIDTH * scale) / 2, 0);
    Object& side =
        AddTiles(body, "Side", {.position = position, .size = size, .scale = Vec2(scale)}, "chat/cabinet/wood");

    const float lowerTop = GAP + TRUST_SIZE.y + 2 * RIM + GAP;
    const float lowerBottom = lowerTop + MOOD_SIZE.y + 2 * RIM;
    // What is left between the lower instrument and the foot, less one gap above the foot and one
    // below it. If the fitting would not go in, it is left out.
    const float spare = size.y - lowerBottom - TABS_SIZE.y - 2 * GAP;
    if (spare >= VALVES_HEIGHT) {
        const Placement place{.anchor = Anchor::TOP, .position = {0, -lowerBottom - 1}};
        Image& fitting = skin::AddPicture(side, "Fitting", place, "chat/cabinet/grille");
        if (direction > 0)
            fitting.GetObject().Add<Animator>("chat/valves");
    }
    return {AddInstrument(side, names[0], GAP, TRUST_SIZE), AddInstrument(side, names[1], lowerTop, MOOD_SIZE),
            side.AddChild(names[2], {.anchor = Anchor::BOTTOM, .position = {0, GAP}, .size = TABS_SIZE})};
}

/// 1, or the largest smaller scale at which an art pixel is still a whole number of screen pixels.
float SideScale(float screenWidth) {
    // With 3 screen pixels to an art pixel and a width of 250, each side may take 48 of its 68
    // units. That is 2.1 pixels, cut to 2, so the scale is 2/3. The lower bound keeps at least one
    // screen pixel per art pixel.
    const auto pixels = static_cast<float>(StandardPixelScale());
    const float fitting = (screenWidth - NARROWEST_COLUMN) / 2 / SIDE_WIDTH;
    return std::clamp(std::floor(fitting * pixels), 1.0f, pixels) / pixels;
}

} // namespace

Cabinet BuildCabinet(Object& canvas) {
    Object& body = canvas.AddChild("Cabinet", Placement::Fill());
    const float scale = SideScale(body.Size().x);
    const float sidesWidth = 2 * SIDE_WIDTH * scale;
    const float width = std::clamp(body.Size().x - sidesWidth, NARROWEST_COLUMN, WIDEST_COLUMN);
    AddWoodwork(body, width + sidesWidth);
    const Side left = AddSide(body, -1, width, scale, {"Trust", "Mood", "Tabs"});
    const Side right = AddSide(body, 1, width, scale, {"Clock", "Bonding", "Keys"});

    Object& column = body.AddChild("Column", {.size = {width, body.Size().y}});
    const float barTop = RIM + VIEW_SIZE.y;
    const float lowerTop = barTop + BAR_HEIGHT;
    const Placement viewPlace{.anchor = Anchor::TOP_EDGE, .position = {0, -RIM}, .size = {-2 * RIM, VIEW_SIZE.y}};
    Object& view = column.AddChild("View", viewPlace);
    view.Add<Mask>();

    // A column 300 high with a view of 140 has its lower part start at 3 + 140 + 4 = 147 and gives
    // it 300 - 147 - 3 = 150, of which the conversation gets 113.
    const Placement lowerPlace{
        .anchor = Anchor::BOTTOM_EDGE, .position = {0, RIM}, .size = {-2 * RIM, column.Size().y - lowerTop - RIM}};
    Object& lower = column.AddChild("Chat", lowerPlace);
    Object& conversation =
        AddTiles(lower, "Conversation", {.anchor = Anchor::TOP_EDGE, .size = {0, lower.Size().y - INPUT_PANEL_HEIGHT}},
                 "chat/cabinet/glass");
    Object& inputPanel = skin::AddPanel(
        lower, "InputPanel", {.anchor = Anchor::BOTTOM_EDGE, .size = {0, INPUT_PANEL_HEIGHT}}, "chat/console/deck");
    Object& inventory = column.AddChild("Inventory", lowerPlace);

    skin::AddPicture(column, "Frame", Placement::Fill(), "chat/cabinet/frame");
    const Placement barPlace{.anchor = Anchor::TOP_EDGE, .position = {0, -barTop}, .size = {0, BAR_HEIGHT}};
    skin::AddPicture(skin::AddPicture(column, "Bar", barPlace, "chat/cabinet/bar").GetObject(), "Crest", {},
                     "chat/cabinet/crest");
    // Notices cover the same place as the view but are not its children, so its mask does not clip
    // them.
    Object& notices = column.AddChild("Notices", viewPlace);
    Object& popups = canvas.AddChild("Popups", Placement::Fill());

    // The regions are filled by position, so this order has to follow the fields of ChatRegions.
    return {.regions = {canvas, view, left.upper, left.lower, right.lower, left.foot, inventory, notices, popups},
            .body = body,
            .clock = right.upper,
            .keys = right.foot,
            .conversation = conversation,
            .inputPanel = inputPanel};
}

} // namespace veyla::chat
