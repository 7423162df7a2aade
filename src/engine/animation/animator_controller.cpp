/*
 * Builds an AnimatorController from a JSON table and the chain of bases it names. The reader first
 * lists the files, nearest first, then merges their rows by name. Each clip becomes a state of the
 * same name; rows of "states" then adjust those or add new ones that borrow a clip. Names of
 * target states are collected on the way and checked at the end.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/words.h"
#include "engine/resources/content.h"

#include <fmt/core.h>

namespace veyla {

namespace {

// Ends the walk through bases that lead back to each other; the files gathered until then are
// still read.
constexpr std::size_t MAX_BASES = 8;

constexpr EnumName<Condition::Test> COMPARISONS[] = {
    {"==", Condition::Test::EQUAL},
    {"!=", Condition::Test::NOT_EQUAL},
    {"<", Condition::Test::LESS},
    {">", Condition::Test::GREATER},
};

std::string FileOf(std::string_view name) {
    return fmt::format("animations/{}.json", name);
}

Condition ReadCondition(std::string_view text) {
    // The first sign of the table that occurs in the text decides: "Count>2" becomes the parameter
    // "Count", the test GREATER and the value 2.
    for (const auto& [sign, test] : COMPARISONS) {
        if (text.find(sign) != text.npos) {
            const auto [parameter, value] = SplitAt(text, sign);
            return {std::string(parameter), test, ReadNumber<int>(value)};
        }
    }
    // Without a sign the text is the name of a trigger. A space or a single "=" points to a
    // mistyped comparison, which would otherwise pass as a trigger of that odd name.
    if (text.find_first_of(" =") != text.npos)
        throw BadWords(fmt::format("\"{}\" is not a condition", text));
    return {std::string(text)};
}

/// "Target", "Target if A and B == 2", "Target after 0.5" or "Target after 2 if A".
Transition ReadTransition(std::string_view text) {
    const auto [head, conditions] = SplitAt(text, " if ");
    const auto [target, exitTime] = SplitAt(head, " after ");
    Transition transition{std::string(target)};
    for (const std::string_view condition : SplitTrimmed(conditions, " and "))
        transition.conditions.push_back(ReadCondition(condition));
    // "Idle" alone waits until the clip has played through once, at time 1. "Idle if A" has no
    // exit time and can be taken at any moment, while "Idle after 2 if A" needs both.
    if (!exitTime.empty())
        transition.exitTime = ReadNumber<float>(exitTime);
    else if (conditions.empty())
        transition.exitTime = 1.0f;
    return transition;
}

/// A text or a list of texts.
std::vector<Json> OneOrMany(const Json& value) {
    return value.IsString() ? std::vector<Json>(1, value) : value.Items();
}

/// Gathers a file and its bases into one controller.
class ControllerReader {
public:
    ControllerReader(const Json& data, std::string_view spriteSet) : files{&data} {
        while (files.back()->Has("base") && files.size() <= MAX_BASES)
            files.push_back(&Content::Table(FileOf((*files.back())["base"].String())));
        if (files.size() > MAX_BASES)
            data.Report("its bases go round in a circle");

        if (!spriteSet.empty())
            spriteSets.emplace_back(spriteSet);
        // The list keeps the order of search, so a file's own sets win over those of its bases.
        for (const Json* file : files) {
            file->AllowOnly({"base", "sprites", "defaults", "start", "clips", "states"});
            for (const Json& set : OneOrMany((*file)["sprites"]))
                spriteSets.push_back(set.String());
        }
    }

    // Clips go before states, which copy them by name. The controller is moved out at the end, so
    // a reader can be used only once.
    AnimatorController Read() {
        for (const Json::Member* row : RowsOf("clips"))
            AddClip(row->name, row->value);
        for (const Json::Member* row : RowsOf("states"))
            AddState(row->name, row->value);

        const Json& start = Inherited("start");
        if (!start.IsNull())
            references.emplace_back(controller.start = start.String(), start);
        else if (!controller.states.empty())
            controller.start = controller.states.front().name;

        // Checked last, because a transition may lead to a state further down. An unknown target
        // is reported but stays in the transition, where Animator::Play ignores it.
        for (const auto& [name, source] : references)
            if (!name.empty() && !controller.Find(name))
                source.Report(fmt::format("there is no state \"{}\"", name));
        return std::move(controller);
    }

private:
    // The nearest file that has the member gives the whole of it: "defaults" in a file replaces
    // those of its base, and the two are not merged.
    const Json& Inherited(std::string_view member) const {
        const auto file = std::ranges::find_if(files, [&](const Json* each) { return each->Has(member); });
        return (*(file == files.end() ? files.front() : *file))[member];
    }

    /// The bases' rows first, each replaced by a later row of its name.
    std::vector<const Json::Member*> RowsOf(std::string_view table) const {
        // A replaced row keeps its old place. If the base has Idle and Walk and the file has Walk
        // and Jump, the result is Idle, the file's Walk, Jump. The order matters, since the first
        // state is the start when none is named.
        std::vector<const Json::Member*> rows;
        for (auto file = files.rbegin(); file != files.rend(); ++file) {
            for (const Json::Member& row : (**file)[table].Members()) {
                const auto known = std::ranges::find(rows, row.name, &Json::Member::name);
                (known == rows.end() ? rows.emplace_back() : *known) = &row;
            }
        }
        return rows;
    }

    // Taken by value, because the short form and the defaults are written into the row and the
    // source must stay as it is.
    void AddClip(const std::string& name, Json row) {
        if (row.IsString())
            row.Set("frames", Json(row));
        for (const Json::Member& fallback : Inherited("defaults").Members())
            if (!row.Has(fallback.name))
                row.Set(fallback.name, fallback.value);
        row.AllowOnly({"frames", "fps", "loop", "length", "cues", "events", "tracks", "next", "behaviours"});
        ReadLogic(row, controller.states.emplace_back(AnimatorState{name, ReadClip(name, row, spriteSets)}));
    }

    void AddState(const std::string& name, const Json& row) {
        row.AllowOnly({"clip", "next", "behaviours"});
        auto state = std::ranges::find(controller.states, name, &AnimatorState::name);
        if (state == controller.states.end())
            state = controller.states.insert(state, AnimatorState{name});
        // Looked up after the insertion, which may move the states. Without a "clip" the row's own
        // name is used; for a new state that finds the state itself, which so keeps its empty
        // clip.
        if (const AnimatorState* source = controller.Find(row["clip"].String(name)))
            state->clip = Clip(source->clip);
        else
            row["clip"].Report("there is no such clip");
        ReadLogic(row, *state);
    }

    void ReadLogic(const Json& row, AnimatorState& state) {
        // A "next" in a row of "states" replaces the transitions that came with the clip of that
        // name; without it they stay. Behaviours work the same way.
        if (row.Has("next"))
            state.transitions.clear();
        for (const Json& text : OneOrMany(row["next"])) {
            ReadWords(text, [&] {
                state.transitions.push_back(ReadTransition(text.String()));
                references.emplace_back(state.transitions.back().target, text);
            });
        }
        if (row.Has("behaviours"))
            state.behaviours.clear();
        for (const Json::Member& behaviour : row["behaviours"].Members())
            state.behaviours.push_back({behaviour.name, behaviour.value});
    }

    /// The file itself, then its base, and so on.
    std::vector<const Json*> files;
    std::vector<std::string> spriteSets;
    /// The names of states that were used, to be checked when all are known.
    std::vector<std::pair<std::string, Json>> references;
    AnimatorController controller;
};

} // namespace

AnimatorController::Ref AnimatorController::Load(std::string_view name) {
    return Content::Load(FileOf(name), [](const Json& data) { return Read(data); });
}

AnimatorController::Ref AnimatorController::Read(const Json& data, std::string_view spriteSet) {
    // Const from here on: animators hold pointers to the states, which a change to the list would
    // break.
    return std::make_shared<const AnimatorController>(ControllerReader(data, spriteSet).Read());
}

const AnimatorState* AnimatorController::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

} // namespace veyla
