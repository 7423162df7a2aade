/*
 * Pins down how dialogue values convert between number, text and truth, and how they are saved and
 * read back. Conversions go through the As methods, while the raw fields hold only what was
 * stored. The saved form names the kind before the value, which lets the same text come back as
 * the right kind.
 */
#include "dialogue/value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veyla::dialogue {
namespace {

TEST(ValueTest, ConvertsBetweenKinds) {
    struct Case {
        Value value;
        float number;
        const char* text;
        bool truth;
    };
    // Text counts as a number only as a whole, so "2 lamps" gives 0, yet it is true because it
    // isn't empty.
    const Case cases[] = {
        {Value(2.5f), 2.5f, "2.5", true},   {Value(0.0f), 0, "0", false},
        {Value(1e7f), 1e7f, "1E+07", true}, {Value(1.0f / 3), 1.0f / 3, "0.3333333", true},
        {Value("-2"), -2, "-2", true},      {Value("2 lamps"), 0, "2 lamps", true},
        {Value(""), 0, "", false},          {Value(true), 1, "True", true},
        {Value(), 0, "null", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(each.value.AsNumber(), each.number);
        EXPECT_EQ(each.value.AsString(), each.text);
        EXPECT_EQ(each.value.AsBool(), each.truth);
    }
    EXPECT_EQ(Value(NAN).AsString(), "NaN");
    EXPECT_FALSE(Value(NAN).AsBool());
    // A number too large for an int is held at the limit.
    EXPECT_EQ(Value(1e30f).AsInteger(), INT_MAX);
}

TEST(ValueTest, RawFieldsAreNotConversions) {
    EXPECT_FALSE(Value(3.0f).stringValue);
    EXPECT_EQ(Value("3").numberValue, 0);
    // An empty text is still a stored text, unlike the missing one of a number.
    EXPECT_EQ(Value("").stringValue, "");
}

TEST(ValueTest, SavedFormReadsBack) {
    // Only the first comma separates kind and value, so "a,b=c" keeps its own comma and equals
    // sign.
    const std::pair<Value, std::string> cases[] = {
        {Value(0.5f), "Number,0.5"}, {Value(-1e-5f), "Number,-1E-05"}, {Value("a,b=c"), "String,a,b=c"},
        {Value(""), "String,"},      {Value(true), "Bool,True"},       {Value(), "Null,0"},
    };
    for (const auto& [value, saved] : cases) {
        EXPECT_EQ(value.SerializedValue(), saved);
        EXPECT_EQ(Value::ToValue("$x=" + saved), value) << saved;
    }
    EXPECT_EQ(Value::ToValue("$x=Bool,fALSE"), Value(false));
    // An unknown kind reads as null, whereas the damaged forms below give no value at all.
    EXPECT_EQ(Value::ToValue("$x=Color,red"), Value());
    for (const char* damaged : {"$x=Number", "$x=Number,two", "$x=Bool,yes", ""})
        EXPECT_FALSE(Value::ToValue(damaged)) << damaged;
}

} // namespace
} // namespace veyla::dialogue
