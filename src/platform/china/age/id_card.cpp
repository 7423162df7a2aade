/*
 * Checks the entries of the real-name form and tells free days from working days. The form calls
 * Verification first and CalculateAgeCorrect only for a number that passed; the age function still
 * checks the length and the date itself. The holiday check is a routine that answers through a
 * pointer, and asks the network only about weekdays.
 */
#include "platform/china/age/id_card.h"

#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/text/unicode.h"
#include "platform/device/device.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace veyla::platform::IDCardVertifyUtils {
namespace {

constexpr std::array WEIGHTS{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::size_t ID_LENGTH = WEIGHTS.size() + 1;
constexpr std::size_t YEAR_AT = 6;
constexpr std::size_t MONTH_AT = 10;
constexpr std::size_t DAY_AT = 12;
constexpr float HOLIDAY_TIMEOUT_SECONDS = 5;

bool Judge(int totalNum, char lastNum) {
    constexpr std::string_view BY_REMAINDER = "10X98765432";
    // A sum of 167 leaves 2 when divided by 11, and index 2 holds 'X'. A last character that is
    // neither a digit nor an x matches nothing.
    return BY_REMAINDER[totalNum % BY_REMAINDER.size()] == (lastNum == 'x' ? 'X' : lastNum);
}

// Reads 17 digits and the last character without a length check; Verification tests the length
// first.
bool Resolution(std::string_view id) {
    int total = 0;
    for (std::size_t i = 0; i < WEIGHTS.size(); ++i) {
        if (id[i] < '0' || id[i] > '9')
            return false;
        total += (id[i] - '0') * WEIGHTS[i];
    }
    return Judge(total, id.back());
}

std::chrono::year_month_day Date(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

} // namespace

// An empty name is no name: the form must not store "verified" for it.
bool CheckName(std::string_view nameStr) {
    return !nameStr.empty() && std::ranges::all_of(unicode::ToCodePoints(nameStr), unicode::IsWordCharacter);
}

bool Verification(std::string_view id) {
    return id.size() == ID_LENGTH && Resolution(id);
}

std::optional<int> CalculateAgeCorrect(std::string_view id, const LocalTime& today) {
    if (id.size() != ID_LENGTH)
        return std::nullopt;
    const auto field = [id](std::size_t at, std::size_t digits) {
        return ParseInteger(id.substr(at, digits)).value_or(0);
    };
    const int year = field(YEAR_AT, 4);
    const int month = field(MONTH_AT, 2);
    const int day = field(DAY_AT, 2);
    // A field that does not parse becomes 0, which is no month or day. Year 0 needs its own test,
    // because std::chrono accepts it.
    if (year < 1 || !Date(year, month, day).ok() || Date(year, month, day) > Date(today.year, today.month, today.day))
        return std::nullopt;

    // Born on 15 June 2000, the holder is 17 on 14 June 2018 and 18 the day after. A birthday on
    // 29 February counts from 1 March in common years.
    const bool beforeBirthday = std::pair(today.month, today.day) < std::pair(month, day);
    return today.year - year - (beforeBirthday ? 1 : 0);
}

// The caller must keep `holiday` alive until the routine ends, as it is written again after the
// wait.
Routine IsHolidayByDate(LocalTime date, bool* holiday) {
    const std::chrono::weekday weekday(date.weekday);
    *holiday = weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
    if (*holiday)
        co_return;

    const Http::Form form{{"d", fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day)}};
    HttpRequest request = Http::Post(Device::Settings().holidayServer, "/jiari/", form, HOLIDAY_TIMEOUT_SECONDS);
    co_await request.Finish();
    // The service ends its answer with a line break, or not.
    const std::string_view answer = Trim(request.Text());
    *holiday = request.Succeeded() && (answer == "1" || answer == "2");
}

} // namespace veyla::platform::IDCardVertifyUtils
