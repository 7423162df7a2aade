/*
 * Builds the row of answer keys and runs it through events. When answers are offered, the
 * controller picks a key for each, places and shows it, and brings the labels to one size. A
 * pressed key queues its answer with a count of its presses; the controller hears that same event
 * and marks the key chosen and the others free. Sending hides the keys on offer, and they stay
 * hidden until the next offer.
 */
#include "chat/answers/answer_buttons.h"

#include "engine/core/log.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/language/text_adapters.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/skin.h"

namespace veyla::chat {
namespace {

constexpr float K_FADE_DURATION = 0.8f;
constexpr float HOVER_FADE_SECONDS = 0.3f;
constexpr float LABEL_SIZE = 4.5f;
constexpr float SMALLEST_LABEL = 2.5f;
/// The keys' rectangles overlap; their faces stand this far inside them.
constexpr float FACE_INSET = 3.5f;

struct RowLayout {
    /// From one key's middle to the next.
    float pitch;
    float keyWidth;
};

// Widths are in the row's units and each limit is inclusive. Three keys in a row 180 wide miss the
// 179 limit and take {57, 61}: the faces are 61 - 2 * 3.5 = 54 wide, which leaves a gap of 3
// between them. A new limit has to keep the list ascending, as the first match wins.
RowLayout LayoutOf(std::size_t keys, float rowWidth) {
    constexpr RowLayout ONE_OR_TWO{77, 78};
    constexpr std::pair<float, RowLayout> THREE_UP_TO_WIDTH[] = {{179, {51, 55}}, {200, {57, 61}}};
    constexpr RowLayout THREE_WIDE{66, 72};
    if (keys < 3)
        return ONE_OR_TWO;
    for (const auto& [width, layout] : THREE_UP_TO_WIDTH)
        if (rowWidth <= width)
            return layout;
    return THREE_WIDE;
}

// Listed from left to right, as the options are. Two keys leave out the middle one. The caller
// caps `keys` at three; for zero it gets three positions and reads none of them.
std::vector<ButtonPosition> PositionsOf(std::size_t keys) {
    using enum ButtonPosition;
    if (keys == 1)
        return {CENTER};
    return keys == 2 ? std::vector{LEFT, RIGHT} : std::vector{LEFT, CENTER, RIGHT};
}

// Anchored to the middle of the row and stretched over its height. The place along the row and the
// width are left to the controller, which sets them anew with each offer.
InputButtonScript& AddAnswerKey(Object& row, std::string name, ButtonPosition position) {
    constexpr Color HOVERED{1, 0.95f, 0.85f, 1};
    constexpr Oscillation PULSE{.startValue = 1, .endValue = 0.65f, .speed = 1};
    Object& object = row.AddChild(std::move(name), {.anchor = {{0.5f, 0}, {0.5f, 1}}});
    Image& face =
        skin::AddPicture(object, "Face", {.anchor = Anchor::FILL, .size = {-2 * FACE_INSET, 0}}, "chat/console/answer");
    auto& button = object.Add<Button>(ButtonSettings{
        .hovered = {.tint = HOVERED}, .pressed = {.sprite = "chat/console/answer_pressed"}, .face = face});
    Object& top = face.GetObject().AddChild("Top", {.anchor = Anchor::FILL, .position = {0, 1}, .size = {-6, -6}});
    Object& label =
        AddText(
            top, "Text", Placement::Fill(),
            {.size = LABEL_SIZE, .font = BOLD_FONT, .lineSpacing = 0.9f, .minSize = SMALLEST_LABEL, .colorTags = false})
            .GetObject();
    label.Add<AdaptFeedbackButtonToLanguage>();
    label.Add<TextAlphaOscillator>(PULSE);
    // The pointer is a child of the hover picture, so the one canvas group fades both. It starts
    // at alpha 0, unseen until `ShowHover`.
    Object& hover = skin::AddPicture(face.GetObject(), "Hover", Placement::Fill(-1), "chat/console/hover").GetObject();
    skin::AddPicture(hover, "Pointer", {.anchor = Anchor::TOP, .position = {0, 2}}, "chat/console/pointer");
    auto& script = object.Add<InputButtonScript>(position, object.Add<GenericButtonScript>(button, top), face,
                                                 object.Add<CanvasGroup>(),
                                                 hover.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0}));
    object.SetActive(false);
    return script;
}

} // namespace

InputButtonScript::InputButtonScript(ButtonPosition buttonPosition, GenericButtonScript& key, Image& face,
                                     CanvasGroup& group, CanvasGroup& hover)
    : buttonPosition(buttonPosition), key(key), buttonText(key.GetText()), face(face), group(group), hover(hover) {}

void InputButtonScript::OnCreate() {
    key->buttonPressedCallback.Connect(this, &InputButtonScript::Release);
}

void InputButtonScript::ShowButton(const std::string& buttonString, story::SentenceModel feedback, int option) {
    feedbackText = std::move(feedback);
    optionIndex = option;
    // Presses are counted afresh for each offer; otherwise the first press of a new answer could
    // count as a second one and lock the key.
    releases = 0;
    GetObject().SetActive(true);
    buttonText->SetText(unicode::ToUpper(buttonString));
    // `MatchFontSizes` may have shrunk the label for the last offer, so the full size is put back
    // before it is adapted to the language.
    buttonText->SetFontSize(LABEL_SIZE);
    buttonText->GetObject().Get<AdaptFeedbackButtonToLanguage>()->AdaptSize();
    EnableButton();
    PlaySound("Yorv_Keyboard_appears");
    group->SetAlpha(0);
    // A fade-out still running from `HideButton` would otherwise switch the object off at its end,
    // while the new answer is on show.
    fade.Kill();
    fade = FadeTo(group, 1, K_FADE_DURATION);
}

// The key refuses presses at once, but its object stays active until the fade is over.
void InputButtonScript::HideButton() {
    key->SetInteractable(false);
    fade.Kill();
    fade = FadeTo(group, 0, K_FADE_DURATION).OnComplete({this, [this] { GetObject().SetActive(false); }});
}

void InputButtonScript::ShowHover(bool isShown) {
    // Stops the opposite fade, so that a quick move on and off the key does not leave two of them
    // pulling at the same alpha.
    Tweens::KillOn(hover);
    FadeTo(hover, isShown ? 1 : 0, HOVER_FADE_SECONDS);
}

// The count goes up before it is sent, so the first press reports 1. The answer line writes at
// once from 2 on.
void InputButtonScript::Release() {
    QueueEvent(FeedbackReleasedEvent{.buttonPosition = buttonPosition,
                                     .feedbackText = feedbackText,
                                     .optionIndex = optionIndex,
                                     .releases = ++releases});
}

// A chosen key stays open after its first press and locks from the second. The count survives a
// change to another key: after A, B, A, the key A stands at 2 and locks. Choosing another key
// opens it again, whatever its count.
void InputButtonScript::SetChosen(bool isChosen) {
    face->SetSprite(isChosen ? "chat/console/answer_chosen" : "chat/console/answer");
    // Sets the whole colour, alpha included, so that a label does not stay faded where its pulse
    // stopped.
    buttonText->SetColor(palette::ENGRAVING);
    buttonText->GetObject().Get<TextAlphaOscillator>()->SetEnabled(isChosen);
    key->SetInteractable(!isChosen || releases < 2);
}

void InputButtonsController::OnCreate() {
    Listen(&InputButtonsController::OnFeedbackShowEvent);
    Listen(&InputButtonsController::OnFeedbackReleasedEvent);
    Listen(&InputButtonsController::OnSendReleasedEvent);
}

void InputButtonsController::OnFeedbackShowEvent(const FeedbackShowEvent& event) {
    const FeedbackModel& model = event.feedbackModel;
    // Options beyond the number of keys are logged and dropped; the first ones are still offered.
    const std::size_t count = std::min(model.buttonTexts.size(), buttons.size());
    if (count < model.buttonTexts.size())
        Log::Error("The chat has keys for {} options, not {}", count, model.buttonTexts.size());

    // Keys of the last offer may still be fading out, and the new one may not use them all.
    for (const Handle<InputButtonScript>& button : buttons)
        button->GetObject().SetActive(false);
    offered.clear();
    const RowLayout layout = LayoutOf(count, GetObject().Size().x);
    const std::vector<ButtonPosition> positions = PositionsOf(count);
    for (std::size_t option = 0; option < count; ++option) {
        InputButtonScript& button = *offered.emplace_back(buttons.at(static_cast<std::size_t>(positions[option])));
        // Counts in steps from the row's middle: -1, 0, 1 for three keys; -0.5 and 0.5 for two,
        // which a pitch of 77 puts at -38.5 and 38.5; 0 for one.
        const float place = static_cast<float>(option) - static_cast<float>(count - 1) / 2;
        button.GetObject().SetAnchoredPosition({place * layout.pitch, 0});
        button.GetObject().SetSizeDelta({layout.keyWidth, 0});
        button.ShowButton(model.buttonTexts[option], model.feedbackTexts[option], static_cast<int>(option));
    }
    MatchFontSizes();
}

// Has to run after all the keys have their widths and texts, on which the fitted sizes depend.
// Labels fitted to 4.5, 3.2 and 4 all end at 3.2. With nothing on offer, no size is set.
void InputButtonsController::MatchFontSizes() {
    float smallest = std::numeric_limits<float>::max();
    for (const Handle<InputButtonScript>& button : offered)
        smallest = std::min(smallest, button->buttonText->FittedSize());
    for (const Handle<InputButtonScript>& button : offered)
        button->buttonText->SetFontSize(smallest);
}

void InputButtonsController::OnFeedbackReleasedEvent(const FeedbackReleasedEvent& event) {
    for (const Handle<InputButtonScript>& button : offered) {
        if (button->buttonPosition == event.buttonPosition)
            button->HighlightButton();
        else
            button->EnableButton();
    }
}

// The list is emptied before the keys begin to fade, so `Offered` gives none of them meanwhile,
// and a release event that arrives late marks no key.
void InputButtonsController::OnSendReleasedEvent(const SendReleasedEvent&) {
    for (const Handle<InputButtonScript>& button : std::exchange(offered, {}))
        button->HideButton();
}

InputButtonsController& BuildAnswerButtons(Object& parent, const Placement& placement) {
    Object& row = parent.AddChild("Answers", placement);
    // The controller finds a key by using its `ButtonPosition` as an index, so this order has to
    // follow the enum's values.
    const std::array<Handle<InputButtonScript>, 3> buttons{AddAnswerKey(row, "AnswerCenter", ButtonPosition::CENTER),
                                                           AddAnswerKey(row, "AnswerRight", ButtonPosition::RIGHT),
                                                           AddAnswerKey(row, "AnswerLeft", ButtonPosition::LEFT)};
    return row.Add<InputButtonsController>(buttons);
}

} // namespace veyla::chat
