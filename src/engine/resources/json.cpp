/*
 * Builds, reads, compares and edits JSON values held in memory. Each read goes through a check of
 * the kind: a mismatch is reported and gives the fallback or an empty result, while null gives it
 * silently. Reports are logged only for values that carry a file, so the same readers stay quiet
 * on values made in code. Lookups that miss return a shared null, which lets calls be chained
 * without tests in between.
 */
#include "engine/resources/json.h"

#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace veyla {

namespace {

// Returned by reference for whatever is missing, so it must outlive all callers. It has no file,
// so reading on from it logs nothing.
const Json NOTHING;
const std::string NO_TEXT;

std::string_view Describe(Json::Kind kind) {
    // Indexed by Kind, so the order must match that enum.
    constexpr std::array<std::string_view, 6> NAMES{"null",   "true or false", "a number",
                                                    "a text", "a list",        "an object"};
    return NAMES[static_cast<std::size_t>(kind)];
}

} // namespace

// A bool shares the `number` field, as 1 or 0.
Json::Json(bool value) : kind(Kind::BOOL), number(value ? 1.0 : 0.0) {}
Json::Json(int value) : Json(static_cast<double>(value)) {}
Json::Json(float value) : Json(static_cast<double>(value)) {}
Json::Json(double value) : kind(Kind::NUMBER), number(value) {}
// Without this overload a string literal would convert to bool, which C++ prefers to a conversion
// through a class.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind(Kind::STRING), text(std::move(value)) {}

Json Json::Array() {
    return Array({});
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.kind = Kind::ARRAY;
    array.items = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    object.members = members;
    return object;
}

Json Json::Object() {
    Json object;
    object.kind = Kind::OBJECT;
    return object;
}

// Members() reports a value of the wrong kind, whose `members` is empty, so the search then
// misses. If a name is repeated, the first one wins.
const Json& Json::operator[](std::string_view name) const {
    const auto found = std::ranges::find(Members(), name, &Member::name);
    return found == members.end() ? NOTHING : found->value;
}

const Json& Json::operator[](std::size_t index) const {
    return index < Items().size() ? items[index] : NOTHING;
}

const Json& Json::Require(std::string_view name) const {
    const Json& value = (*this)[name];
    // Other kinds were already reported by the lookup above. A member written as null counts as
    // missing too.
    if (value.IsNull() && (IsObject() || IsNull())) {
        Report(fmt::format("\"{}\" is missing", name));
    }
    return value;
}

bool Json::Has(std::string_view name) const {
    // Looks at `members` directly, so asking a value of another kind logs nothing.
    return std::ranges::find(members, name, &Member::name) != members.end();
}

std::size_t Json::Size() const {
    // At most one of the two is filled, so the sum is the size of whichever it is, and 0 for plain
    // values.
    return items.size() + members.size();
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::ARRAY);
    return items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::OBJECT);
    return members;
}

bool Json::Bool(bool fallback) const {
    return Expect(Kind::BOOL) ? number != 0.0 : fallback;
}

int Json::Int(int fallback) const {
    if (!Expect(Kind::NUMBER)) {
        return fallback;
    }
    using Limits = std::numeric_limits<int>;
    // Tested before the cast, which is undefined for a double outside int's range. 3.0 passes and
    // 2.5 does not; NaN fails the first comparison, as it equals nothing, and infinity fails a
    // limit.
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        Report(fmt::format("expected a whole number, found {}", number));
        return fallback;
    }
    return static_cast<int>(number);
}

float Json::Float(float fallback) const {
    return static_cast<float>(Double(fallback));
}

double Json::Double(double fallback) const {
    return Expect(Kind::NUMBER) ? number : fallback;
}

const std::string& Json::String() const {
    return Expect(Kind::STRING) ? text : NO_TEXT;
}

std::string Json::String(std::string_view fallback) const {
    return Expect(Kind::STRING) ? text : std::string(fallback);
}

Vec2 Json::ToVec2(Vec2 fallback) const {
    if (IsNumbers(2)) {
        return {items[0].Float(), items[1].Float()};
    }
    if (!IsNull()) {
        Report("expected [x, y]");
    }
    return fallback;
}

Vec3 Json::ToVec3(Vec3 fallback) const {
    if (IsNumbers(3)) {
        return {items[0].Float(), items[1].Float(), items[2].Float()};
    }
    if (!IsNull()) {
        Report("expected [x, y, z]");
    }
    return fallback;
}

Color Json::ToColor(Color fallback) const {
    if (IsNumbers(3) || IsNumbers(4)) {
        // With three items, index 3 gives the shared null, so alpha becomes 1.
        return Color{items[0].Float(), items[1].Float(), items[2].Float(), (*this)[3].Float(1.0f)};
    }
    // Only strings have a non-empty `text`, so other kinds arrive at the report below.
    const std::optional<Color> color =
        text.starts_with('#') ? Color::FromHex(std::string_view(text).substr(1)) : std::nullopt;
    if (!color && !IsNull()) {
        Report("expected a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    }
    return color.value_or(fallback);
}

std::vector<int> Json::Ints() const {
    // A bad item becomes 0 and is reported at its own line, so the result keeps the length of the
    // list.
    return List([](const Json& item) { return item.Int(); });
}

std::vector<float> Json::Floats() const {
    return List([](const Json& item) { return item.Float(); });
}

std::vector<std::string> Json::Strings() const {
    return List([](const Json& item) { return item.String(); });
}

std::string Json::Place() const {
    return file ? fmt::format("{}:{}", *file, line) : std::string();
}

void Json::Report(std::string_view problem) const {
    if (file) {
        Log::Error("{}: {}", Place(), problem);
    }
}

void Json::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Member& member : Members()) {
        if (std::ranges::find(names, std::string_view(member.name)) == names.end()) {
            // Reported through the member's value, so that the log shows its line and not that of
            // the object.
            member.value.Report(fmt::format("unknown member \"{}\"", member.name));
        }
    }
}

Json& Json::Set(std::string_view name, Json value) {
    // Turning into an object drops the old content along with the file and line.
    if (!IsObject()) {
        *this = Object();
    }
    const auto found = std::ranges::find(members, name, &Member::name);
    if (found == members.end()) {
        members.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (!IsArray()) {
        *this = Array();
    }
    items.push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Fields that a kind does not use keep their defaults, so comparing them all is right for
    // every kind. Members in another order make objects unequal.
    return kind == other.kind && number == other.number && text == other.text && items == other.items &&
           members == other.members;
}

// The common gate of the typed readers: true only for the exact kind, with null refused but not
// reported.
bool Json::Expect(Kind expected) const {
    if (kind != expected && !IsNull()) {
        Report(fmt::format("expected {}, found {}", Describe(expected), Describe(kind)));
    }
    return kind == expected;
}

bool Json::IsNumbers(std::size_t count) const {
    // Values that are no array have no items and fail the count without a report; the caller words
    // its own.
    return items.size() == count && std::ranges::all_of(items, &Json::IsNumber);
}

void Json::ReportUnknownName() const {
    // A wrong kind is reported by Expect and an unmatched text by the next line, so one report is
    // made at most.
    if (Expect(Kind::STRING)) {
        Report(fmt::format("unknown name \"{}\"", text));
    }
}

} // namespace veyla
