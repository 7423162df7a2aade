/*
 * Tests the dialogue language from parsing to playing. Compile turns titles and statements into
 * the JSON form that Script::Parse reads, and Play runs the result from node A and writes down
 * each step as a short text. The fixture is itself the variable storage, so tests can set
 * variables beforehand and read them afterwards. Errors met while playing are collected through a
 * callback, while faults in a script are thrown at parsing and caught by Refusal.
 */
#include "dialogue/interpreter.h"
#include "engine/resources/json.h"

#include <gtest/gtest.h>

namespace veyla::dialogue {
namespace {

using Texts = std::vector<std::string>;
using Nodes = std::vector<std::pair<std::string, Texts>>;

Script Compile(const Nodes& nodes) {
    Json list = Json::Array();
    for (const auto& [title, body] : nodes)
        list.Add(Json::Object({{"title", title}, {"body", Json::Array({body.begin(), body.end()})}}));
    // The name given here is the one that all the expected error messages begin with.
    return Script::Parse("Attic", list.Write());
}

// Returns the message of a ScriptError, or "accepted" if nothing was thrown. An exception of
// another type passes through and fails the test.
std::string Refusal(const std::function<void()>& compile) {
    try {
        compile();
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "accepted";
}

class InterpreterTest : public testing::Test, public VariableStorage {
protected:
    void SetValue(std::string_view name, Value value) override { variables[std::string(name)] = std::move(value); }
    const Value& GetValue(std::string_view name) const override { return variables[std::string(name)]; }

    /// Plays from node "A", taking the first option of every choice, and tells what happened.
    Texts Play(const Nodes& nodes) {
        interpreter.Load(Compile(nodes));
        interpreter.Start("A");
        Texts heard;
        for (;;) {
            const Result result = interpreter.Next();
            if (const auto* line = std::get_if<Line>(&result)) {
                heard.push_back(line->text);
            } else if (const auto* command = std::get_if<Command>(&result)) {
                heard.push_back("!" + command->text);
            } else if (const auto* end = std::get_if<NodeEnd>(&result)) {
                heard.push_back(">" + end->nextNode);
            } else if (const auto* options = std::get_if<Options>(&result)) {
                for (const std::string& text : options->texts)
                    heard.push_back("?" + text);
                // The choice must be made before the next call of Next, which otherwise ends the
                // run as failed.
                interpreter.Choose(0);
            } else {
                ending = std::get<Ended>(result);
                return heard;
            }
        }
    }

    // Mutable because GetValue is const, yet looking up an unset name adds a null value to the map
    // and returns a reference to it.
    mutable std::map<std::string, Value> variables;
    Texts errors;
    Ended ending = Ended::STOPPED;
    // Declared last, so it is built after the storage and error list it refers to and destroyed
    // before them. The second callback replaces chance with a constant 0, which makes shuffling
    // repeatable.
    Interpreter interpreter{*this, [this](const std::string& error) { errors.push_back(error); },
                            [](int) { return 0; }};
};

TEST_F(InterpreterTest, EvaluatesExpressions) {
    SetValue("$trust", Value("-2"));
    // The cases pin down precedence and conversion. 8 / 4 % 3 is worked from left to right as 2,
    // giving 1 + 6 - 2 = 5. "not" binds tighter than ==, so not 1 == 2 compares false with 2 and
    // is false. The last two would fail on the division or the unknown function if "and" and "or"
    // evaluated a right side they don't need.
    const std::pair<const char*, Value> cases[] = {
        {"1 + 2 * 3 - 8 / 4 % 3", Value(5.0f)},
        {"10 - 3 - 2", Value(5.0f)},
        {"-(1.5+1) * -2", Value(5.0f)},
        {"'a = b, ' + 1 + true", Value("a = b, 1True")},
        {"$unset + 1", Value(1.0f)},
        {"true or false and false", Value(true)},
        {"not 1 == 2", Value(false)},
        {"1 < 2 == 3 >= 3", Value(true)},
        {"$trust == -2 and $trust < -1 and $trust != '2'", Value(true)},
        {"$unset == null and 0 != null and 'lamp' != 0", Value(true)},
        {"'apple' < 'pear' and '9' < '10'", Value(true)},
        {"0 and 1 / 0", Value(false)},
        {"'yes' or missing()", Value(true)},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Expression::Parse(text).Evaluate(*this, {}), expected) << text;
}

TEST_F(InterpreterTest, FollowsConditionsOptionsAndJumps) {
    // visited('A') is still false while A plays for the first time and true once B is reached.
    // Options are gathered until the node's statements run out, so the command written after them
    // is heard before them.
    const Texts heard = Play({
        {"A",
         {"  Hello", "@note unseen", "@set $n = 2", "@if $n == 1", "one", "@elseif $n == 2", "@if visited('A')",
          "again", "@else", "@option B first", "@end", "@else", "many", "@end", "@option C second", "@do Ring Bell 3"}},
        {"B", {"@if visited('A') and not visited('C')", "@goto C", "@end", "unreached"}},
        {"C", {"Bye"}},
    });
    EXPECT_EQ(heard, (Texts{"Hello", "!Ring Bell 3", "?first", "?second", ">B", ">C", "Bye", ">"}));
    EXPECT_EQ(ending, Ended::FINISHED);
    EXPECT_EQ(errors, Texts{});
}

TEST_F(InterpreterTest, ShuffledOptionsKeepTheirNodes) {
    SetValue(SHUFFLE_OPTIONS_VARIABLE, Value(true));
    const Texts heard = Play({{"A", {"@option B b", "@option C c"}}, {"B", {}}, {"C", {}}});
    // With the constant 0 as chance the two options swap places. Taking the first must now lead to
    // C, so each text has to move together with its node.
    EXPECT_EQ(heard, (Texts{"?c", "?b", ">C", ">"}));
}

TEST_F(InterpreterTest, FaultyExpressionsAreReportedAndPassedOver) {
    const Texts heard =
        Play({{"A", {"@set $x = 1", "@set $x = 1 % 0", "@call nothing()", "@if visited()", "no", "@end", "on"}}});
    // A statement that fails is skipped and the run goes on. The failed assignment leaves $x at 1,
    // and a condition that fails counts as false, so "no" isn't heard.
    EXPECT_EQ(heard, (Texts{"on", ">"}));
    EXPECT_EQ(GetValue("$x"), Value(1.0f));
    EXPECT_EQ(errors, (Texts{"Script Attic, node A, statement 2: division by zero",
                             "Script Attic, node A, statement 3: there is no function nothing",
                             "Script Attic, node A, statement 4: visited takes 1 arguments, not 0"}));

    errors.clear();
    // $x is still 1 here, and each turn takes its length from n to 2n + 1: 1, 3, 7, 15 and so on.
    // Without a limit on the length, 64 turns would exhaust the memory.
    Play({{"A", {"@set $x = $x + 'a' + $x", "@set $turns = $turns + 1", "@if $turns < 64", "@goto A", "@end"}}});
    EXPECT_EQ(errors.at(0), "Script Attic, node A, statement 1: the text is too long");
}

TEST_F(InterpreterTest, FailsAtMissingNodes) {
    // The missing node is reached in three ways: as the start, through a jump and through a chosen
    // option. Each must give exactly one error and never announce Gone as the next node.
    for (const Nodes& nodes : {Nodes{{"B", {}}}, Nodes{{"A", {"@goto Gone"}}}, Nodes{{"A", {"@option Gone x"}}}}) {
        errors.clear();
        const Texts heard = Play(nodes);
        EXPECT_EQ(ending, Ended::FAILED);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), ">Gone"), 0);
    }
}

TEST_F(InterpreterTest, AnUnansweredChoiceStopsTheRun) {
    interpreter.Load(Compile({{"A", {"@option A again"}}}));
    interpreter.Start("A");
    interpreter.Next();
    // The only option has index 0, so this picks nothing and the choice stays open.
    interpreter.Choose(1);
    EXPECT_EQ(std::get<Ended>(interpreter.Next()), Ended::FAILED);
    EXPECT_EQ(errors.back(), "Cannot continue running dialogue. Still waiting on option selection.");
}

TEST_F(InterpreterTest, MayBeUnloadedFromInsideItsOwnScript) {
    const auto leave = [this](std::span<const Value>) {
        // This runs while Next is still evaluating the assignment that called it, so the
        // interpreter must not go on using the script it has just dropped.
        interpreter.UnloadAll();
        return Value(1.0f);
    };
    interpreter.RegisterFunction("leave", {0, leave});
    EXPECT_EQ(Play({{"A", {"@set $x = leave() + 1", "unreached"}}}), Texts{});
    EXPECT_EQ(ending, Ended::STOPPED);

    interpreter.Load(Compile({{"A", {"@do Continue Flow", "unreached"}}}));
    interpreter.Start("A");
    const Result command = interpreter.Next();
    interpreter.UnloadAll();
    // The command is read after its script was unloaded, so its text must not point into that
    // script.
    EXPECT_EQ(std::get<Command>(command).text, "Continue Flow");
    EXPECT_EQ(std::get<Ended>(interpreter.Next()), Ended::STOPPED);
}

TEST(ScriptTest, RefusesAMalformedStatementAndSaysWhere) {
    // A parser that calls itself for each bracket would run out of stack here. The depth has to be
    // refused like any other fault.
    const std::string deep = "@set $x = " + std::string(100000, '(');
    for (const std::string statement :
         {"@if true", "@else", "@end", "@elseif true", "@jump B", "@goto", "@goto B C", "@option B", "@do",
          "@set x = 1", "@set $x", "@set $x = 1 +", "@set $x = 'open", "@set $x = 1 2", "@set $x = 1.2.3",
          "@set $x = word", "@call 1 + 1", "@call f(1,", deep.c_str()}) {
        // The faulty statement is the second one of the second node, so a message that names a
        // wrong place is noticed.
        const std::string refusal = Refusal([&] { Compile({{"A", {}}, {"B", {"fine", statement}}}); });
        EXPECT_TRUE(refusal.starts_with("Script Attic, node B, statement 2: ")) << refusal;
    }
    EXPECT_NE(Refusal([] { Compile({{"A", {"@if true", "@else", "@else", "@end"}}}); }), "accepted");
}

TEST(ScriptTest, RefusesAMalformedFile) {
    // In order: no text, broken JSON, an object instead of a list, an entry that isn't an object,
    // a missing body, a statement that isn't text, and a title used twice.
    for (const char* json : {"", "[{", "{}", "[3]", R"([{"title": "A"}])", R"([{"title": "A", "body": [1]}])",
                             R"([{"title": "A", "body": []}, {"title": "A", "body": []}])"})
        EXPECT_TRUE(Refusal([&] { Script::Parse("Attic", json); }).starts_with("Script Attic")) << json;
}

} // namespace
} // namespace veyla::dialogue
