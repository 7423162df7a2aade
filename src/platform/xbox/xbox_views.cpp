/*
 * Shows the console's warnings and its signed-in user. XboxCanvasWarning collects the state of the
 * pad, the network and the platform's errors, shows the most pressing problem, and takes the
 * player back to the menu if the warning appears in a scene that cannot wait. The user card and
 * the selection dialog poll the Xbox platform every frame instead of listening to it, so they
 * follow logins, log-outs and late pictures by themselves. The three Build functions at the end
 * create the objects and hand them to these components.
 */
#include "platform/xbox/xbox_views.h"

#include "engine/input/input.h"
#include "framework/constants.h"
#include "framework/input/input_controller.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/ui/localized_text.h"
#include "platform/notice.h"
#include "platform/platforms_wrapper.h"
#include "platform/xbox/xbox_platform.h"
#include "story/saves/persistence_wrapper.h"
#include "story/saves/persistent_data_controller.h"

#include <fmt/format.h>

namespace veyla::platform {
namespace {

constexpr float PICTURE_FADE_SECONDS = 0.5f;

// The cast to a reference throws when another platform is running, so this may be called only on
// the console.
XboxPlatform& Xbox() {
    return dynamic_cast<XboxPlatform&>(*PlatformsWrapper::instance->platform);
}

/// Nothing is lost by waiting in these scenes, and a puzzle would be.
bool StaysUnderWarning(int scene) {
    // The puzzles' numbers lie in two ranges, both with their ends included, as the parts A to D
    // of the second puzzle are tested apart.
    const bool puzzle = (scene >= Constants::PUZZLE_1_SCENE && scene <= Constants::PUZZLE_17_SCENE) ||
                        (scene >= Constants::PUZZLE_2_SCENE_A && scene <= Constants::PUZZLE_2_SCENE_D);
    // The test by order relies on the menu and the scenes before it having the lowest numbers.
    // PUZZLE_3_PRE lies among the puzzles but does not count as one.
    return scene <= Constants::MENU_VIEW || (puzzle && scene != Constants::PUZZLE_3_PRE);
}

// Holds references only; the objects themselves belong to the scene and must outlive any use of
// the card.
struct UserCard {
    Object& object;
    Text& name;
    Image& picture;
};

/// `emptySeat` leaves a shadow of a guest where the picture comes, so that the card does not stand empty.
UserCard AddUserCard(Object& parent, Anchor anchor, Vec2 position, bool emptySeat = false) {
    Object& card = skin::AddPanel(parent, "XboxUser", {.anchor = anchor, .position = position, .size = {92, 24}});
    const Placement picturePlace{.anchor = Anchor::LEFT, .position = {4, 0}, .size = {16, 16}};
    if (emptySeat)
        AddImage(card, "Nobody", picturePlace,
                 {.sprite = Sprite("platform/emblems/guest"), .color = palette::TEAL, .type = ImageType::SIMPLE});
    // Added after the shadow and at the same place, so it covers the guest once it fades in. Until
    // then it is fully transparent.
    Image& picture = AddImage(card, "Picture", picturePlace, {.color = WHITE.WithAlpha(0)});
    Text& name = skin::AddLabel(card, "Name", {.anchor = Anchor::RIGHT, .position = {-4, 0}, .size = {64, 16}}, "",
                                skin::BODY.Aligned(Alignment::MIDDLE_LEFT));
    return {card, name, picture};
}

// Keys made here differ only in height, text and control. The glyph shows the pad control, but the
// press itself is read by the component, not by the glyph.
GenericButtonScript& AddPadKey(Object& parent, std::string name, float y, ControlType control, std::string term) {
    GenericButtonScript& key = skin::AddButton(
        parent, std::move(name), {.position = {0, y}, .size = {92, skin::BUTTON_SIZE.y}}, {.term = std::move(term)});
    skin::AddPadGlyph(key.GetObject(), control, {.anchor = Anchor::LEFT, .position = {-14, 0}});
    return key;
}

} // namespace

void XboxCanvasWarning::ShowAndroidMessage() {
    Say("", "padlock");
    // This text is set directly, not by a term, and has to follow Say, which would otherwise
    // replace it with its empty term.
    textField->SetText("PLEASE, RESTART AND GRANT PERMISSIONS TO USE THE GAME");
    ShowWarningMessage(true);
}

void XboxCanvasWarning::Say(std::string term, std::string_view emblemName) {
    SetTerm(*textField, std::move(term));
    // The short name is completed to a sprite path: "padlock" becomes "platform/emblems/padlock".
    emblem->SetSprite(Sprite(fmt::format("platform/emblems/{}", emblemName)));
}

void XboxCanvasWarning::OnCreate() {
    GetObject().KeepAcrossScenes();

    Console& console = *Device::instance->console;
    console.onlineStateChanged.Connect(this, &XboxCanvasWarning::OnOnlineStateChanged);
    Input::PadConnectionChanged().Connect(this, &XboxCanvasWarning::OnGamepadStateChange);
    Listen(&XboxCanvasWarning::OnPlatformErrorEvent);
    // The signal tells only of changes, so the present state is read once here; a game started
    // offline then warns from the beginning.
    OnOnlineStateChanged(console.GetOnlineState());
}

void XboxCanvasWarning::OnGamepadStateChange(int, bool isConnected) {
    gamepadOk = isConnected;
    UpdateWarningMessage();
}

void XboxCanvasWarning::OnPlatformErrorEvent(const story::PlatformErrorEvent& event) {
    platformError = event.error;
    UpdateWarningMessage();
}

void XboxCanvasWarning::OnOnlineStateChanged(ConsoleOnlineState state) {
    internetOk = XboxPlatform::CreateOnlineState(state) == OnlineState::Online;
    // Both errors that MostPressing knows come from being offline, so they lapse when the console
    // is online again.
    if (internetOk)
        platformError = PlatformError::None;
    UpdateWarningMessage();
}

// The order of the tests is the order of importance. With the pad unplugged and the network down,
// the pad is named first; once it is back, the network's warning takes its place. An empty term
// means that nothing is wrong.
XboxCanvasWarning::Problem XboxCanvasWarning::MostPressing() const {
    constexpr std::string_view OFFLINE = "offline";
    if (!gamepadOk)
        return {"UI/[WARNING_CONTROLLER]", "unplugged"};
    if (!internetOk)
        return {"UI/[WARNING_INTERNET]", OFFLINE};
    if (platformError == PlatformError::ErrorRetrievingDataNotOnline)
        return {"UI/[WARNING_RETRIEVING_DATA]", OFFLINE};
    if (platformError == PlatformError::ErrorPersistingDataNotOnline)
        return {"UI/[WARNING_SAVING_DATA]", OFFLINE};
    return {};
}

void XboxCanvasWarning::UpdateWarningMessage() {
    const Problem problem = MostPressing();
    // The text changes even while the dialog is open. When the last problem ends it is left alone,
    // so the dialog does not go blank while it fades out.
    if (!problem.term.empty())
        Say(problem.term, problem.emblem);
    ShowWarningMessage(!problem.term.empty());
}

void XboxCanvasWarning::ShowWarningMessage(bool show) {
    // Repeated calls with the same value end here, so a change from one problem to another neither
    // fades the dialog in again nor runs OnFadeComplete a second time.
    if (std::exchange(showingWarning, show) == show)
        return;
    if (show)
        dialog.Show().OnComplete({this, &XboxCanvasWarning::OnFadeComplete});
    else
        dialog.Hide();
}

// Runs only after the warning is fully visible, so the player can see why the scene is left.
// Without a FadeController there is no scene to judge, and nothing happens.
void XboxCanvasWarning::OnFadeComplete() {
    if (FadeController::instance && !StaysUnderWarning(FadeController::instance->GetCurrentScene()))
        Start(DisconnectOnceLoaded());
}

Routine XboxCanvasWarning::DisconnectOnceLoaded() {
    // The scene is read anew at each check, since the intro and the loading view pass on to
    // another scene by themselves.
    co_await Until([] {
        const int scene = FadeController::instance->GetCurrentScene();
        return scene != Constants::INTRO_VIEW && scene != Constants::LOADING_VIEW;
    });
    // A scene change under way has to end before the next is requested. The save's quit callback
    // then runs before the scene is left.
    co_await Until([] { return !FadeController::instance->IsLoading(); });
    story::PersistentDataController::instance->QuitPlayingCallback();
    LeaveForScene(Constants::MENU_VIEW);
}

void XboxUserInfoView::OnCreate() {
    // Destroyed at once rather than later, because OnUpdate calls Xbox(), which would throw on
    // another platform.
    if (!PlatformsWrapper::instance->IsXBOX())
        GetObject().DestroyNow();
}

void XboxUserInfoView::ShowUser() {
    usernameText->SetText(Xbox().GetCurrentUser()->name);
    // Called every frame while a user is signed in. As long as the picture's name is empty, the
    // exchange is not reached and imageLoaded stays false; the first frame with a name sets it and
    // starts the fade, and later frames return here.
    if (Xbox().GamerPic().empty() || std::exchange(imageLoaded, true))
        return;
    userImage->SetSprite(Sprite(Xbox().GamerPic()));
    FadeTo(userImage, 1, PICTURE_FADE_SECONDS);
}

void XboxUserInfoView::ShowNobody() {
    usernameText->SetText("");
    // A fade still running would raise the alpha again, so it is stopped before the picture is
    // hidden. Clearing imageLoaded lets the next user's picture fade in.
    Tweens::KillOn(userImage);
    userImage->SetAlpha(0);
    imageLoaded = false;
}

void XboxUserInfoView::OnUpdate() {
    if (Xbox().GetCurrentUser())
        ShowUser();
}

void XboxUserSelectionComponent::OnStart() {
    chooseKey->buttonPressedCallback.Connect(this, [] { Xbox().DoRequestLogin(); });
    startKey->buttonPressedCallback.Connect(this, &XboxUserSelectionComponent::StartGame);
}

void XboxUserSelectionComponent::OnUpdate() {
    // A user alone is not enough: the start stays locked until that user's save has been loaded as
    // well.
    const bool ready = Xbox().GetCurrentUser() && story::PersistenceWrapper::instance->IsDataLoaded();
    ready ? ShowUser() : ShowNobody();
    startKey->SetInteractable(ready);
    // True only on the frame where ready falls from true to false, as when the user changes. The
    // exchange stands on the left so that it stores the new value every frame.
    if (std::exchange(wasReadyToStart, ready) && !ready)
        showLoadingText();

    // The change of user is tested first, so pressing both controls in one frame does not start
    // the game. Starting checks ready again, as the pad does not go through the key that is
    // disabled.
    if (InputController::instance->WasPressedInput(ControlType::Action4))
        Xbox().DoRequestLogin();
    else if (ready && InputController::instance->WasPressedInput(ControlType::Action1))
        StartGame();
}

void XboxUserSelectionComponent::StartGame() const {
    showLoadingText();
    PlatformsWrapper::instance->LoadInitialScene();
}

void BuildXboxWarning(Object& scene) {
    Object& canvas = AddPixelCanvas(scene, "XboxCanvasWarning", CanvasOrder::ADVERT).GetObject();
    const skin::Dialog dialog = skin::AddDialog(canvas, "Holder", {176, 84});
    Image& emblem = skin::AddPicture(dialog.body, "Emblem", {.anchor = Anchor::TOP}, "platform/emblems/unplugged");
    Text& text = skin::AddLabel(dialog.body, "Text", {.anchor = Anchor::BOTTOM_EDGE, .size = {0, 30}}, "");
    // The component sits on the canvas, above the dialog it shows and hides, so keeping its object
    // across scenes takes the dialog along.
    canvas.Add<XboxCanvasWarning>(FadingDialog(dialog.group), emblem, text);
}

void BuildXboxUserInfo(Object& parent, Anchor corner, Vec2 position) {
    const UserCard card = AddUserCard(parent, corner, position);
    card.object.Add<XboxUserInfoView>(card.name, card.picture);
}

// The dialog is 236 wide: the doorstep takes 88 on the left and the column 124 on the right, which
// leaves 24 for the gaps.
void BuildXboxUserSelection(Object& parent, Callback<> showLoadingText) {
    const skin::Dialog dialog = skin::AddDialog(parent, "XboxUserSelection", {236, 154});
    AddDoorstep(dialog.body);
    Object& column = dialog.body.AddChild("Column", {.anchor = Anchor::RIGHT_EDGE, .size = {124, 0}});
    skin::AddLabel(column, "Title", {.position = {0, 50}, .size = {116, 14}}, "Console/[WHO]", skin::TITLE.Sized(9));
    const UserCard card = AddUserCard(column, Anchor::CENTRE, {0, 18}, true);
    // The order in which arguments are evaluated is not fixed, so each key gets its height, -20 or
    // -44, explicitly and does not depend on which is made first.
    dialog.root.Add<XboxUserSelectionComponent>(
        card.name, card.picture, AddPadKey(column, "ChooseUser", -20, ControlType::Action4, "Console/[CHANGE_USER]"),
        AddPadKey(column, "StartAsUser", -44, ControlType::Action1, "Console/[START]"), std::move(showLoadingText));
}

} // namespace veyla::platform
