/*
 * Turns the recipes of one file into OGG effects. Each row is a recipe: its first line gives the
 * name and options, and the lines after it build a mono mix from top to bottom. The bare mix is
 * kept under its name as a possible voice of later recipes, which makes the order of the rows
 * matter. Only then is an effect faded or looped, brought to its loudness and written.
 */
#include "baker/sound/effects.h"

#include "baker/error.h"
#include "baker/sound/wave.h"
#include "baker/words.h"

#include <algorithm>
#include <span>

namespace veyla::baker {

namespace {

constexpr int RATE = 44100;
/// Of an effect's loudest moment.
constexpr double LOUDNESS_LUFS = -22;
constexpr double MAX_SECONDS = 120;

using Words = std::vector<std::string>;

/// The "name=value" words that a line starts with, and the rest of it.
struct Line {
    Line(std::span<const std::string> words, const Words& known) {
        // The options end at the first word without "=", so an "=" further on is left to the
        // chain. An option given twice keeps its last value.
        for (; !words.empty() && words[0].find('=') != std::string::npos; words = words.subspan(1)) {
            const Words pair = Split(words[0], "=");
            if (pair.size() != 2 || std::ranges::count(known, pair[0]) == 0)
                Fail("unknown option \"{}\"", words[0]);
            options[pair[0]] = pair[1];
        }
        chain.assign(words.begin(), words.end());
    }

    // `at`, `gain` and `level` rely on this "0"; `from` and `loop` are tested with `contains`
    // instead, so even `loop=0` makes a loop.
    std::string Get(const std::string& name) const { return options.contains(name) ? options.at(name) : "0"; }

    std::map<std::string, std::string> options;
    Words chain;
};

double CheckedSeconds(double seconds) {
    if (seconds < 0 || seconds > MAX_SECONDS)
        Fail("{} is not a time from 0 to {} s", seconds, MAX_SECONDS);
    return seconds;
}

class Recipes {
public:
    explicit Recipes(Workspace& workspace) : workspace(workspace) {}

    void Bake(const Row& row) {
        const Words& head = row.lines[0];
        if (head.size() < 2 || (head[0] != "effect" && head[0] != "layer"))
            Fail("a recipe starts with \"effect NAME\" or \"layer NAME\"");
        const std::string name = ParseName(head[1]);
        const Line settings(std::span<const std::string>(head).subspan(2), {"level", "loop"});
        if (!settings.chain.empty())
            Fail("unknown option \"{}\"", settings.chain[0]);

        Wave wave = Mix(std::span(row.lines).subspan(1));
        // Stores a copy before the fades and the loudness below, so a later `from=` gets the bare
        // mix.
        if (!mixes.emplace(name, wave).second)
            Fail("there is already a recipe \"{}\"", name);

        const std::string path = fmt::format("Sound/Effects/{}.ogg", name);
        // Must come after the mix is stored: a layer is never written, and an effect that an OGG
        // file replaces can still be a voice of later recipes.
        if (head[0] == "layer" || workspace.TryRead(path))
            return;
        if (settings.options.contains("loop"))
            wave.BlendLoop(CheckedSeconds(ParseNumber(settings.Get("loop"))));
        else {
            wave.FadeStart();
            wave.TrimEnd();
        }
        // The level shifts the target: `level=-6` asks for a loudest moment of -28 LUFS.
        wave.Normalise(LOUDNESS_LUFS + ParseNumber(settings.Get("level")), Measure::LOUDEST_MOMENT);
        workspace.Write(path, EncodeOgg(scratch, wave));
    }

private:
    Wave Mix(std::span<const Words> lines) const {
        Wave mix{RATE, 1, {}};
        for (const Words& words : lines) {
            // A "mix" line processes all that was laid down before it, so voices that follow it
            // stay free of its effects.
            if (words[0] == "voice")
                AddVoice(Line(std::span(words).subspan(1), {"at", "gain", "from"}), mix);
            else if (words[0] == "mix" && !mix.samples.empty())
                mix = Process(scratch, mix, Words(words.begin() + 1, words.end()));
            else
                Fail("a recipe's lines start with \"voice\" and then with \"voice\" or \"mix\", not \"{}\"", words[0]);
        }
        if (mix.samples.empty())
            Fail("it has no voice");
        return mix;
    }

    void AddVoice(const Line& line, Wave& mix) const {
        Wave voice{RATE, 1, {}};
        if (line.options.contains("from")) {
            if (!mixes.contains(line.Get("from")))
                Fail("no earlier recipe is called \"{}\"", line.Get("from"));
            voice = mixes.at(line.Get("from"));
        } else if (line.chain.size() < 2 || line.chain[0] != "synth" ||
                   CheckedSeconds(ParseNumber(line.chain[1])) == 0) {
            // sox would run for ever on anything else.
            Fail("a voice starts with \"synth SECONDS\" or \"from=NAME\"");
        }
        if (!line.chain.empty())
            voice = Process(scratch, voice, line.chain);
        // Each start time lays down the same processed voice once more.
        for (const double at : ParseNumbers(line.Get("at")))
            mix.Add(voice, CheckedSeconds(at), GainOf(ParseNumber(line.Get("gain"))));
    }

    Workspace& workspace;
    Scratch scratch;
    std::map<std::string, Wave> mixes;
};

} // namespace

void BakeEffects(Workspace& workspace, const std::string& source) {
    Recipes recipes(workspace);
    for (const Row& row : SplitRows(workspace.Read(source))) {
        try {
            recipes.Bake(row);
        } catch (const BakeError& error) {
            // The first bad row ends the whole file, though the effects of the rows before it have
            // already gone to the workspace.
            throw PlacedError(source, row.line, error);
        }
    }
}

} // namespace veyla::baker
