/*
 * Writes the start date, the time stayed and the total time away into the menu's texts. Each
 * component refreshes its text when it is enabled, and has a public method for refreshing it after
 * the data has changed.
 */
#include "menus/start_menu/clock_texts.h"

#include "engine/core/object.h"
#include "engine/resources/terms.h"
#include "engine/text/unicode.h"
#include "engine/ui/text.h"
#include "framework/ui/localized_text.h"
#include "framework/utilities/utils.h"
#include "story/saves/player_prefs_utils.h"
#include "story/time/time_controller.h"
#include "story/time/time_events.h"

namespace veyla::menus {
namespace {

std::string DateAndTimeLines(UtcTime moment) {
    using unicode::DateFormat;
    const LocalTime time = ToLocalTime(moment);
    return unicode::FormatDate(time, DateFormat::SHORT_DATE, Terms::SystemLanguage()) + '\n' +
           unicode::FormatDate(time, DateFormat::LONG_TIME, Terms::SystemLanguage());
}

} // namespace

void ShowStartDate::OnCreate() {
    // The text for a game not yet begun is localized when it is written, so a change of language
    // must write it again.
    Terms::LanguageChanged().Connect(this, &ShowStartDate::DoUpdateStartDateText);
}

void ShowStartDate::DoUpdateStartDateText() const {
    const std::optional<UtcTime> start = story::TimeController::InitializeStartGameDate();
    GetObject().Get<Text>()->SetText(start ? DateAndTimeLines(*start) : Localize("UI/[NOT_STARTED]"));
}

void ShowStayedTimeText::DoUpdateStayedTimeText() const {
    GetObject().Get<Text>()->SetText(
        Utils::TotalSecondsToFormattedTime(story::PlayerPrefsUtils::RetrieveTotalTimeStayed()));
}

void ShowTotalAwayTimeText::DoUpdateAwayTimeText(int seconds) const {
    GetObject().Get<Text>()->SetText(Utils::TotalSecondsToFormattedTime(seconds));
}

void ShowTotalAwayTimeText::DoResetAwayTimeText() const {
    // The total is read anew from the TimeController; the update event only says when.
    DoUpdateAwayTimeText(story::TimeController::instance->GetTotalAway());
}

void ShowTotalAwayTimeText::OnUpdateAwayTimeEvent(const story::UpdateAwayTimeEvent&) {
    // Nothing sets isListening again once OnDisable has cleared it. From then on the text changes
    // only when it is enabled or on a direct call.
    if (isListening)
        DoResetAwayTimeText();
}

} // namespace veyla::menus
