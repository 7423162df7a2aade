/*
 * Builds and runs a credits panel that fades in and out over the scene and turns between two
 * pictures. A click on an arrow passes its page number to Credits2Controller::OnChangeContent,
 * which starts TurnPage to swap the picture between two fades. The current page, the running fade
 * and the running turn are kept in the controller, and new requests are checked against them or
 * replace them.
 */
#include "menus/endings/image_credits.h"

#include "engine/core/screen.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"
#include "menus/common/fading_panel.h"

namespace veyla::menus {
namespace {

/// The panel is laid out for this many lines, at which an art pixel is this large.
constexpr float FULL_HEIGHT = 1080;
constexpr float ART_PIXEL = 6;
/// The pages are drawn twice as finely as the frame.
constexpr Vec2 PAGE_SIZE{220, 130};

Credits2ArrowButton& AddArrow(Object& frame, std::string name, int page, const std::string& side, ControlType bumper) {
    constexpr float FROM_MIDDLE = 130;
    // Page 0 puts the arrow to the left of the frame's middle, any other page to the right.
    const Placement placement{.position = {page == 0 ? -FROM_MIDDLE : FROM_MIDDLE, 0}};
    // The image has to start with the unlit sprite, because the arrow's constructor takes whatever
    // the image shows as its inactive look.
    Image& image = AddImage(frame, std::move(name), placement, {.sprite = "screens/keys/" + side + "_off"});
    Object& object = image.GetObject();
    skin::AddPadGlyph(object, bumper, {.position = {0.5f, -18.5f}});
    auto& arrow = object.Add<Credits2ArrowButton>(page, image, "screens/keys/" + side);
    PointerTarget::Of(object).onClick.Connect(&arrow, &Credits2ArrowButton::OnClick);
    return arrow;
}

} // namespace

void Credits2ArrowButton::OnClick() const {
    PlaySound(BUTTON_SOUND);
    Credits2Controller::instance->OnChangeContent(id);
}

// Looks up the group and the canvas on its own object, so both must be there before the controller
// is.
void Credits2Controller::OnCreate() {
    canvasGroup = GetObject().Get<CanvasGroup>();
    canvasGroup->SetAlpha(0);
    SetShown(false);
    SetArrows();
    // Shrinks the panel on low screens but does not enlarge it on high ones. At 720 lines the
    // factor is 2/3, so an art pixel takes 4 screen pixels instead of 6; at 2160 lines it stays at
    // 1.
    GetObject().Get<Canvas>()->SetScaleFactor(std::min(Screen::Size().y / FULL_HEIGHT, 1.0f));
}

void Credits2Controller::DoShow() {
    SetShown(true);
    // A DoHide still under way would otherwise go on fading, and its completion would mark the
    // reopened panel as hidden.
    fade.Kill();
    fade = FadeTo(canvasGroup, 1, SPEED);
}

void Credits2Controller::DoHide() {
    fade.Kill();
    // The group blocks the pointer until the fade is over, so that clicks do not reach the menu
    // behind a panel still in view.
    fade = FadeTo(canvasGroup, 0, SPEED).OnComplete({this, [this] { SetShown(false); }});
}

void Credits2Controller::OnChangeContent(int page) {
    // A request made during a turn is dropped, not queued.
    if (page == currentContent || turning.IsRunning() || page < 0 || page >= std::ssize(parts.contentImages))
        return;
    // Set before the routine starts, since TurnPage reads it to choose the sprite.
    currentContent = page;
    SetArrows();
    turning = Start(TurnPage());
}

void Credits2Controller::SetShown(bool shown) {
    isShown = shown;
    canvasGroup->SetBlocksPointer(shown);
    canvasGroup->SetInteractable(shown);
}

// Holds for two pages only, as do the arrows' fixed targets, 0 and 1.
void Credits2Controller::SetArrows() {
    parts.leftButton->SetLit(currentContent != 0);
    parts.rightButton->SetLit(currentContent == 0);
}

Routine Credits2Controller::TurnPage() {
    co_await FadeTo(parts.contentImage, 0, SPEED);
    // Swapped while the picture is fully transparent, so that the change itself is not seen.
    parts.contentImage->SetSprite(parts.contentImages[currentContent]);
    FadeTo(parts.contentImage, 1, SPEED);
}

Credits2Controller& BuildImageCredits(Object& scene) {
    Object& canvas = AddPixelCanvas(scene, "CreditsCanvas", CanvasOrder::DIALOG, DrawSpace::SCREEN).GetObject();
    canvas.Add<CanvasGroup>();
    skin::AddDimmer(canvas);
    Object& frame =
        skin::AddPanel(canvas, "Frame", {.size = PAGE_SIZE + 16.0f, .scale = Vec2{ART_PIXEL}}, skin::DIALOG);
    const std::vector<Sprite> pages{"screens/credit_pages/team", "screens/credit_pages/libraries"};
    // The picture starts with the first page, to agree with currentContent, which starts at 0.
    auto& credits = canvas.Add<Credits2Controller>(
        ImageCreditsParts{.contentImages = pages,
                          .contentImage = skin::AddPicture(frame, "Page", {.size = PAGE_SIZE}, pages.front()),
                          .leftButton = AddArrow(frame, "PreviousPage", 0, "left", ControlType::LeftBumper),
                          .rightButton = AddArrow(frame, "NextPage", 1, "right", ControlType::RightBumper)});
    skin::AddButton(frame, "CloseCredits", {.position = {130.5f, 64}},
                    {.icon = "close", .style = skin::ButtonStyle::WOOD, .sound = "close_button"})
        .buttonPressedCallback.Connect(&credits, &Credits2Controller::DoHide);
    return credits;
}

} // namespace veyla::menus
