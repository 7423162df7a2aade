#pragma once

#include "engine/core/math.h"
#include "engine/core/names.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace veyla {

/// A JSON value. Objects keep their members in the order written.
///
/// Reading never throws and can be chained: a missing member is null, and null reads as the fallback given.
/// A value of the wrong kind reads as the fallback too and, when it came from a named file, is logged as an
/// error with that file and its line:
///
///     const Json& lamp = Content::Table("data/lights.json")["hall"];
///     std::string sprite = lamp.Require("sprite").String();
///     float range = lamp["range"].Float(40.0f);
///     LightKind kind = lamp["kind"].Enum(LIGHT_KINDS, LightKind::POINT);
class Json {
public:
    enum class Kind : std::uint8_t { NULL_VALUE, BOOL, NUMBER, STRING, ARRAY, OBJECT };
    struct Member;

    struct Style {
        bool indented = false;
        /// Writes everything outside ASCII as lower-case \uXXXX escapes.
        bool ascii = false;
    };

    /// Deeper nesting is refused, so that hostile input cannot exhaust the stack.
    static constexpr int MAX_DEPTH = 64;

    /// Parses strict JSON from outside the game. Logs nothing, now or when the value is read.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Parses a hand-kept file, in which comments are allowed. Bad text is logged as an error and gives null.
    static Json ParseContent(std::string_view text, std::string_view fileName);

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    static Json Array(std::vector<Json> items);
    static Json Array();
    static Json Object(std::initializer_list<Member> members);
    static Json Object();

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::NULL_VALUE; }
    bool IsBool() const { return kind == Kind::BOOL; }
    bool IsNumber() const { return kind == Kind::NUMBER; }
    bool IsString() const { return kind == Kind::STRING; }
    bool IsArray() const { return kind == Kind::ARRAY; }
    bool IsObject() const { return kind == Kind::OBJECT; }

    /// The member of that name, or null. A linear search: build a map for a big table that is read often.
    const Json& operator[](std::string_view name) const;
    /// The item at that index, or null.
    const Json& operator[](std::size_t index) const;
    /// Like `[]`, but a missing member is reported.
    const Json& Require(std::string_view name) const;
    bool Has(std::string_view name) const;
    /// The number of items or members.
    std::size_t Size() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    bool Bool(bool fallback = false) const;
    int Int(int fallback = 0) const;
    float Float(float fallback = 0.0f) const;
    double Double(double fallback = 0.0) const;
    /// The text, or an empty one. It lives as long as this value.
    const std::string& String() const;
    std::string String(std::string_view fallback) const;
    /// From `[x, y]`.
    Vec2 ToVec2(Vec2 fallback = Vec2(0.0f)) const;
    /// From `[x, y, z]`.
    Vec3 ToVec3(Vec3 fallback = Vec3(0.0f)) const;
    /// From "#rrggbb", "#rrggbbaa", `[r, g, b]` or `[r, g, b, a]` with channels from 0 to 1.
    Color ToColor(Color fallback = WHITE) const;
    std::vector<int> Ints() const;
    std::vector<float> Floats() const;
    std::vector<std::string> Strings() const;

    /// The member of `names` that this text names, letter case ignored. Null gives the fallback, and so does
    /// anything else, which is reported.
    template <typename E>
    E Enum(std::type_identity_t<std::span<const EnumName<E>>> names, E fallback) const {
        if (const std::optional<E> member = IsString() ? ParseEnum<E>(text, names) : std::nullopt) {
            return *member;
        }
        ReportUnknownName();
        return fallback;
    }

    /// Reads each item with `read`, a function from `const Json&` to a record.
    template <typename Reader>
    auto List(Reader read) const {
        std::vector<std::decay_t<std::invoke_result_t<Reader&, const Json&>>> records;
        records.reserve(Size());
        for (const Json& item : Items()) {
            records.push_back(read(item));
        }
        return records;
    }

    /// "file:line", or empty for a value that came from no file.
    std::string Place() const;
    /// Logs an error about this value with its place; does nothing for a value that came from no file.
    void Report(std::string_view problem) const;
    /// Reports every member that is not among `names`, which catches misspelt optional members.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// Adds or replaces a member. A value that is not an object becomes one.
    Json& Set(std::string_view name, Json value);
    /// Adds an item. A value that is not an array becomes one.
    Json& Add(Json item);

    /// Compact text. Bytes that are not UTF-8 are written as U+FFFD.
    std::string Write() const;
    std::string Write(Style style) const;

    /// Compares content, in order; places are ignored.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    bool Expect(Kind expected) const;
    bool IsNumbers(std::size_t count) const;
    void ReportUnknownName() const;

    Kind kind = Kind::NULL_VALUE;
    int line = 0;
    double number = 0.0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
    std::shared_ptr<const std::string> file;
};

struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace veyla
