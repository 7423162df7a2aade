/*
 * Builds the television puzzle: the wall, the set with its screen, the remote and the controllers.
 * Each page has a builder that the page table pairs with its number; the builders run later, when
 * TeletextContent opens a page, not while the scene is built. A builder lays texts and pictures on
 * the character grid, and most then add the component that gives the page its behaviour. Children
 * added later lie over earlier ones, so the order of the calls matters. Page numbers and the order
 * of the four colours must agree with the page and controller classes.
 */
#include "puzzles/teletext/teletext_scene.h"

#include "engine/animation/flipbook.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"
#include "framework/effects/screen_effects.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/scaling/canvas_scalers.h"
#include "framework/ui/skin.h"
#include "framework/utilities/small_components.h"
#include "puzzles/teletext/mando.h"
#include "puzzles/teletext/page_contents.h"
#include "puzzles/teletext/puzzle_teletext_controller.h"

#include <fmt/format.h>

namespace veyla::puzzles {
namespace {

// The screen is a grid of character cells, as teletext is: 28 columns of 8 units and 18 rows of 9.
constexpr int COLUMNS = 28;
constexpr int ROWS = 18;
constexpr Vec2 CELL{8, 9};
// This makes 224 by 162 units, so the edges lie 112 and 81 from the middle.
constexpr Vec2 SCREEN_SIZE{COLUMNS * CELL.x, ROWS* CELL.y};
constexpr Vec2 TELEVISION_POSITION{-17, -1};
/// From the middle of the set to the middle of its screen.
constexpr Vec2 SCREEN_OFFSET{0, 10};

// The few colours of teletext.
constexpr Color TT_RED = Color::Hex(0xFF0000);
constexpr Color TT_GREEN = Color::Hex(0x00FF00);
constexpr Color TT_YELLOW = Color::Hex(0xFFFF00);
constexpr Color TT_BLUE = Color::Hex(0x0000FF);
constexpr Color TT_MAGENTA = Color::Hex(0xFF00FF);
constexpr Color TT_CYAN = Color::Hex(0x00FFFF);
constexpr Color TT_WHITE = WHITE;
constexpr Color TT_BLACK = BLACK;
// In the order of BUTTON_COLOR, as is COLOR_NAMES below. Riddles put the value of position i on
// colour i, so another order would show one colour and accept another.
constexpr std::array<Color, COLOR_COUNT> ANSWER_COLORS{TT_RED, TT_GREEN, TT_YELLOW, TT_BLUE};
// These also name the sprites of the colour keys, remote/red and remote/red_pressed for the first,
// so a change here needs the pictures renamed too.
constexpr std::array<const char*, COLOR_COUNT> COLOR_NAMES{"red", "green", "yellow", "blue"};

constexpr float TEXT_SIZE = 7;
constexpr float DOUBLE_SIZE = 14;

constexpr const char* ART = "puzzles/teletext/";

std::string Art(std::string_view name) {
    return std::string(ART).append(name);
}

/// The top left corner of a cell, from the middle of the screen.
Vec2 CellCorner(int row, int column) {
    // Columns run right from the left edge and rows run down from the top, while y grows upwards:
    // row 5, column 1 is at -112 + 8 = -104 and 81 - 45 = 36.
    return {-SCREEN_SIZE.x / 2 + CELL.x * static_cast<float>(column),
            SCREEN_SIZE.y / 2 - CELL.y * static_cast<float>(row)};
}

// A span of cells as a box. The pivot at the top left makes the position its corner, and the size
// swaps the arguments since Vec2 takes the width first: 2 rows by 26 columns is 208 by 18.
Placement Cells(int row, int column, int rows, int columns) {
    return {.position = CellCorner(row, column),
            .size = CELL * Vec2(static_cast<float>(columns), static_cast<float>(rows)),
            .pivot = Vec2{0, 1}};
}

struct Look {
    Color color = TT_WHITE;
    float size = TEXT_SIZE;
    Alignment alignment = Alignment::MIDDLE_LEFT;
};

/// Text in a span of cells, following a term, or with the text given when the term is empty.
Text& Write(Object& page, std::string name, int row, int column, int rows, int columns, std::string term,
            const Look& look = {}, std::string text = {}) {
    Text& label = skin::AddLabel(page, std::move(name), Cells(row, column, rows, columns), std::move(term),
                                 {.size = look.size, .color = look.color, .bold = true, .alignment = look.alignment});
    if (!text.empty())
        label.SetText(std::move(text));
    // The set's letters are as square as its mosaics, even where the screen is scaled by a fraction.
    label.GetObject().Add<SetFontFilteringToPoint>();
    return label;
}

/// A row's background colour, as teletext sets one.
Image& Band(Object& page, int row, int rows, Color color, int column = 0, int columns = COLUMNS) {
    return AddImage(page, "Band", Cells(row, column, rows, columns), {.color = color, .blocksPointer = false});
}

/// A picture made of block graphics, its top left corner at a cell.
Image& Blocks(Object& page, std::string name, std::string_view sprite, int row, int column, Vec2 nudge = {0, 0}) {
    Image& image = AddImage(page, std::move(name), {.position = CellCorner(row, column) + nudge, .pivot = Vec2{0, 1}},
                            {.sprite = Art(sprite), .blocksPointer = false});
    return image;
}

Object& NewPage(Object& parent, std::string name) {
    // As large as the screen, so that cell positions, counted from the middle, fall in the same
    // places on both.
    return parent.AddChild(std::move(name), {.size = SCREEN_SIZE});
}

/// The banner that most pages open with: a title on a band of colour between rows of blocks.
void Banner(Object& page, std::string term, Color band, Color title) {
    // The band goes in first to lie behind the title. Across the row, 3 columns of blocks, 22 of
    // title and 3 of blocks make up the 28.
    Band(page, 1, 2, band);
    Blocks(page, "Mosaic", "blocks/mosaic", 1, 0);
    Write(page, "Title", 1, 3, 2, COLUMNS - 6, std::move(term), {.color = title, .size = DOUBLE_SIZE});
    Blocks(page, "MosaicEnd", "blocks/mosaic", 1, COLUMNS - 3);
}

/// The line at the foot of a page.
void Footer(Object& page, std::string term, Color band = TT_BLUE, Color color = TT_YELLOW) {
    Band(page, ROWS - 2, 1, band);
    Write(page, "Footer", ROWS - 2, 1, 1, COLUMNS - 2, std::move(term), {.color = color});
}

Object& BuildHomePage(Object& parent) {
    Object& page = NewPage(parent, "HomePage");
    Blocks(page, "Logo", "blocks/logo", 1, 0);
    Write(page, "Welcome", 5, 1, 2, COLUMNS - 2, "Teletext/[WELCOME]", {.color = TT_YELLOW, .size = DOUBLE_SIZE});
    Write(page, "Story", 7, 1, 3, COLUMNS - 2, "Teletext/[HOME_STORY]", {.alignment = Alignment::UPPER_LEFT});
    Write(page, "WayOut", 11, 1, 1, 21, "Teletext/[HOME_WAY_OUT]", {.color = TT_CYAN});
    // The page numbers here are plain text and have to be kept equal to those of the index and the
    // clocks in PageTable.
    Write(page, "WayOutPage", 11, 23, 1, 4, "", {.color = TT_WHITE}, "101");
    Write(page, "Clocks", 12, 1, 1, 21, "Teletext/[HOME_CLOCKS]", {.color = TT_GREEN});
    Write(page, "ClocksPage", 12, 23, 1, 4, "", {.color = TT_WHITE}, "102");
    Write(page, "Remote", 14, 1, 2, COLUMNS - 2, "Teletext/[HOME_REMOTE]", {.color = TT_MAGENTA});
    Footer(page, "Teletext/[FOOTER_HOME]");
    page.Add<HomeContent>();
    return page;
}

// With no iTeletextContent on it, this page changes nothing in the navigation and has nothing to
// undo when it goes.
Object& BuildClocksPage(Object& parent) {
    Object& page = NewPage(parent, "ClocksPage");
    Banner(page, "Teletext/[CLOCKS_TITLE]", TT_GREEN, TT_BLACK);
    Blocks(page, "Clock", "blocks/clock", 4, 1);
    Write(page, "Time", 5, 9, 2, 18, "", {.color = TT_YELLOW, .size = DOUBLE_SIZE}, "13:20");
    Write(page, "Report", 8, 9, 4, 18, "Teletext/[CLOCKS_REPORT]", {.alignment = Alignment::UPPER_LEFT});
    Write(page, "Windows", 12, 1, 2, COLUMNS - 2, "Teletext/[CLOCKS_WINDOWS]",
          {.color = TT_CYAN, .alignment = Alignment::UPPER_LEFT});
    Footer(page, "Teletext/[FOOTER_BACK]");
    return page;
}

Object& BuildIndexPage(Object& parent) {
    Object& page = NewPage(parent, "IndexPage");
    Banner(page, "Teletext/[INDEX_TITLE]", TT_RED, TT_YELLOW);
    Write(page, "Intro", 3, 1, 1, COLUMNS - 2, "Teletext/[INDEX_INTRO]", {.color = TT_CYAN});
    Object& track = page.AddChild("Track", {.position = {0, 4}});
    constexpr std::array<const char*, 4> LETTERS{"E", "X", "I", "T"};
    std::array<RiddleIndexEntry, 4> entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Veyla's stops are 30 apart, so 15 puts each letter halfway between two, at -35, -5, 25
        // and 55. She stands left of the riddle she is at and passes it once it is solved.
        const float x = HomeRiddlesContent::VEYLAS_POSITION.at(i) + 15;
        Object& column = track.AddChild(std::string("Riddle") + LETTERS.at(i), {.position = {x, 0}, .size = {28, 70}});
        // The white of these labels and the empty number are only a start: HomeRiddlesContent
        // colours them, fills the number in and hides the tick of an unsolved riddle.
        Text& letter = skin::AddLabel(column, "Letter", {.anchor = Anchor::TOP, .position = {0, -12}, .size = {28, 24}},
                                      "", {.size = 22, .color = TT_WHITE, .bold = true});
        letter.SetText(LETTERS.at(i));
        Text& label = skin::AddLabel(column, "Label", {.anchor = Anchor::TOP, .position = {0, -32}, .size = {30, 8}},
                                     "Teletext/[INDEX_PAGE]", {.size = 6, .color = TT_WHITE, .bold = true});
        Text& number = skin::AddLabel(column, "Number", {.anchor = Anchor::TOP, .position = {0, -41}, .size = {30, 10}},
                                      "", {.size = 8, .color = TT_WHITE, .bold = true});
        Image& tick = AddImage(column, "Tick", {.anchor = Anchor::TOP, .position = {0, -53}},
                               {.sprite = Art("blocks/tick"), .blocksPointer = false});
        entries.at(i) = {.number = number, .label = label, .letter = letter, .ticker = tick};
    }
    // The floor runs from -65 to 85, 15 beyond Veyla's first and last stops.
    AddImage(track, "Floor", {.position = {10, -62}, .size = {150, 3}}, {.color = TT_MAGENTA, .blocksPointer = false});
    Object& veyla = AddImage(track, "Veyla", {.position = {HomeRiddlesContent::VEYLAS_POSITION.front(), -42.5f}},
                             {.sprite = Art("blocks/veyla"), .blocksPointer = false})
                        .GetObject();
    Footer(page, "Teletext/[FOOTER_INDEX]");
    page.Add<HomeRiddlesContent>(veyla, entries);
    return page;
}

/// What every riddle page shares: its banner, its question and the line that says how to answer.
Object& RiddlePage(Object& parent, int number) {
    // This number picks the name and the terms, RIDDLE2_TITLE and RIDDLE2 for 2. The number
    // reported to the controller comes from the riddle's own class, so the two must agree.
    Object& page = NewPage(parent, fmt::format("Riddle{}Page", number));
    Band(page, 1, 2, TT_BLUE);
    Blocks(page, "Mosaic", "blocks/mosaic", 1, 0);
    Write(page, "Title", 1, 3, 2, 19, fmt::format("Teletext/[RIDDLE{}_TITLE]", number),
          {.color = TT_YELLOW, .size = DOUBLE_SIZE});
    Blocks(page, "MosaicEnd", "blocks/mosaic", 1, COLUMNS - 3);
    Write(page, "Question", 4, 1, 5, COLUMNS - 2, fmt::format("Teletext/[RIDDLE{}]", number),
          {.alignment = Alignment::UPPER_LEFT});
    Footer(page, "Teletext/[FOOTER_RIDDLE]");
    return page;
}

// Riddle must be a component that can be made from the four text handles. They are passed in
// colour order, because the component writes the value of position i to the text at i.
template <class Riddle>
Object& BuildNumberRiddle(Object& parent, int number) {
    Object& page = RiddlePage(parent, number);
    std::array<Handle<Text>, COLOR_COUNT> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Boxes of 5 columns with gaps of 2 start at columns 1, 8, 15 and 22; the last ends at 26,
        // inside the 28.
        const int column = 1 + 7 * static_cast<int>(i);
        Band(page, 10, 4, ANSWER_COLORS.at(i), column, 5);
        const Color ink = i == 0 || i == 3 ? TT_WHITE : TT_BLACK;
        texts.at(i) = Write(page, std::string(COLOR_NAMES.at(i)) + "Text", 10, column, 4, 5, "",
                            {.color = ink, .size = 20, .alignment = Alignment::MIDDLE_CENTRE}, "?");
    }
    page.Add<Riddle>(texts);
    return page;
}

// PageTemplate is a plain function pointer that takes only the parent, so each riddle needs a
// function of its own to fix the class and the number.
Object& BuildRiddle1(Object& parent) {
    return BuildNumberRiddle<Riddle1Content>(parent, 1);
}

Object& BuildRiddle2(Object& parent) {
    return BuildNumberRiddle<Riddle2Content>(parent, 2);
}

/// The red picture is the right answer; the riddle shuffles them.
template <class Riddle>
Object& BuildPictureRiddle(Object& parent, int number, const std::array<const char*, COLOR_COUNT>& pictures) {
    Object& page = RiddlePage(parent, number);
    // The fourth riddle sets its pictures' heights from this row; pictures 36 high and 27 high share a top edge.
    Object& row = page.AddChild("Pictures", {.position = {0, 28}});
    // The same value as PictureRiddleContent's private TALL_Y, so change both together: the third
    // riddle leaves its pictures at this height, while the fourth sets the height again from each
    // sprite.
    constexpr float TALL_Y = -63.5f;
    std::array<Handle<Image>, COLOR_COUNT> images;
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The centres are -84, -28, 28 and 84. Frames 50 wide leave gaps of 6, and the outer
        // edges, at 109, stay within the screen's 112.
        const float x = -84 + 56 * static_cast<float>(i);
        AddImage(row, "Frame", {.position = {x, -64}, .size = {50, 46}},
                 {.color = ANSWER_COLORS.at(i), .blocksPointer = false});
        AddImage(row, "Well", {.position = {x, -63.5f}, .size = {46, 40}}, {.color = TT_BLACK, .blocksPointer = false});
        // SetUpRiddle reads these sprites back before it shuffles them, so each image needs its
        // picture by the time the riddle is added.
        images.at(i) = AddImage(row, std::string(COLOR_NAMES.at(i)) + "Image", {.position = {x, TALL_Y}},
                                {.sprite = Art(pictures.at(i)), .type = ImageType::SIMPLE, .blocksPointer = false});
    }
    page.Add<Riddle>(images);
    return page;
}

Object& BuildRiddle3(Object& parent) {
    // The coat comes first and so is the right answer; the order of the other three doesn't affect
    // which answer is right.
    return BuildPictureRiddle<Riddle3Content>(parent, 3,
                                              {"blocks/coat", "blocks/suitcase", "blocks/pram", "blocks/sack"});
}

Object& BuildRiddle4(Object& parent) {
    return BuildPictureRiddle<Riddle4Content>(
        parent, 4, {"blocks/hearing_aid", "blocks/kettle", "blocks/whistle", "blocks/canary"});
}

// This page needs no component: the answer was counted before it opened, and with no block set the
// next riddle's number can be typed from here.
Object& BuildCorrectPage(Object& parent) {
    Object& page = NewPage(parent, "CorrectPage");
    Banner(page, "Teletext/[CORRECT_TITLE]", TT_GREEN, TT_BLACK);
    Blocks(page, "Tick", "blocks/big_tick", 4, 2);
    Write(page, "Text", 5, 11, 6, 16, "Teletext/[CORRECT]", {.alignment = Alignment::UPPER_LEFT});
    Footer(page, "Teletext/[FOOTER_CORRECT]");
    return page;
}

Object& BuildErrorPage(Object& parent) {
    Object& page = NewPage(parent, "ErrorPage");
    Banner(page, "Teletext/[ERROR_TITLE]", TT_RED, TT_WHITE);
    Blocks(page, "Broken", "blocks/broken", 4, 2);
    Write(page, "Text", 5, 11, 6, 16, "Teletext/[ERROR]", {.color = TT_YELLOW, .alignment = Alignment::UPPER_LEFT});
    Footer(page, "Teletext/[FOOTER_ERROR]", TT_RED, TT_WHITE);
    page.Add<Error1Content>();
    return page;
}

Object& BuildWinPage(Object& parent) {
    Object& page = NewPage(parent, "WinPage");
    Write(page, "Loading", 2, 1, 2, COLUMNS - 2, "Teletext/[WIN_TITLE]",
          {.color = TT_CYAN, .size = DOUBLE_SIZE, .alignment = Alignment::MIDDLE_CENTRE});
    Image& hourglass =
        AddImage(page, "Hourglass", {.position = {0, -4}}, {.sprite = Art("hourglass"), .blocksPointer = false});
    // The flipbook must be there before HourgalssAnimationEvents, which looks it up when created
    // and also starts it.
    hourglass.GetObject().Add<Flipbook>("puzzles/teletext_hourglass");
    hourglass.GetObject().Add<HourgalssAnimationEvents>();
    Write(page, "Wait", 14, 1, 2, COLUMNS - 2, "Teletext/[WIN]",
          {.color = TT_YELLOW, .alignment = Alignment::MIDDLE_CENTRE});
    // Added after the texts and the hourglass so that it covers them; WinContent hides it until
    // the hourglass ends.
    Image& noise = AddImage(page, "TVNoise", Placement::Fill(),
                            {.sprite = Art("noise"), .type = ImageType::SIMPLE, .blocksPointer = false});
    noise.GetObject().Add<Flipbook>("puzzles/teletext_noise").Play();
    page.Add<WinContent>(noise.GetObject());
    return page;
}

// Many of these numbers are written again in PAGES_NUMBERS and in the constants of the controller
// and the navigation, so a change has to be made in each place. Riddles 2 to 4 and the win page
// start locked; the controller unlocks them, and after a wrong answer it locks 214, 353 and 727
// again.
PagesPrefabs PageTable() {
    return {.contentPrefabs = {
                {.prefab = BuildHomePage, .pageNumber = 100},
                {.prefab = BuildIndexPage, .pageNumber = 101},
                {.prefab = BuildClocksPage, .pageNumber = 102},
                {.prefab = BuildRiddle1, .pageNumber = 105},
                {.prefab = BuildRiddle2, .pageNumber = 214, .isLocked = true},
                {.prefab = BuildRiddle3, .pageNumber = 353, .isLocked = true},
                {.prefab = BuildRiddle4, .pageNumber = 727, .isLocked = true},
                {.prefab = BuildCorrectPage, .pageNumber = 444},
                {.prefab = BuildErrorPage, .pageNumber = 999},
                {.prefab = BuildWinPage, .pageNumber = 1, .isLocked = true},
            }};
}

// The remote, from its top left corner.
constexpr Vec2 REMOTE_SIZE{70, 210};
constexpr Vec2 KEY_SIZE{18, 14};
constexpr float KEY_GAP = 3;
constexpr Vec2 COLOR_KEY_SIZE{14, 10};
constexpr float COLOR_KEY_GAP = 2;
constexpr float COLOR_ROW_Y = -26;
constexpr float FIRST_KEY_ROW_Y = -42;

// With anchor and pivot both at the top left, a position is the offset between the two corners,
// and y is negative going down.
Placement FromRemoteTop(Vec2 position, Vec2 size) {
    return {.anchor = Anchor::TOP_LEFT, .position = position, .size = size, .pivot = Vec2{0, 1}};
}

Object& BuildNumberKey(Object& remote, int digit, Vec2 position) {
    Image& key =
        AddImage(remote, fmt::format("Key{}", digit), FromRemoteTop(position, KEY_SIZE), {.sprite = Art("remote/key")});
    Object& object = key.GetObject();
    object.Add<BoxCollider>();
    Text& label = skin::AddLabel(object, "Label", {.position = {0, 1}, .size = KEY_SIZE}, "",
                                 {.size = 8, .color = palette::MOON, .bold = true});
    label.SetText(std::to_string(digit));
    Object& focus =
        AddImage(object, "Selected", Placement::Fill(-2), {.sprite = Art("remote/focus"), .blocksPointer = false})
            .GetObject();
    object.Add<ButtonNumber>(digit, focus);
    auto& handler = object.Add<ButtonNumberHandler>(Art("remote/key_pressed"), label.GetObject());
    PointerTarget& target = PointerTarget::Of(object);
    target.onDown.Connect(&handler, [&handler](const PointerEvent&) { handler.OnPressHandler(); });
    target.onUp.Connect(&handler, [&handler](const PointerEvent&) { handler.OnReleaseHandler(); });
    return object;
}

ButtonColor& BuildColorKey(Object& remote, std::size_t index, Vec2 position) {
    const std::string name = COLOR_NAMES.at(index);
    Image& frame = AddImage(remote, "Color" + name, FromRemoteTop(position, COLOR_KEY_SIZE),
                            {.sprite = Art("remote/color_focus")});
    // The object is the focus frame itself, and the coloured face is a child that lies over it.
    Object& object = frame.GetObject();
    object.Add<BoxCollider>();
    const Sprite released = Art("remote/" + name);
    Image& face = AddImage(object, "Face", Placement::Fill(), {.sprite = released});
    // The cast holds only while COLOR_NAMES follows the enum: index 2 is yellow in both.
    auto& button = object.Add<ButtonColor>(static_cast<BUTTON_COLOR>(index), frame, Art("remote/" + name + "_pressed"),
                                           released, face);
    PointerTarget& target = PointerTarget::Of(object);
    target.onDown.Connect(&button, [&button](const PointerEvent&) { button.DoPressed(); });
    target.onUp.Connect(&button, [&button](const PointerEvent&) { button.DoReleased(); });
    target.onClick.Connect(&button, [&button](const PointerEvent&) { button.DoClick(); });
    return button;
}

struct Remote {
    Handle<ToggleMando> toggle;
    std::vector<Handle<Object>> buttons;
};

Remote BuildRemote(Object& canvas, Handle<TeletextNavigation> navigation) {
    Object& remote = canvas.AddChild("Mando", {.size = REMOTE_SIZE, .pivot = Vec2{0, 1}});
    Image& body = AddImage(remote, "Background", Placement::Fill(), {.sprite = Art("remote/body")});
    Object& handle = AddImage(remote, "Dragger", {.anchor = Anchor::TOP, .position = {0, -8}, .size = {34, 14}},
                              {.sprite = Art("remote/handle")})
                         .GetObject();
    skin::AddPadGlyph(remote, ControlType::Action3, {.anchor = Anchor::TOP_LEFT, .position = {8, -8}});

    std::vector<Handle<Object>> buttons;
    std::vector<Handle<ButtonColor>> colors;
    // Half of what three keys and two gaps leave of the width: (70 - 54 - 6) / 2 = 5, so the
    // columns start at 5, 26 and 47.
    const float keysLeft = (REMOTE_SIZE.x - 3 * KEY_SIZE.x - 2 * KEY_GAP) / 2;
    constexpr std::array<int, 10> DIGITS{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (std::size_t i = 0; i < DIGITS.size(); ++i) {
        // The nought sits under the eight.
        const std::size_t place = DIGITS.at(i) == 0 ? 10 : i;
        // Column and row come from the place: digit 5 has place 4, column 1 of row 1, at 26 and
        // -59. Nought skips place 9 and takes 10, column 1 of row 3, at 26 and -93.
        const Vec2 position{keysLeft + static_cast<float>(place % 3) * (KEY_SIZE.x + KEY_GAP),
                            FIRST_KEY_ROW_Y - static_cast<float>(place / 3) * (KEY_SIZE.y + KEY_GAP)};
        buttons.emplace_back(BuildNumberKey(remote, DIGITS.at(i), position));
    }
    // By the same sum, (70 - 56 - 6) / 2 = 4, so the keys start at 4, 20, 36 and 52.
    const float colorsLeft = (REMOTE_SIZE.x - 4 * COLOR_KEY_SIZE.x - 3 * COLOR_KEY_GAP) / 2;
    for (std::size_t i = 0; i < COLOR_COUNT; ++i) {
        ButtonColor& color = BuildColorKey(
            remote, i, {colorsLeft + static_cast<float>(i) * (COLOR_KEY_SIZE.x + COLOR_KEY_GAP), COLOR_ROW_Y});
        colors.emplace_back(color);
        // The colour keys go into both lists: after the digits for the puzzle controller, and
        // alone for ColoresController. The digits have to come first, so that key 1 heads the list
        // and is the gamepad's first choice.
        buttons.emplace_back(color.GetObject());
    }
    remote.Add<MandoController>(navigation);
    remote.Add<ColoresController>(colors);
    auto& toggle = remote.Add<ToggleMando>(remote, handle, body.GetObject());
    PointerTarget::Of(handle).onClick.Connect(&toggle, [&toggle](const PointerEvent&) { toggle.OnPressHandler(); });
    return {toggle, buttons};
}

} // namespace

void BuildTeletextScene(Object& scene) {
    Camera& camera = AddPixelCamera(scene, {.background = palette::INK});
    auto& interference = camera.GetObject().Add<TVStaticEffect>();
    interference.SetEnabled(false);

    Canvas& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE);
    Object& root = canvas.GetObject();
    root.Add<CanvasScalatorPuzzleTV>();
    AddImage(root, "Wall", {.size = {480, 270}}, {.sprite = Art("set/wall"), .blocksPointer = false});

    Object& television = AddImage(root, "Television", {.position = TELEVISION_POSITION},
                                  {.sprite = Art("set/television"), .blocksPointer = false})
                             .GetObject();
    Object& screen = AddImage(television, "Screen", {.position = SCREEN_OFFSET, .size = SCREEN_SIZE},
                              {.color = TT_BLACK, .blocksPointer = false})
                         .GetObject();
    // The header shares row 0: 5 columns for the page, 4 for the digits, and from column 10 two
    // fields of 9 up to the right edge. P100 and the hyphens are what the navigation writes once
    // home has opened.
    Text& section = Write(screen, "CurrentSection", 0, 0, 1, 5, "", {.color = TT_WHITE}, "P100");
    Text& digits = Write(screen, "Navigation", 0, 5, 1, 4, "", {}, "---");
    Write(screen, "Service", 0, 10, 1, 9, "Teletext/[SERVICE]", {.color = TT_YELLOW});
    Write(screen, "Clock", 0, 19, 1, 9, "Teletext/[CLOCK]", {.color = TT_YELLOW, .alignment = Alignment::MIDDLE_RIGHT});
    // The pages lie over the header, so that the snow of the last one covers the whole screen.
    Object& holder = screen.AddChild("HolderContent", {.size = SCREEN_SIZE});
    // Glass and shine come after the holder, so they lie over whatever page is shown.
    AddImage(television, "Glass", {.position = SCREEN_OFFSET}, {.sprite = Art("set/glass"), .blocksPointer = false});
    Object& shine = AddImage(television, "NoiseShine", {.position = SCREEN_OFFSET},
                             {.sprite = Art("set/shine"), .blocksPointer = false})
                        .GetObject();

    auto& content = screen.Add<TeletextContent>(PageTable(), holder);
    // Made after the content, whose handle it takes, and before the remote, which takes its own.
    auto& navigation = screen.Add<TeletextNavigation>(digits, section, content);

    const Remote remote = BuildRemote(root, navigation);

    Object& controller = scene.AddChild("PuzzleTeletextController");
    controller.Add<PuzzleTeletextController>(remote.buttons, shine);
    controller.Add<PuzzleTeletextCameraFiltersController>(interference);
    // The search's offset is given as 8 and multiplied by the board's scale: at a scale of 3 it is
    // 24.
    const float scale = CanvasScalatorPuzzleTV::Board().WithWholeScale().Scale();
    controller.Add<LookForCollider2D>(ColliderSearch{.startRaycastOffcast = 8 * scale});
    controller.Add<PuzzleTeletextGamepadController>(remote.toggle);
}

} // namespace veyla::puzzles
