/*
 * Times how long a script takes to parse from JSON, with the text built once before the timed
 * loop.
 */
#include "dialogue/script.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace veyla::dialogue {
namespace {

// Has to match the number of body entries in NODE for the argument to be a count of statements:
// 5000 gives 500 nodes.
constexpr int STATEMENTS_PER_NODE = 10;
// The text passes through fmt, so doubled braces come out single and {0} becomes the node's
// number: node 3 is titled Node3 and sets $seen3.
constexpr const char* NODE = R"json({{"title": "Node{0}", "body": [
    "The lamp came on by itself again, for the {0}th time tonight.",
    "@do PlayAnimation Flow LookingSides 0.5 0.5",
    "@if $met and not visited('Node{0}') or $steps + 1 > {0}",
    "  There is a draught behind the bookcase.",
    "@else",
    "  I think someone has been reading my notes.",
    "@end",
    "@set $seen{0} = true",
    "@option Node0 Look behind it&Try to look behind it.",
    "@option Node1 Stay&Stay where the light is."]}})json";

void LoadScript(benchmark::State& state) {
    std::string json = "[";
    for (int node = 0; node < state.range(0) / STATEMENTS_PER_NODE; ++node)
        json += fmt::format(fmt::runtime(NODE), node) + ",";
    // Every node leaves a comma behind it. The last one becomes the closing bracket, as JSON
    // allows no trailing comma.
    json.back() = ']';
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(Script::Parse("Benchmark", json));
}
BENCHMARK(LoadScript)->ArgName("statements")->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace veyla::dialogue
