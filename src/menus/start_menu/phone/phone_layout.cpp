/*
 * Builds the phone's start menu as a tree of objects and hands their components to the
 * controllers. BuildPhoneLayout makes the canvas, the front view, the column of section buttons
 * and the room for the panels, while Parts records collect the handles that the helpers return.
 * Each controller is added only after its record is filled. What StartMenuController works with
 * goes into `menu`, mostly under `menu.mobile`. The continue and clear buttons carry two
 * components each, one for the phone's own behaviour and one that ties them to
 * StartMenuController.
 */
#include "menus/start_menu/phone/phone_layout.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/effects/faders.h"
#include "framework/language/text_adapters.h"
#include "framework/scaling/canvas_scalers.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "framework/utilities/game_compile_properties.h"
#include "menus/common/clock_plate.h"
#include "menus/start_menu/image_credits.h"
#include "menus/start_menu/phone/section_panels.h"
#include "menus/start_menu/phone/start_menu_mobile_controller.h"
#include "platform/china/panels/edition_panels.h"
#include "platform/platform_filters.h"
#include "platform/xbox/xbox_views.h"

namespace veyla::menus {
namespace {

using Controller = StartMenuMobileController;

constexpr float MARGIN = 6;
constexpr float MEDALLION = 20;
constexpr float BACK_WIDTH = 54;
// The pivot in the middle of the left edge, so that an object grows to the right of its position
// and is centred on it in height.
constexpr Vec2 FROM_LEFT{0, 0.5f};
constexpr Vec2 START_SIZE{108, 28};

// One row of the column. The order in SECTIONS is the order on the screen, and it also sets the
// stagger when the buttons leave and return.
struct Section {
    MobileID id;
    // Names the object, and for a section without a term it is also the caption that the player
    // sees.
    const char* name;
    const char* picture;
    /// The developers' sections are not translated.
    const char* term;
};

// The languages must stay first, because AddNavigation takes the front item of the column as the
// languages button.
constexpr Section SECTIONS[] = {
    {MobileID::LANGUAGES, "LanguagesButton", "language", "UI/[LANGUAGE]"},
    {MobileID::TEXT_SPEED, "SettingsButton", "settings", "UI/[SETTINGS]"},
    {MobileID::STATS, "StatsButton", "stats", "UI/[STATS]"},
    {MobileID::CLEAR, "ClearButton", "clear", "UI/[CLEAR_DATA]"},
    {MobileID::LOAD_CHAPTER, "CHAPTERS", "chapters", ""},
    {MobileID::LOAD_NODE, "PUZZLES", "puzzles", ""},
    {MobileID::EXIT_GAME, "ExitButton", "exit", "UI/[EXIT]"},
};

/// Two pictures of `content/art/menus/buttons.svg`, and the group that fades the whole item.
GlowingItem::Face AddGlowingFace(Object& item, const std::string& picture, const Placement& placement) {
    // Each picture comes as a pair: "language" gives "menus/buttons/language" and
    // "menus/buttons/language_lit".
    const std::string sprite = "menus/buttons/" + picture;
    // StartMenuMobileController::SetBusy fetches this group from each column button without a
    // check, so an item of the column can't do without it.
    item.Add<CanvasGroup>();
    // The lit picture lies in the same place as the plain one and starts fully transparent, so the
    // item begins without its glow.
    return {.iconImage = skin::AddPicture(item, "Icon", placement, sprite),
            .iconImageGLOW = skin::AddPicture(item, "Glow", placement, sprite + "_lit", WHITE.WithAlpha(0)),
            .textColorRollOut = palette::PAPER,
            .textColorRollOver = palette::GLOW};
}

// Puts a caption to the right of the glowing picture. An item narrower than INDENT would leave the
// caption no width.
GlowingItem::Face AddCaptionedFace(Object& item, const char* picture, const char* term, float textSize) {
    constexpr float INDENT = MEDALLION + 4;
    GlowingItem::Face face = AddGlowingFace(item, picture, {.anchor = Anchor::LEFT});
    // The caption fills the item but for 24 at the left: it is made 24 narrower and moved right by
    // half of that, which keeps its right edge in place. A column button 88 wide leaves 64 for the
    // words.
    face.label =
        skin::AddLabel(item, "Caption", {.anchor = Anchor::FILL, .position = {INDENT / 2, 0}, .size = {-INDENT, 0}},
                       term, skin::HEADING.Sized(textSize).Colored(palette::PAPER).Aligned(Alignment::MIDDLE_LEFT));
    // With a group of its own the caption can change its opacity apart from the pictures, which
    // share the item's group.
    face.label->GetObject().Add<CanvasGroup>();
    return face;
}

/// Their words are short and their characters dense, so these languages get larger type.
void EnlargeForEastAsia(const Text& text, int size) {
    using enum LANG;
    // The same size goes to all four languages. Callers pass a little more than the label's own
    // size: 8 against 6.5 in the column, 13 against 11 on the continue button.
    text.GetObject().Add<TextSizeChanger>(
        std::vector<TextSize>{{JAPANESE, size}, {SOUTH_KOREAN, size}, {CHINESE, size}, {CHINESE_TRADITIONAL, size}});
}

// Makes the buttons from the top down and returns them in the order of SECTIONS. The loaders exist
// only in a debug build; whether an existing one shows is decided later, in
// UpdateLoadNodeVisibility.
std::vector<Handle<ItemMobileButton>> AddColumn(Object& holder) {
    const bool hasLoaders = GameCompileProperties::instance->isDebugBuild;
    // A debug build has one row more, so its rows are 19 apart instead of 22.
    const float step = hasLoaders ? MEDALLION - 1 : MEDALLION + 2;
    Object& column = holder.AddChild("Column", {.anchor = Anchor::LEFT_EDGE, .pivot = FROM_LEFT});

    std::vector<Handle<ItemMobileButton>> buttons;
    // The column is built COLUMN_DROP too high, and StartMenuMobileController::OnCreate takes the
    // same amount off again. The first button thus rests at 18, or at 26 with loaders. Without
    // loaders the five rows rest at 18, -4, -26, -48 and -70.
    float y = (hasLoaders ? 26 : 18) + Controller::COLUMN_DROP;
    for (const Section& section : SECTIONS) {
        // The missing term is the only mark of a loader, so a new section for players needs one or
        // it vanishes outside debug builds.
        const bool isLoader = std::string_view(section.term).empty();
        if (isLoader && !hasLoaders)
            continue;
        // The height stays 1 below the step, so that neighbouring buttons never overlap.
        Object& object = column.AddChild(
            section.name, {.anchor = Anchor::LEFT, .position = {Controller::COLUMN_X, y}, .size = {88, step - 1}});
        const GlowingItem::Face face = AddCaptionedFace(object, section.picture, section.term, 6.5f);
        EnlargeForEastAsia(*face.label, 8);
        // A loader has no term to look up, so its object's name is written into the label as plain
        // text.
        if (isLoader)
            face.label->SetText(section.name);
        // The id stored here is what ButtonOf and the map in BuildPhoneLayout search by, so no two
        // sections may share one.
        buttons.emplace_back(object.Add<ItemMobileButton>(section.id, face));
        // The exit shares the puzzles' place, as only one of them shows at a time.
        if (section.id != MobileID::LOAD_NODE)
            y -= step;
    }
    // With loaders the chapters rest at -50, and the puzzles and the exit both at -69.
    return buttons;
}

// Makes the start button, enters its text and its ItemButton in `layout`, and returns the
// component that StartMenuMobileController shows and hides. It belongs to the holder and not to
// the front view, so it doesn't fade with the front's group.
ItemContinueMobileButton& AddContinueButton(Object& holder, StartMenuController::Layout& layout) {
    Object& button = holder.AddChild(
        "ContinueButton", {.anchor = Anchor::BOTTOM_RIGHT, .position = {-MARGIN, MARGIN}, .size = START_SIZE});
    GlowingItem::Face face = AddGlowingFace(button, "start", {});
    // The caption is left blank because StartMenuController::DoUpdateButtonText sets its term,
    // which depends on whether a game is stored. Its box keeps 21 free at the left and 7 at the
    // right.
    face.label = skin::AddLabel(button, "Text", {.anchor = Anchor::FILL, .position = {7, 0.5f}, .size = {-28, -8}}, "",
                                {.size = 11, .color = palette::LAMP, .bold = true});
    // These replace the colours that AddGlowingFace chose, and must be set before the face is
    // handed to the component at the end.
    face.textColorRollOut = palette::LAMP;
    face.textColorRollOver = BLACK;
    layout.continueText = face.label;
    EnlargeForEastAsia(*face.label, 13);
    // Characters without descenders sit higher between the stitches than capitals do.
    face.label->GetObject().Add<AdaptTextPosition>(0.25f);
    // Only the two Chinese variants get this further shift in height.
    face.label->GetObject().Add<AdaptTextPositionY>(
        std::vector<LanguagePositionYText>{{"zh", 0.25f}, {"zh-tw", 0.25f}});

    // The arrow keys show their focus as corners round it.
    Image& corners = skin::AddPicture(button, "KeyFocus", Placement::Fill(-2), "menus/items/nothing");
    // This component makes the button a CONTINUE item for StartMenuController. The corners are its
    // only picture, so its focus stays apart from the glow of the phone's own component.
    layout.continueButton = button.Add<ItemButton>(
        StartMenuItemID::CONTINUE, 1, ItemParts{.iconImage = corners, .iconImageRollOver = "ui/skin/focus"});
    return button.Add<ItemContinueMobileButton>(face);
}

// Heights grow upwards, so the negative offsets from the top go down the screen. A size of 0 along
// an edge means the full length of that edge, as with the height of the shade and the width of the
// eaves.
void AddTitle(Object& front) {
    skin::AddPicture(front, "Shade", {.anchor = Anchor::LEFT_EDGE, .size = {150, 0}}, "menus/title/shade");
    skin::AddPicture(front, "Eaves", {.anchor = Anchor::TOP_EDGE, .size = {0, 40}}, "menus/title/eaves");
    skin::AddPicture(front, "Logo", {.anchor = Anchor::TOP_LEFT, .position = {2, -3}}, "menus/title/logo");
    skin::AddLabel(front, "Tagline", {.anchor = Anchor::TOP_LEFT, .position = {MARGIN + 1, -42}, .size = {112, 9}},
                   "Menu/[TAGLINE]",
                   {.size = 5.5f, .color = palette::MOON, .alignment = Alignment::MIDDLE_LEFT, .shadow = palette::INK});
}

void AddClocks(Object& front, StartMenuController::Parts& menu) {
    // The clocks stand 2 above the continue button: 6 + 28 + 2 = 36 from the bottom.
    constexpr float Y = MARGIN + START_SIZE.y + 2;
    // Positions count from the right edge, so adding the plate's width brings its left side to
    // -114, flush with the left side of the continue button. The other plate is flush with the
    // button's right side. Plates wider than 54 would overlap.
    constexpr float STAYED_X = -MARGIN - START_SIZE.x + CLOCK_PLATE_SIZE.x;
    menu.clockStayedController = AddClockPlate(front, story::TimerType::STAY, Anchor::BOTTOM_RIGHT, {STAYED_X, Y});
    menu.clockAwayController = AddClockPlate(front, story::TimerType::AWAY, Anchor::BOTTOM_RIGHT, {-MARGIN, Y});
}

/// The agreement and the privacy policy, which are all that this layout has of the item tree.
StartMenuController::Items AddLinks(Object& front) {
    // Two rows of this height and a gap of 1 reach from the margin to 6 + 18 + 1 = 25 above the
    // bottom.
    constexpr Vec2 SIZE{66, 9};
    // The controller puts the first of them half a screen, in menu units, above this origin.
    const float top = MARGIN + SIZE.y * 2 + 1 - Screen::Size().y / 2 * MENU_UNIT;
    // The right side lies at -120, which leaves a margin of 6 to the continue button.
    Object& links =
        front.AddChild("Links", {.anchor = Anchor::BOTTOM_RIGHT, .position = {-2 * MARGIN - START_SIZE.x, top}});
    // The returned reference stays valid because the link's object owns the component, not this
    // function.
    const auto add = [&](const char* name, StartMenuItemID id, const char* term) -> ItemButton& {
        Object& link = links.AddChild(name, {.anchor = Anchor::TOP_RIGHT, .size = SIZE});
        const ItemParts parts = AddItemParts(link, term);
        return link.Add<ItemButton>(id, 1, parts, WithSkinColors({}));
    };
    // StartMenuController::ShowLayout stacks the items in this order from the top, so the
    // agreement stands above the policy.
    return {add("UserAgreementItem", StartMenuItemID::UserAgreement, "Edition/[AGREEMENT_TITLE]"),
            add("PrivacyPolicyItem", StartMenuItemID::PrivacyPolicy, "Edition/[PRIVACY_TITLE]")};
}

// Fills the top right corner from right to left: the edition's buttons, the credits button, then
// the login. The places depend on the width of the edition's buttons, so a change there moves the
// others along.
void AddTopRow(Object& scene, Object& front, Credits2Controller& credits) {
    constexpr float ROW_Y = -3;
    // The left side of the edition's buttons, counted from the right edge of the screen.
    const float editionLeft = -MARGIN - platform::EDITION_BUTTONS_SIZE.x;
    platform::BuildEditionPanels(scene, front.AddChild("Edition", {.anchor = Anchor::TOP_RIGHT,
                                                                   .position = {-MARGIN, ROW_Y},
                                                                   .size = platform::EDITION_BUTTONS_SIZE}));

    auto& monitor =
        skin::AddButton(front, "CreditsButton", {.anchor = Anchor::TOP_RIGHT, .position = {editionLeft - 3, ROW_Y - 3}},
                        {.icon = "info", .style = skin::ButtonStyle::WOOD});
    // The credits must exist before this row is built, because the button is connected to them
    // directly.
    monitor.buttonPressedCallback.Connect(&credits, &Credits2Controller::DoShow);
    skin::AddPadGlyph(monitor.GetObject(), ControlType::Command, {.anchor = Anchor::BOTTOM, .position = {0, -9}});

    Object& login = front.AddChild(
        "LoginButton",
        {.anchor = Anchor::TOP_RIGHT, .position = {editionLeft - 23, ROW_Y - 2}, .size = {48, MEDALLION}});
    login.Add<LoginMobileButton>(AddCaptionedFace(login, "login", "Menu/[LOGIN]", 5));
    // The login is meant for Android alone, which lets the Xbox user's info take the very same
    // position.
    login.Add<ItemPlatformSpecific>(std::vector{story::Platform::ANDROID});
    platform::BuildXboxUserInfo(front, Anchor::TOP_RIGHT, {editionLeft - 23, ROW_Y - 2});

    // A television has no pointer for the links, so the pad gets a way to the policy.
    Object& policy =
        skin::AddButton(front, "PrivacyPolicyButton",
                        {.anchor = Anchor::TOP_RIGHT, .position = {-MARGIN, -40}, .size = {62, 14}},
                        {.term = "Edition/[PRIVACY_TITLE]", .style = skin::ButtonStyle::WOOD, .textSize = 5})
            .GetObject();
    policy.Add<platform::PrivacyPolicyButton>();
    policy.Add<platform::DisplayIfTVBox>();
    policy.Add<ButtonItem>();
}

// Builds the way out of a section. The caption is 54 - 20 - 3 = 31 wide, which leaves a gap of 3
// before a picture as wide as MEDALLION.
ItemBackMobile& AddBackItem(Object& holder) {
    Object& back = holder.AddChild(
        "BackButton", {.anchor = Anchor::TOP_RIGHT, .position = {-MARGIN, -2}, .size = {BACK_WIDTH, MEDALLION}});
    Image& picture = skin::AddPicture(back, "Icon", {.anchor = Anchor::RIGHT}, "menus/buttons/back");
    Text& caption = skin::AddLabel(back, "Caption", {.anchor = Anchor::LEFT, .size = {BACK_WIDTH - MEDALLION - 3, 10}},
                                   "UI/[BACK]", skin::BODY.Aligned(Alignment::MIDDLE_RIGHT));
    skin::AddPadGlyph(back, ControlType::Action2, {.anchor = Anchor::BOTTOM_RIGHT, .position = {4, -3}});
    back.Add<FadeInOnEnable>(picture, caption);
    // The menu opens on the column, where there is nothing to go back from.
    // StartMenuMobileController::ShowColumnView switches the button on when a section opens.
    back.SetActive(false);
    return back.Add<ItemBackMobile>();
}

/// Gives the room for the panels.
Object& AddContentArea(Object& holder, MobileContentController::Parts& parts) {
    constexpr Placement MIDDLE{.position = {0, -11}, .size = PANEL_SIZE};
    // The title starts 6 to the right of the medallion of the open section's button.
    constexpr float TITLE_X = Controller::COLUMN_X + MEDALLION + 6;

    Object& sheet = skin::AddPicture(holder, "Sheet", Placement::Fill(), {}, palette::INK.WithAlpha(0.55f)).GetObject();
    parts.sheet = sheet.Add<CanvasGroup>();
    // The frame is 18 larger than the panels both ways, so a border of 9 shows on every side.
    skin::AddPicture(sheet, "Frame", {.position = MIDDLE.position, .size = PANEL_SIZE + Vec2(18)}, skin::DIALOG);
    // The pivot and HEADING_DEPTH put the title level with the place to which the clicked button
    // moves, but for 1 in height. A change of only one of the two would part them.
    parts.textTitle = skin::AddLabel(holder, "Title",
                                     {.anchor = Anchor::TOP_LEFT,
                                      .position = {TITLE_X, 1 - Controller::HEADING_DEPTH},
                                      .size = {162, 17},
                                      .pivot = FROM_LEFT},
                                     "", skin::TITLE.Aligned(Alignment::MIDDLE_LEFT));
    parts.separationImage =
        skin::AddPicture(holder, "Separator", {.anchor = Anchor::TOP_LEFT, .position = {TITLE_X, -22}},
                         "menus/title/rule")
            .GetObject();
    return holder.AddChild("Content", MIDDLE);
}

// Completes the record from BuildSectionPanels with what lies outside the sections. The column,
// the continue button and the back button must already be in `parts`, and the column must not be
// empty.
void AddNavigation(Object& holder, StartMenuScreenInputHandler::Parts navigation, const Controller::Parts& parts,
                   const Credits2Controller& credits) {

    // The credits go ahead of the sections' panels, so a search from the start of the list meets
    // them first.
    navigation.panels.insert(navigation.panels.begin(),
                             {.screen = StartMenuScreenInputHandler::Screen::Credits2, .group = credits.Group()});
    navigation.languagesButton = parts.items.front()->GetObject();
    navigation.continueButton = parts.continueButton->GetObject();
    navigation.backButton = parts.backItem;

    holder.Add<StartMenuScreenInputHandler>(std::move(navigation));
}

} // namespace

// The order of the calls follows their needs: the credits come before the top row that opens them,
// the column before the panels that refer to its buttons, and everything before the controller
// that receives `parts`.
void BuildPhoneLayout(Object& scene, StartMenuController::Parts& menu) {
    Object& holder = AddPixelCanvas(scene, "MenuMobileHolder", CanvasOrder::SCENE).GetObject();
    // A phone that is short in inches gets a smaller menu, so that its buttons fit.
    holder.Add<MenuCanvasScalator>(PhysicalBase::PIXELS);
    menu.mobile.holder = holder;
    holder.SetActive(menu.isMobile);
    Credits2Controller& credits = BuildImageCredits(scene);

    Controller::Parts parts;
    Object& front = holder.AddChild("Front", Placement::Fill());
    // This one group covers all that hangs under the front view, the title and the top row
    // included, and not only the clocks that its name mentions.
    parts.clocksCanvasGroup = front.Add<CanvasGroup>();
    AddTitle(front);
    AddTopRow(scene, front, credits);
    AddClocks(front, menu);
    menu.mobile.items = AddLinks(front);
    parts.versionText =
        skin::AddLabel(front, "Version", {.anchor = Anchor::BOTTOM_LEFT, .position = {MARGIN, 1}, .size = {60, 6}}, "",
                       skin::CAPTION.Sized(4).Aligned(Alignment::MIDDLE_LEFT));
    parts.continueButton = AddContinueButton(holder, menu.mobile);

    MobileContentController::Parts content;
    Object& body = AddContentArea(holder, content);
    parts.items = AddColumn(holder);
    parts.backItem = AddBackItem(holder);

    std::map<MobileID, Handle<Object>> buttons;
    for (const Handle<ItemMobileButton>& item : parts.items)
        buttons[item->itemID] = item->GetObject();
    // The section's button becomes a CLEAR_DATA item as well, so that StartMenuController can hide
    // it while no game is stored.
    menu.mobile.clearDataButton = buttons.at(MobileID::CLEAR)->Add<ItemButton>(StartMenuItemID::CLEAR_DATA, 1);
    // The map also tells which loaders to build, so it must hold the whole column by now.
    SectionPanels sections = BuildSectionPanels(body, holder.AddChild("Dialogs", Placement::Fill()), buttons);
    content.panels = sections.panels;
    parts.trophyTexts = sections.trophyTexts;
    parts.mobileContentController = holder.Add<MobileContentController>(content);

    AddNavigation(holder, sections.navigation, parts, credits);
    holder.Add<AndroidBackButton>();
    // The controller takes its parts by value, so later changes to `parts` would not reach it. Its
    // early order matters because its OnCreate may wipe the saves, and
    // StartMenuController::OnCreate reads whether a game is stored.
    holder.Add<Controller>(parts).SetOrder(-1);
}

} // namespace veyla::menus
