/*
 * Checks the JSON and XML readers on short texts written into the tests. ParseContent accepts
 * comments and logs mistakes under the file name it is given, while Parse returns an optional and
 * explains a refusal through a string. Typed reads take a fallback, so a wrong or absent member
 * still yields a usable value.
 */
#include "engine/resources/json.h"
#include "engine/resources/xml.h"
#include "support/logged_errors.h"

#include <gtest/gtest.h>

namespace veyla {
namespace {

enum class Lamp { OIL, GAS };
constexpr std::array<EnumName<Lamp>, 2> LAMPS{{{"oil", Lamp::OIL}, {"gas", Lamp::GAS}}};

TEST(Json, ReadsTypedValuesInOrderAndFallsBackSilently) {
    const LoggedErrors errors;
    const Json lamp = Json::ParseContent(R"({ // A comment.
        "kind": "gas", "at": [1, -2.5], "glow": "#ff000080", "shade": [0, 1, 0], "wicks": [3, 4]})",
                                         "lamp.json");

    EXPECT_EQ(lamp.Members().front().name, "kind");
    EXPECT_EQ(lamp["kind"].Enum(LAMPS, Lamp::OIL), Lamp::GAS);
    EXPECT_EQ(lamp["at"].ToVec2(), Vec2(1, -2.5f));
    // The last two hex digits are the alpha: 0x80 is 128, hence 128 / 255.
    EXPECT_EQ(lamp["glow"].ToColor(), Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_EQ(lamp["shade"].ToColor(), Color::Hex(0x00FF00));
    EXPECT_EQ(lamp["wicks"].Ints(), (std::vector{3, 4}));
    // An absent member gives a value that can itself be indexed, so the whole chain ends in the
    // fallback 7.
    EXPECT_EQ(lamp["missing"]["deeper"][2].Int(7), 7);
}

TEST(Json, NamesTheFileAndLineOfEachMistake) {
    LoggedErrors errors;
    const Json lamp = Json::ParseContent("{\n\"range\": \"far\",\n\"kind\": \"coal\",\n\"wicks\": 1.5\n}", "lamp.json");

    EXPECT_EQ(lamp["range"].Float(40), 40);
    EXPECT_EQ(errors.Take("lamp.json:2: expected a number"), 1U);
    EXPECT_EQ(lamp["kind"].Enum(LAMPS, Lamp::OIL), Lamp::OIL);
    EXPECT_EQ(errors.Take("lamp.json:3: unknown name \"coal\""), 1U);
    EXPECT_EQ(lamp["wicks"].Int(2), 2);
    EXPECT_EQ(errors.Take("lamp.json:4: expected a whole number"), 1U);
    lamp.Require("sprite");
    EXPECT_EQ(errors.Take("lamp.json:1: \"sprite\" is missing"), 1U);
    lamp.AllowOnly({"range", "wicks"});
    EXPECT_EQ(errors.Take("lamp.json:3: unknown member \"kind\""), 1U);
    EXPECT_TRUE(Json::ParseContent("[1,\n2,\n]", "list.json").IsNull());
    EXPECT_EQ(errors.Take("list.json:3: "), 1U);
}

TEST(Json, RefusesBadTextFromOutsideWithoutLogging) {
    const LoggedErrors errors;
    // The comment that ParseContent accepts is refused here. The last text nests 100000 arrays and
    // must end in a problem, not in an exhausted stack.
    for (const std::string& text : {std::string(), std::string("{} x"), std::string("// note\n1"),
                                    std::string("\"\xff\""), std::string(100000, '[') + std::string(100000, ']')}) {
        std::string problem;
        EXPECT_FALSE(Json::Parse(text, &problem)) << text.substr(0, 20);
        EXPECT_FALSE(problem.empty());
    }
    EXPECT_EQ(Json::Parse("\"text\"")->Int(5), 5);
}

TEST(Json, WritesWhatItReads) {
    const Json value = Json::Object({{"z", "é日😀\n"}, {"a", Json::Array({1, 0.5, true, Json()})}});

    const std::string ascii = value.Write({.ascii = true});

    // The emoji lies above U+FFFF and so becomes two surrogate escapes. Members keep their order,
    // z before a.
    EXPECT_EQ(ascii, R"({"z":"\u00e9\u65e5\ud83d\ude00\n","a":[1,0.5,true,null]})");
    EXPECT_EQ(Json::Parse(ascii), value);
    EXPECT_EQ(Json::Parse(value.Write({.indented = true})), value);
}

TEST(Xml, ReadsElementsAndRefusesBrokenOrBottomlessOnes) {
    const std::optional<Xml> root = Xml::Parse("<?xml version='1.0'?><a id='1'><!-- note --><b>x &amp; y</b><c/></a>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Attribute("id"), "1");
    EXPECT_EQ(root->children.size(), 2U);
    EXPECT_EQ(root->Child("b")->text, "x & y");

    std::string deep;
    // Counting up to and including MAX_DEPTH nests one element more than the limit.
    for (int depth = 0; depth <= Xml::MAX_DEPTH; ++depth) {
        deep = "<a>" + deep + "</a>";
    }
    EXPECT_FALSE(Xml::Parse(deep));
    EXPECT_FALSE(Xml::Parse("<a><b></a>"));
}

} // namespace
} // namespace veyla
