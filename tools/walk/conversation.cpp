/*
 * Answers the chat as a player would, by finding the keys on offer and operating them through the
 * Walker. Everything read from the screen goes through InChat, so a hidden chat looks the same as
 * one that offers nothing. The two steps, Answer and Name, wait for their moment and then leave
 * the sending to SendAnswer and SendName. Nothing is kept between calls: the keys are looked up
 * afresh each time.
 */
#include "walk/conversation.h"

#include "chat/answers/answer_buttons.h"
#include "chat/answers/name_input.h"
#include "chat/conversation/user_interface_controller.h"
#include "engine/text/unicode.h"
#include "engine/ui/text.h"
#include "framework/ui/generic_button_script.h"

#include <optional>

namespace veyla::walk {
namespace {

/// She can talk for minutes between two choices.
constexpr double CHOICE_WAIT_SECONDS = 600;
/// Enough for the line to be finished by one tap and sent by the next.
constexpr double SETTLING_SECONDS = 0.1;
constexpr int MOST_SEND_TAPS = 3;

const ObjectPlace SEND_KEY{"SendButton"};

/// Null while the chat is not on the screen.
template <class T>
T* InChat(std::string_view path) {
    // The panel is looked up by its full path, so a change in the layout of the chat has to be
    // followed here.
    const auto chat = chat::UserInterfaceController::instance;
    if (!chat || !chat->ScreenCanvas().IsActive())
        return nullptr;
    return chat->ScreenCanvas().Find("Cabinet/Column/Chat/InputPanel/" + std::string(path))->Get<T>();
}

std::span<const Handle<chat::InputButtonScript>> OfferedKeys() {
    const auto* answers = InChat<chat::InputButtonsController>("Answers");
    return answers ? answers->Offered() : std::span<const Handle<chat::InputButtonScript>>();
}

/// A whole caption comes before a part of one.
std::optional<std::size_t> PlaceOfAnswer(std::string_view text) {
    const std::vector<std::string> captions = OfferedAnswers();
    // The kind of match is the outer loop, so a whole caption wins wherever it stands: with "Not
    // now" and "No" on offer, "no" gives place 1, although place 0 contains it too. Among equals
    // the leftmost wins.
    for (const auto matches : {unicode::EqualsIgnoringCase, unicode::ContainsIgnoringCase})
        for (std::size_t place = 0; place < captions.size(); ++place)
            if (matches(captions[place], text))
                return place;
    return std::nullopt;
}

// Where the focus stands is unknown, so it is first pushed left once per key, which reaches the
// left end from anywhere. For place 2 of three keys that is three pushes left and two right. This
// counts on the focus staying put at the left end.
void HighlightAnswer(Walker& walker, std::size_t place) {
    for (std::size_t step = 0; step < OfferedKeys().size(); ++step)
        walker.PressControl(ControlType::DPadLeft);
    for (std::size_t step = 0; step < place; ++step)
        walker.PressControl(ControlType::DPadRight);
}

} // namespace

std::vector<std::string> OfferedAnswers() {
    std::vector<std::string> captions;
    for (const Handle<chat::InputButtonScript>& key : OfferedKeys())
        captions.push_back(key->buttonText->GetText());
    return captions;
}

// The place must be below the number of answers now on offer; it is not checked here.
void SendAnswer(Walker& walker, std::size_t place) {
    // A key that is locked is the chosen one already.
    if (const chat::InputButtonScript& answer = *OfferedKeys()[place]; answer.key->GetButton().IsInteractable()) {
        if (Walker::HoldsPad())
            HighlightAnswer(walker, place);
        walker.Operate(ObjectPlace{answer.GetObject().Name()}, ControlType::Action1);
    }
    // One tap may only finish the line being spoken, so the send key is tried up to three times.
    // The answer counts as sent once no keys are offered.
    for (int tap = 0; tap < MOST_SEND_TAPS; ++tap) {
        walker.Operate(SEND_KEY, ControlType::Action2);
        if (walker.WaitFor([] { return OfferedKeys().empty(); }, SETTLING_SECONDS))
            return;
    }
    throw StepFailure("the answer was not sent");
}

bool IsNameAsked() {
    const auto* name = InChat<chat::InputNameScript>("InputLine");
    return name && name->IsOpen();
}

// The field is tapped before the typing. Unlike SendAnswer, this sends once and does not wait for
// the result.
void SendName(Walker& walker, std::string_view name) {
    walker.Tap(ObjectPlace{"NameField"});
    walker.Type(name);
    walker.Operate(SEND_KEY, ControlType::Action2);
}

// The text comes first and may be followed by a time, which replaces the long default wait.
void Answer(Walker& walker, Arguments& arguments) {
    const std::string text = arguments.Text();
    walker.Require([&] { return PlaceOfAnswer(text).has_value(); },
                   arguments.OptionalSeconds().value_or(CHOICE_WAIT_SECONDS), "the answer is not offered");
    // Looked up again, because the wait only tells that the answer is there and not where.
    SendAnswer(walker, PlaceOfAnswer(text).value());
}

void Name(Walker& walker, Arguments& arguments) {
    const std::string name = arguments.Text();
    walker.Require(IsNameAsked, arguments.OptionalSeconds().value_or(CHOICE_WAIT_SECONDS), "no name is asked for");
    SendName(walker, name);
}

} // namespace veyla::walk
