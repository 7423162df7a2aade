// Json's way to and from text: the one place that uses the JSON library.
#include "engine/resources/json.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace veyla {

namespace {

/// Feeds the parser and counts the lines that it has consumed, which the parser itself does not tell.
class LineCountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The count lives behind a pointer because the parser works on its own copies of the iterator;
    // through it they all advance the builder's line.
    LineCountingIterator(const char* position, int* line) : position(position), line(line) {}

    reference operator*() const { return *position; }
    bool operator==(const LineCountingIterator& other) const { return position == other.position; }

    LineCountingIterator& operator++() {
        // A line break counts only once something follows it, because the parser reads one character past a number.
        *line += afterLineBreak ? 1 : 0;
        // In "1\n2" the count is still 1 after the line break is consumed and becomes 2 when the
        // second digit is.
        afterLineBreak = *position++ == '\n';
        return *this;
    }

private:
    const char* position;
    int* line;
    bool afterLineBreak = false;
};

// Converts a value and, by recursion, all that it holds into the library's type for writing. The
// ordered variant is used because the plain one would sort the members by name.
nlohmann::ordered_json ToLibrary(const Json& value) {
    constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;
    switch (value.GetKind()) {
    case Json::Kind::NULL_VALUE:
        break;
    case Json::Kind::BOOL:
        return value.Bool();
    case Json::Kind::NUMBER:
        // Whole numbers are passed on as integers so that 3.0 is written as "3" and not "3.0". The
        // limit, 2 to the power of 53, also keeps the cast within range. Larger, fractional and
        // non-finite numbers stay doubles, and the library writes the non-finite ones as null.
        if (const double number = value.Double();
            number == std::trunc(number) && std::abs(number) <= LARGEST_EXACT_INTEGER) {
            return static_cast<std::int64_t>(number);
        }
        return value.Double();
    case Json::Kind::STRING:
        return value.String();
    case Json::Kind::ARRAY:
        return value.List(ToLibrary);
    case Json::Kind::OBJECT:
        auto object = nlohmann::ordered_json::object();
        for (const Json::Member& member : value.Members()) {
            object[member.name] = ToLibrary(member.value);
        }
        return object;
    }
    // Reached for null.
    return nullptr;
}

} // namespace

/// Builds a value straight from the parser's events, whose lower-case names the library dictates.
class JsonBuilder {
public:
    // A null `file` selects strict parsing without places; a name allows comments and is shared by
    // all values built.
    explicit JsonBuilder(std::shared_ptr<const std::string> file) : file(std::move(file)) {}

    std::optional<Json> Parse(std::string_view text) {
        const LineCountingIterator first(text.data(), &line);
        const LineCountingIterator last(text.data() + text.size(), &line);
        const bool allowComments = file != nullptr;
        // The `true` makes text after the value an error. The parser stops as soon as one of the
        // handlers below returns false.
        if (!nlohmann::json::sax_parse(first, last, this, nlohmann::json::input_format_t::json, true, allowComments)) {
            return std::nullopt;
        }
        // Moves the result out, so a builder serves for one parse.
        return std::move(root);
    }

    int Line() const { return line; }
    const std::string& Problem() const { return problem; }

    // NOLINTBEGIN(readability-identifier-naming)
    bool null() { return Accept(Json()); }
    bool boolean(bool value) { return Accept(value); }
    // All numbers end up as doubles, so integers beyond 2 to the power of 53 may be rounded:
    // 9007199254740993 becomes 9007199254740992.
    bool number_integer(std::int64_t value) { return Accept(static_cast<double>(value)); }
    bool number_unsigned(std::uint64_t value) { return Accept(static_cast<double>(value)); }
    bool number_float(double value, const std::string&) { return Accept(value); }
    bool string(std::string& value) { return Accept(value); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // Adds the member with a null value, which the next value event replaces through Place.
        open.back()->members.push_back({name, Json()});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        // If the message has no space, find gives npos, adding 1 wraps to 0 and the whole message
        // is kept.
        problem = message.substr(message.find(' ') + 1); // Drops the library's error number.
        return false;
    }
    // NOLINTEND(readability-identifier-naming)

private:
    // Stamps the value with the file and current line, then stores it as the root, the next item
    // or the value of the latest key. It returns the stored value, not the argument, because Open
    // keeps a pointer to it.
    Json& Place(Json value) {
        value.file = file;
        value.line = line;
        if (open.empty()) {
            return root = std::move(value);
        }
        Json& parent = *open.back();
        // The assignment belongs to the last branch alone.
        return parent.IsArray() ? parent.items.emplace_back(std::move(value))
                                : parent.members.back().value = std::move(value);
    }

    bool Accept(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // With 64 containers open, the next one is refused before it is stored. The text is set
        // here because the library calls parse_error only for errors it finds itself.
        if (open.size() == Json::MAX_DEPTH) {
            problem = "nested too deeply";
            return false;
        }
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        // The container already sits in its parent, so only the pointer goes.
        open.pop_back();
        return true;
    }

    std::shared_ptr<const std::string> file;
    int line = 1;
    std::string problem;
    Json root;
    /// The containers being filled, outermost first. Only the innermost grows, so the pointers stay valid.
    std::vector<Json*> open;
};

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    // With no file name, Report does nothing for any of the values.
    JsonBuilder builder(nullptr);
    std::optional<Json> value = builder.Parse(text);
    if (!value && error != nullptr) {
        *error = builder.Problem();
    }
    return value;
}

Json Json::ParseContent(std::string_view text, std::string_view fileName) {
    // The name is copied into shared storage, so places remain readable after both `fileName` and
    // the builder are gone.
    JsonBuilder builder(std::make_shared<const std::string>(fileName));
    std::optional<Json> value = builder.Parse(text);
    if (!value) {
        Log::Error("{}:{}: {}", fileName, builder.Line(), builder.Problem());
        return {};
    }
    return std::move(*value);
}

std::string Json::Write() const {
    return Write(Style{});
}

std::string Json::Write(Style style) const {
    constexpr int INDENT = 2;
    constexpr int COMPACT = -1;
    // An indent of -1 puts everything on one line. The replace handler matters because the
    // library's default throws on text that is not UTF-8.
    return ToLibrary(*this).dump(style.indented ? INDENT : COMPACT, ' ', style.ascii,
                                 nlohmann::json::error_handler_t::replace);
}

} // namespace veyla
