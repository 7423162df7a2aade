/*
 * Assembles the furnace puzzle from sprites, colliders and components, and can attach the story's
 * switch to the house scene. The builders add their objects under the furnace and return the
 * handles or components that the controllers need, so the controllers are added last. The same
 * slot and button arrays go to both the touch entry and the gamepad controller, which keeps their
 * indices in step. Positions are relative to the parent object, so moving a place moves all that
 * is built under it.
 */
#include "puzzles/furnace/furnace_scene.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/effects/simple_animator.h"
#include "framework/scaling/object_scalers.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/palette.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "framework/utilities/utils.h"
#include "puzzles/common/fitted_scale.h"
#include "puzzles/common/gamepad_hint_controller.h"
#include "puzzles/furnace/furnace_input.h"
#include "puzzles/furnace/furnace_parts.h"
#include "puzzles/furnace/puzzle_furnace_controller.h"

#include <string>

namespace veyla::puzzles {
namespace {

/// The scene is drawn for this many art pixels of height, which a short screen must show whole.
constexpr int SCENE_LINES = 180;

/// Back to front. The coals, the flames and the gate are behind the face, and show through its mouth.
enum Order { WALL, INTERIOR, EMBERS, COALS, FLAMES, GATE, BODY, GLOW, FITTINGS, LIT, FOCUS, HINT };

// The position of a letter is also the numeric value of its PiezaFurnaceType, because BuildButtons
// casts the index. The letters, the enumerators and the art names must keep the same order.
constexpr std::string_view LETTERS = "ABCDE";
// Five columns at a pitch of 34 run from -68 to 68, centred on the furnace. Slots and buttons
// share them, so each button stands below a slot.
constexpr float ROW_LEFT = -68;
constexpr float ROW_PITCH = 34;
constexpr float SLOT_Y = 24;
constexpr float BUTTON_Y = -80;
// These are the touch areas. At 26 wide on a pitch of 34, neighbours keep a gap of 8 and cannot
// both be hit at one point.
constexpr Vec2 SLOT_SIZE{26, 26};
constexpr Vec2 BUTTON_SIZE{26, 18};
constexpr Vec2 DIAL_CENTRE{-64, 68};
constexpr float LEGEND_X = -26;
constexpr float LEGEND_ROWS[] = {84, 73, 62};
constexpr float LEGEND_NOTE_Y = 51;
/// One for each wrong entry that a code allows.
constexpr int TRY_LAMPS = 5;
// The lamps stand at 62, 74, 86, 98 and 110. Their caption is centred on 86, the middle lamp, so
// it has to move if the row does.
constexpr float LAMP_LEFT = 62;
constexpr float LAMP_PITCH = 12;
constexpr float LAMP_Y = 64;
// The gate's own heights are added to this: closed at 21 it stands at -43 in the furnace, open at
// 107 it stands at 43, and fallen at -2 it lies at -66.
constexpr float GATE_PLACE_Y = -64;
// CarbonController's heights are added to this: coals start at 220, which is 105 in the furnace,
// and end at 71, which is -44.
constexpr float COALS_PLACE_Y = -115;
constexpr float HEAP_START_Y = 40;
constexpr Vec2 CRANK_PLACE{148, -56};
constexpr Vec2 CRANK_SIZE{26, 16};
constexpr Vec2 GAMEPAD_HINT_POSITION{-150, -62};
/// Beside the symbols, and on the crank's housing.
constexpr Vec2 ACTION1_GLYPH_POSITION{-102, -80};
constexpr Vec2 ACTION3_GLYPH_POSITION{147, 44};
/// The house's lamp in the furnace, whose glow is the fire.
constexpr std::string_view HOUSE_FURNACE = "FURNACE";
// Shared by the dial and the legend, so that the sample in the legend blinks just as the real mark
// does.
constexpr Oscillation BLINK{.startValue = 1, .endValue = 0.15f, .speed = 2};

std::string Art(std::string_view name) {
    return "puzzles/furnace/furnace/" + std::string(name);
}

SpriteRenderer& AddSprite(Object& parent, std::string name, std::string_view picture, Order order, Vec2 position = {},
                          float alpha = 1) {
    return parent.AddChild(std::move(name), {.position = position})
        .Add<SpriteRenderer>(SpriteSettings{.sprite = Art(picture), .order = order, .color = WHITE.WithAlpha(alpha)});
}

// The term is a localisation key, not the words shown. Best fit lets the size drop as far as 3,
// which leaves room for translations longer than the box would hold at full size.
Text& AddEngraving(Object& parent, std::string name, const Placement& placement, std::string term, float size,
                   Color color, Alignment alignment = Alignment::MIDDLE_CENTRE) {
    Text& text = AddWorldText(parent, std::move(name), placement,
                              {.size = size, .color = color, .alignment = alignment, .bestFit = true, .minSize = 3},
                              SortingLayer::DEFAULT, HINT);
    text.GetObject().Add<LocalizedText>(text, std::move(term));
    return text;
}

/// Shows only while a pad is connected.
void AddPadGlyphAt(Object& parent, ControlType control, Vec2 position) {
    Object& place = parent.AddChild("PadGlyphPlace", {.position = position});
    // The glyph is a UI element, so it needs a canvas above it; this one is drawn in the world,
    // among the sprites, at the front order.
    place.Add<Canvas>(
        CanvasSettings{.space = DrawSpace::WORLD, .sortingLayer = SortingLayer::DEFAULT, .sortingOrder = HINT});
    skin::AddPadGlyph(place, control, {});
}

float RowX(int index) {
    return ROW_LEFT + ROW_PITCH * static_cast<float>(index);
}

FurnaceSlots BuildSlots(Object& furnace) {
    FurnaceSlots slots;
    // The id is both the index in the array and the number the slot reports when pressed, so the
    // two must stay equal. Only the object names count from 1.
    for (int id = 0; id < FURNACE_SLOTS; ++id) {
        Object& slot = furnace.AddChild("Slot" + std::to_string(id + 1), {.position = {RowX(id), SLOT_Y}});
        slot.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("slot"), .order = FITTINGS});
        slot.Add<BoxCollider>(SLOT_SIZE);
        SpriteRenderer& highlight = AddSprite(slot, "Highlight", "slot_highlight", FOCUS);
        // Only the named pictures are set here. GetSprite reads the array inside the struct, which
        // stays empty until Initialize copies them into it.
        PiezasFurnaceImages images{.piezaA = Art("slotA"),
                                   .piezaB = Art("slotB"),
                                   .piezaC = Art("slotC"),
                                   .piezaD = Art("slotD"),
                                   .piezaE = Art("slotE")};
        slots.at(id) = slot.Add<PiezaFurnace>(id, highlight, images);
    }
    return slots;
}

FurnaceButtons BuildButtons(Object& furnace) {
    FurnaceButtons buttons;
    for (int index = 0; index < FURNACE_SYMBOLS; ++index) {
        const std::string letter(1, LETTERS[index]);
        Object& button = furnace.AddChild("Symbol" + letter, {.position = {RowX(index), BUTTON_Y}});
        // The root carries the focus frame and the collider, while the face is a child. The frame
        // can thus be shown or hidden without touching the face or the touch area.
        button.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("button_focus"), .order = FOCUS});
        button.Add<BoxCollider>(BUTTON_SIZE);
        SpriteRenderer& face = AddSprite(button, "Face", "button" + letter, FITTINGS);
        buttons.at(index) = button.Add<VisorButtonFurnace>(static_cast<PiezaFurnaceType>(index), face,
                                                           Art("button" + letter + "_down"));
    }
    return buttons;
}

OutputFurnaceImpages MarkImages(std::string_view colour) {
    // The numbers run from 1 to 5 to match OutputFurnaceImpages::GetImage, which RenderResult
    // calls with the index plus one.
    const auto image = [colour](int place) { return Art(std::string(colour) + std::to_string(place)); };
    return {image(1), image(2), image(3), image(4), image(5)};
}

OutputFurnaceController& BuildDial(Object& furnace) {
    Object& dial = furnace.AddChild("Dial", {.position = DIAL_CENTRE});
    std::array<OutputFurnaceController::Place, FURNACE_SLOTS> places;
    for (int place = 0; place < FURNACE_SLOTS; ++place) {
        // All five marks sit at the dial's centre and start with the same picture. That picture is
        // only a placeholder: the controller hides the marks at start, and RenderResult sets the
        // proper one before showing them.
        SpriteRenderer& mark = AddSprite(dial, "Mark" + std::to_string(place + 1), "green1", LIT);
        places.at(place) = {mark, mark.GetObject().Add<SpriteAlphaOscillator>(BLINK)};
    }
    return dial.Add<OutputFurnaceController>(places, MarkImages("green"), MarkImages("red"));
}

/// What each kind of mark means, with a mark of each kind beside it.
void BuildLegend(Object& furnace) {
    // Both arrays are read with the same row number, so they must be reordered together, along
    // with the test for the blinking row.
    constexpr const char* DOTS[] = {"dot_green", "dot_green", "dot_red"};
    constexpr const char* TERMS[] = {"Furnace/[RIGHT_SLOT]", "Furnace/[WRONG_SLOT]", "Furnace/[NOT_IN_CODE]"};
    for (int row = 0; row < 3; ++row) {
        const float y = LEGEND_ROWS[row];
        SpriteRenderer& dot =
            AddSprite(furnace, std::string("Legend") + std::to_string(row + 1), DOTS[row], LIT, {LEGEND_X, y});
        // The first two rows share the green dot, and only the blink tells a symbol in the wrong
        // slot from one in the right slot.
        if (row == 1)
            dot.GetObject().Add<SpriteAlphaOscillator>(BLINK);
        AddEngraving(furnace, "LegendText" + std::to_string(row + 1),
                     {.position = {LEGEND_X + 7, y}, .size = {64, 12}, .pivot = Vec2{0, 0.5f}}, TERMS[row], 5,
                     palette::ENGRAVING, Alignment::MIDDLE_LEFT);
    }
    AddEngraving(furnace, "LegendNote", {.position = {LEGEND_X + 33, LEGEND_NOTE_Y}, .size = {76, 8}},
                 "Furnace/[NO_ORDER]", 4, palette::WOOD);
}

FurnaceMovements& BuildLamps(Object& furnace) {
    Object& lamps = furnace.AddChild("Tries");
    std::vector<Handle<FurnaceMovement>> lights;
    for (int index = 0; index < TRY_LAMPS; ++index) {
        SpriteRenderer& lamp = AddSprite(lamps, "Try" + std::to_string(index + 1), "lamp_yellow", LIT,
                                         {LAMP_LEFT + LAMP_PITCH * static_cast<float>(index), LAMP_Y});
        // The yellow picture already on the sprite is what FurnaceMovement keeps as the normal
        // look; only red and green are passed in.
        lights.emplace_back(lamp.GetObject().Add<FurnaceMovement>(lamp, Art("lamp_red"), Art("lamp_green")));
    }
    AddEngraving(furnace, "TriesText", {.position = {86, 80}, .size = {60, 10}}, "Furnace/[TRIES]", 5, palette::BRASS);
    return lamps.Add<FurnaceMovements>(std::move(lights));
}

// CarbonController calls this for every coal and then sets its position, picture and colour
// itself. It fetches the SpriteRenderer from the returned object, so that component has to be on
// the root.
Object& BuildCoal(Object& parent) {
    Object& coal = parent.AddChild("Coal");
    coal.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("coal0"), .order = COALS});
    coal.Add<PiezaCarbon>();
    return coal;
}

} // namespace

void BuildFurnaceScene(Object& scene) {
    AddPixelCamera(scene, {.background = palette::INK}, FitLines(SCENE_LINES));
    Object& board = scene.AddChild("Board");
    board.Add<ScalePuzzleFurnace>();
    AddSprite(board, "Wall", "wall", WALL);

    Object& furnace = board.AddChild("Furnace");
    SpriteRenderer& flames = AddSprite(furnace, "Flames", "flames", FLAMES);
    flames.GetObject().Add<SimpleAnimator>(
        std::vector<SimpleAnimator::Anim>{{.name = "Burn", .frames = Sprite::Frames(Art("flames")), .framesPerSec = 8}},
        true);
    // The order of the array is the order of lighting. The interior is visible from the start; on
    // a win the embers fade in at once, the flames after 1 s and the glow after 5 s.
    auto& motor = furnace.Add<PuzzleFurnaceMotor>(std::array<Handle<SpriteRenderer>, 4>{
        AddSprite(furnace, "Interior", "interior", INTERIOR), AddSprite(furnace, "Embers", "embers", EMBERS), flames,
        AddSprite(furnace, "Glow", "glow", GLOW)});

    Object& coals = furnace.AddChild("Coals", {.position = {0, COALS_PLACE_Y}});
    // The heap is the envelope that CreateCoals raises from 40 to 71, the height at which the
    // falling coals also stop.
    SpriteRenderer& heap = AddSprite(coals, "Heap", "heap", COALS, {0, HEAP_START_Y});
    auto& carbon = coals.Add<CarbonController>(BuildCoal, heap.GetObject(),
                                               std::vector<Sprite>{Art("coal0"), Art("coal1"), Art("coal2")});

    Object& gatePlace = furnace.AddChild("GatePlace", {.position = {0, GATE_PLACE_Y}});
    SpriteRenderer& gate = AddSprite(gatePlace, "Gate", "gate", GATE);
    auto& compuerta = gatePlace.Add<CompuertaFurnaceController>(gate);
    // The gate's component does not place the gate at start, so it is shut here. Taking the height
    // from the component keeps this in step with where DoOpen lets it drop.
    gate.GetObject().SetLocalPosition({0, compuerta.compuertaClosedY});

    AddSprite(furnace, "Body", "body", BODY);
    const FurnaceSlots slots = BuildSlots(furnace);
    const FurnaceButtons buttons = BuildButtons(furnace);
    auto& output = BuildDial(furnace);
    BuildLegend(furnace);
    auto& lamps = BuildLamps(furnace);
    AddEngraving(furnace, "Instruction", {.position = {0, -5.5f}, .size = {198, 13}}, "Furnace/[INSTRUCTION]", 5,
                 palette::ENGRAVING);

    Object& crankPlace = furnace.AddChild("CrankPlace", {.position = CRANK_PLACE});
    // Its controller puts it down.
    Object& crank = crankPlace.AddChild("Crank");
    crank.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("crank"), .order = FITTINGS});
    crank.Add<BoxCollider>(CRANK_SIZE);
    crank.Add<ManivelaFurnaceButton>();

    // These glyphs follow the pad as it comes and goes, whereas the hint below is decided once,
    // while the scene is being built.
    AddPadGlyphAt(furnace, ControlType::Action1, ACTION1_GLYPH_POSITION);
    AddPadGlyphAt(furnace, ControlType::Action3, ACTION3_GLYPH_POSITION);
    // Only a player who has a pad is shown how to play with one.
    if (Input::PadCount() > 0)
        BuildGamepadHint(board, GAMEPAD_HINT_POSITION, {Stick::LEFT, Stick::RIGHT});

    // The controllers sit directly under the scene, outside the board that carries the scaling
    // component, as they draw nothing themselves.
    Object& controller = scene.AddChild("PuzzleFurnaceController");
    controller.Add<InputFurnaceController>(slots, buttons);
    controller.Add<ManivelaFurnaceController>(crank);
    controller.Add<FurnaceGamepadController>(slots, buttons);
    controller.Add<PuzzleFurnaceController>(FurnaceParts{.compuertaFurnaceController = compuerta,
                                                         .outputController = output,
                                                         .furnaceHolder = furnace,
                                                         .furnaceMovements = lamps,
                                                         .furnaceMotor = motor,
                                                         .carbonController = carbon});
}

void AddFurnaceSwitch(Object& houseScene) {
    // The switch gets an object of its own because it deactivates the furnace it is given; it
    // should not sit on the object that it turns off.
    if (Object* furnace = Utils::Search(houseScene, HOUSE_FURNACE))
        houseScene.AddChild("FurnaceSwitch").Add<FurnaceController>(furnace);
}

} // namespace veyla::puzzles
