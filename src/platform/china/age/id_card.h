#pragma once

#include "engine/core/clock.h"
#include "engine/core/routine.h"

#include <optional>
#include <string_view>

/// The checks of the real-name form. They are all local: a name or a number goes nowhere.
namespace veyla::platform::IDCardVertifyUtils {

/// One or more letters of any script, marks, digits and connectors.
bool CheckName(std::string_view nameStr);

/// A resident ID number: 17 digits and their check character by ISO 7064 MOD 11-2.
bool Verification(std::string_view id);

/// The holder's age in whole years. Nothing when characters 7 to 14 are not a date on or before `today`.
std::optional<int> CalculateAgeCorrect(std::string_view id, const LocalTime& today);

/// Finds out whether the date is a weekend day or, by the holiday service, a public holiday. Any failure of the service
/// means a working day.
Routine IsHolidayByDate(LocalTime date, bool* holiday);

} // namespace veyla::platform::IDCardVertifyUtils
