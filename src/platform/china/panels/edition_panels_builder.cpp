/*
 * Lays out the edition's panels for the start menu and the row of buttons that leads to them. Each
 * panel gets a canvas of its own, which holds the layout and, added last, the component that runs
 * it. Two templates cover the repeated shapes, a scrolling document and a short notice with an
 * emblem. The settings panel and the button row are built after the notices, because their buttons
 * are connected to panels that must already exist.
 */
#include "engine/core/clock.h"
#include "engine/resources/terms.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "framework/input/input_controller.h"
#include "platform/china/panels/edition_panels.h"
#include "platform/device/device.h"
#include "platform/notice.h"
#include "platform/platform_filters.h"

namespace veyla::platform {
namespace {

constexpr const char* CLOSE = "Edition/[CLOSE]";
constexpr Vec2 SETTING_PANEL_SIZE{164, 130};
/// The panels that the settings panel opens hide it whole, edges and corners, rather than let it show above and below.
constexpr Vec2 OVER_SETTING_PANEL_SIZE{NOTICE_SIZE.x, SETTING_PANEL_SIZE.y + 12};

/// Lets the pad's left stick and its directions move a scroll view.
class PadScroller : public Component {
public:
    explicit PadScroller(Handle<ScrollView> view) : view(view) {}

private:
    static constexpr float UNITS_PER_SECOND = 90;

    void OnUpdate() override {
        const Gamepad& pad = InputController::instance->GetDevice();
        // Up is positive. The stick and the directions add up, so both held together scroll faster
        // than either alone.
        const float push =
            pad.Value(ControlType::LeftStickY) + pad.Value(ControlType::DPadUp) - pad.Value(ControlType::DPadDown);
        // Below the threshold a stick at rest would make the text creep. The frame time keeps the
        // speed even: a push of 1 moves 90 units a second, or 1.5 in a frame of a sixtieth.
        if (std::abs(push) > InputController::MIN_MAG)
            view->ScrollBy({0, push * UNITS_PER_SECOND * Clock::Delta()});
    }

    Handle<ScrollView> view;
};

Object& AddPanelCanvas(Object& scene, std::string name) {
    return AddPixelCanvas(scene, std::move(name), CanvasOrder::PLATFORM).GetObject();
}

/// A store may need a wording of its own, under the document's name and its publisher's.
std::string DocumentTerm(std::string_view document, std::string generalTerm) {
    const bool xiaoMi = Device::Settings().channel == PelVersion::IsXiaoMi;
    // The channel picks the suffix, and the result is used only if it has a translation; otherwise
    // the general term stands in, so a missing wording never leaves the document blank.
    const std::string term = std::string(document) + (xiaoMi ? "_Pelvarn" : "_Tolka");
    return Terms::Translate(term).empty() ? std::move(generalTerm) : term;
}

void AddScrollingText(Object& body, std::string term) {
    // The well is 22 units shorter than the body and raised by half of that, which keeps its top
    // flush and leaves the whole 22 below for the buttons.
    Object& well =
        skin::AddPanel(body, "Well", {.anchor = Anchor::FILL, .position = {0, 11}, .size = {0, -22}}, skin::INSET);
    // Fourteen units narrower and moved two to the left, the view keeps 5 free at its left and 9
    // at its right, where the track runs. Its mask cuts off the text that is scrolled out.
    Object& view = well.AddChild("View", {.anchor = Anchor::FILL, .position = {-2, 0}, .size = {-14, -6}});
    view.Add<Mask>();
    Text& text = skin::AddLabel(view, "Text", {.anchor = Anchor::TOP_EDGE}, std::move(term),
                                skin::BODY.Sized(5.5f).Aligned(Alignment::UPPER_LEFT));
    // The text must keep its size and grow downwards instead of shrinking to fit, or there would
    // be nothing to scroll.
    text.SetBestFit(false);
    text.GetObject().Add<ContentFitter>(ContentFitterSettings{.height = true});

    Object& track = well.AddChild("Track", {.anchor = Anchor::RIGHT_EDGE, .position = {-3, 0}, .size = {2, -6}});
    Object& thumb = AddImage(track, "Thumb", Placement::Fill(), {.color = palette::BRASS}).GetObject();
    well.Add<PadScroller>(well.Add<ScrollView>(
        ScrollSettings{.content = text.GetObject(), .movementType = MovementType::CLAMPED, .scrollbarThumb = thumb}));
}

template <class DocumentPanel, class WebButton>
void AddDocument(Object& scene, const std::string& name, std::string titleTerm, std::string textTerm) {
    Object& canvas = AddPanelCanvas(scene, name);
    const skin::Dialog dialog = skin::AddDialog(canvas, "Dialog", {232, 152}, std::move(titleTerm));
    AddScrollingText(dialog.body, std::move(textTerm));
    // WebButton is a ButtonAction, which connects itself to the button on its object at the start,
    // so no callback is set here.
    AddDialogButton(dialog.body, name + "Button", "Edition/[ON_THE_WEB]", Slot::LEFT).GetObject().Add<WebButton>();
    GenericButtonScript& close = AddDialogButton(dialog.body, "CloseButton_" + name, CLOSE, Slot::RIGHT);
    // The panel has no main action of its own, so the close button fills both places.
    canvas.Add<DocumentPanel>(Panel::Buttons{close, close});
}

// The callers fill this by position, and all but the last field are strings: a changed order would
// still compile and put texts in the wrong places. New fields belong at the end, with a default.
struct NoticeFace {
    std::string titleTerm;
    std::string emblem;
    std::string textTerm;
    std::string closeName;
    /// Empty for a notice that only closes.
    std::string actionName;
    std::string actionTerm;
    Vec2 size = NOTICE_SIZE;
};

template <class NoticePanel>
NoticePanel& AddNoticePanel(Object& scene, std::string name, const NoticeFace& face) {
    Object& canvas = AddPanelCanvas(scene, std::move(name));
    const Notice notice = AddNotice(canvas, "Dialog", face.titleTerm, face.emblem, face.textTerm, face.size);
    Object& body = notice.dialog.body;
    const bool hasAction = !face.actionName.empty();
    // Close makes room at the left for an action, and takes the middle when it is alone.
    GenericButtonScript& close = AddDialogButton(body, face.closeName, CLOSE, hasAction ? Slot::LEFT : Slot::MIDDLE);
    // Without an action `main` is the close button itself, so the panel gets two valid buttons
    // either way.
    GenericButtonScript& main =
        hasAction ? AddDialogButton(body, face.actionName, face.actionTerm, Slot::RIGHT) : close;
    auto& panel = canvas.Add<NoticePanel>(Panel::Buttons{main, close});
    // Decided at compile time: a panel class without SetMessage skips the call, which would not
    // compile for it.
    if constexpr (requires { panel.SetMessage(notice.text); })
        panel.SetMessage(notice.text);
    return panel;
}

void AddSettingPanel(Object& scene, Panel& rating, EventPanel& coins) {
    Object& canvas = AddPanelCanvas(scene, "SettingPanel");
    // It lies under the panels that it opens.
    canvas.Get<Canvas>()->sortingOrder -= 1;
    Object& body = skin::AddDialog(canvas, "Dialog", SETTING_PANEL_SIZE, "Edition/[MORE_TITLE]").body;

    float top = -1;
    const auto addRow = [&](std::string name, std::string term) -> GenericButtonScript& {
        // std::exchange hands out the current top and stores the next, so the rows lie at -1, -23
        // and -45. At 18 units high, they have gaps of 4.
        const Placement row{.anchor = Anchor::TOP, .position = {0, std::exchange(top, top - 22)}, .size = {124, 18}};
        return skin::AddButton(body, std::move(name), row, {.term = std::move(term), .style = skin::ButtonStyle::WOOD});
    };
    // The rating panel is a plain Panel with no event, so its button opens it directly; the coin
    // panel is an EventPanel and goes through its send.
    addRow("Rate", "Edition/[RATE_TITLE]").buttonPressedCallback.Connect(&rating, &Panel::Open);
    addRow("Coins", "Edition/[COINS_TITLE]").buttonPressedCallback.Connect(&coins, &EventPanel::send);
    Object& moreGames = addRow("MoreGame", "Edition/[MORE_GAMES]").GetObject();
    moreGames.Add<MoreGame>();
    // Only the Android SDK has such a page.
    moreGames.Add<DisplayIfPlatform>(std::vector{Platform::ANDROID});

    GenericButtonScript& close = AddDialogButton(body, "CloseButton_SettingPanel", CLOSE);
    canvas.Add<UiCanvas_SettingPanel>(Panel::Buttons{close, close});
}

void AddButtonRow(Object& holder, Panel& ageNotice) {
    // The age notice has no event either, which is why this function needs a reference to it. The
    // email and settings buttons only dispatch events, and need none to their panels.
    AddButton(holder, "AgeButton", {.anchor = Anchor::LEFT}, {.sprite = "platform/emblems/age"},
              {.pressed = {.tint = palette::MIST}})
        .onClick.Connect(&ageNotice, &Panel::Open);

    const auto addIconButton = [&](std::string name, float x, std::string icon) -> GenericButtonScript& {
        return skin::AddButton(holder, std::move(name), {.anchor = Anchor::RIGHT, .position = {x, 0}},
                               {.icon = std::move(icon), .style = skin::ButtonStyle::WOOD});
    };
    addIconButton("EmailButton", -20, "letter").GetObject().Add<EmailButton>();
    GenericButtonScript& settings = addIconButton("BtnSetting", 0, "menu");
    // The component sits on the button's own object, so the event that hides it takes the whole
    // button away.
    settings.GetObject().Add<BtnSetting>(settings);
}

} // namespace

void BuildEditionPanels(Object& scene, Object& holder) {
    AddDocument<UiCanvas_PrivacyPolicy, PrivacyPolicyButton>(scene, "PrivacyPolicy", "Edition/[PRIVACY_TITLE]",
                                                             DocumentTerm("隐私政策", "Edition/[PRIVACY]"));
    AddDocument<UiCanvas_UserAgreement, UserAgreementButton>(scene, "UserAgreement", "Edition/[AGREEMENT_TITLE]",
                                                             DocumentTerm("用户协议", "Edition/[AGREEMENT]"));
    AddNoticePanel<UiCanvas_EmailPanel>(
        scene, "EmailPanel", {"Edition/[CONTACT_TITLE]", "letter", "Edition/[CONTACT]", "Btn_Close_UserPanel"});
    // The text term repeats COINS_TERM, which the panel sets again at each opening; a change has
    // to be made in both places.
    auto& coins = AddNoticePanel<UiCanvas_MoneyNotEnoughPanel>(scene, "MoneyNotEnoughPanel",
                                                               {"Edition/[COINS_TITLE]", "coins", "Edition/[COINS]",
                                                                "Btn_Close_UserPanel", "Btn_GetReward",
                                                                "Edition/[WATCH]", OVER_SETTING_PANEL_SIZE});
    auto& rating =
        AddNoticePanel<ScorePanelShow>(scene, "ScorePanel",
                                       {"Edition/[RATE_TITLE]", "star", "Edition/[RATE]", "CloseButton_ScorePanel",
                                        "ScoreButton", "Edition/[RATE_NOW]", OVER_SETTING_PANEL_SIZE});
    auto& ageNotice = AddNoticePanel<UiCanvas_AgePanel>(
        scene, "AgePanel", {"Edition/[AGE_TITLE]", "age", "Edition/[AGE]", "CloseButton_AgePanel"});

    // Takes the rating and coin panels by reference, so it has to follow them. Its canvas order,
    // not its place here, puts it beneath them.
    AddSettingPanel(scene, rating, coins);
    AddButtonRow(holder, ageNotice);
}

} // namespace veyla::platform
