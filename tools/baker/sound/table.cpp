#include "baker/sound/table.h"

#include "baker/sound/loudness.h"
#include "baker/sound/music.h"
#include "baker/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace veyla::baker {

namespace {

std::vector<std::string> BakedNames(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".ogg")
                names.push_back(entry.path().stem().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

/// The score's line "% use: ...".
std::string UseOf(const fs::path& score) {
    static const std::regex USE(R"(^%\s*use:\s*(.*?)\s*$)", std::regex::icase);
    for (const std::string& line : Split(ReadFile(score).value_or(""), "\n")) {
        std::smatch match;
        if (std::regex_match(line, match, USE))
            return match[1];
    }
    return "";
}

/// The story scripts that start each piece of music, with how often.
std::map<std::string, std::map<std::string, int>> ScriptsPlaying(const fs::path& content) {
    static const std::regex PLAY(R"(PlayMusic Commands ([A-Za-z0-9_]+))");
    std::map<std::string, std::map<std::string, int>> playing;
    const fs::path scripts = content / "StoryScripts";
    if (!fs::is_directory(scripts))
        return playing;
    for (const fs::directory_entry& entry : fs::directory_iterator(scripts)) {
        const std::string text = ReadFile(entry.path()).value_or("");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), PLAY); match != std::sregex_iterator();
             ++match)
            ++playing[(*match)[1]][entry.path().stem().string()];
    }
    return playing;
}

std::string Figure(double value) {
    return value <= LoudnessMeter::SILENCE ? "silent" : fmt::format("{:.1f}", value);
}

} // namespace

Wave DecodeOgg(const Scratch& scratch, const fs::path& ogg, int channels) {
    scratch.Run({"sox", "-D", ogg.string(), "-r", std::to_string(MUSIC_RATE), "-c", std::to_string(channels),
                 scratch.PathOf("decoded.f32")});
    Wave wave{MUSIC_RATE, channels, {}};
    wave.Assign(scratch.Read("decoded.f32"));
    return wave;
}

Measurement Measure(const std::string& name, const Wave& wave) {
    const LoudnessMeter meter(wave.samples, wave.channels, wave.rate);
    return {name,
            meter.Seconds(),
            meter.Integrated(),
            meter.Max(LoudnessMeter::MOMENTARY_SECONDS),
            meter.Max(LoudnessMeter::SHORT_TERM_SECONDS),
            meter.TruePeak()};
}

std::map<std::string, std::vector<std::string>> FamiliesOf(const std::vector<std::string>& effectNames) {
    static const std::regex NUMBERED(R"((.*?)(_v|_)?[0-9]+)");
    std::map<std::string, std::vector<std::string>> families;
    for (const std::string& name : effectNames) {
        std::smatch match;
        if (std::regex_match(name, match, NUMBERED) && match[1].length() > 0)
            families[match[1]].push_back(name);
    }
    std::erase_if(families, [](const auto& family) { return family.second.size() < 2; });
    return families;
}

std::string SoundTable(const fs::path& content, const fs::path& baked) {
    const Scratch scratch;
    std::string page = "# The game's sound, as measured\n\n"
                       "Written by `veyla-bake --sound-table` from the baked files; do not edit it by hand. Loudness "
                       "is in LUFS (K-weighted, gated for the whole), peaks in dBTP. The music plays at volume 1 from "
                       "a script and 0.7 (-3.1 dB) when a game is resumed.\n\n"
                       "## Music\n\n"
                       "| track | use | scripts that start it | length | whole | loudest 3 s | true peak |\n"
                       "|---|---|---|---:|---:|---:|---:|\n";
    const auto playing = ScriptsPlaying(content);
    double totalSeconds = 0;
    std::uintmax_t totalBytes = 0;
    for (const std::string& name : BakedNames(baked / "Sound/Music")) {
        totalBytes += fs::file_size(baked / "Sound/Music" / (name + ".ogg"));
        const Measurement figures = Measure(name, DecodeOgg(scratch, baked / "Sound/Music" / (name + ".ogg"), 2));
        std::vector<std::string> scripts;
        if (playing.contains(name)) {
            for (const auto& [script, count] : playing.at(name))
                scripts.push_back(fmt::format("{} ({})", script, count));
        }
        totalSeconds += figures.seconds;
        const int seconds = static_cast<int>(std::lround(figures.seconds));
        page += fmt::format("| `{}` | {} | {} | {}:{:02} | {} | {} | {} |\n", name,
                            UseOf(content / "Sound/Music" / (name + ".abc")), fmt::join(scripts, ", "), seconds / 60,
                            seconds % 60, Figure(figures.integrated), Figure(figures.loudestShortTerm),
                            Figure(figures.truePeak));
    }

    page += fmt::format("\nIn all {:.0f} minutes of music, baked to {:.1f} MB.\n", totalSeconds / 60,
                        static_cast<double>(totalBytes) / 1e6);

    page += "\n## Effect families\n\nThe level of an effect is its loudest moment (400 ms). A family is the effects "
            "whose names differ only in the number at the end.\n\n"
            "| family | effects | quietest | loudest | spread |\n|---|---:|---:|---:|---:|\n";
    const std::vector<std::string> effects = BakedNames(baked / "Sound/Effects");
    for (const auto& [family, names] : FamiliesOf(effects)) {
        std::vector<double> levels;
        for (const std::string& name : names) {
            const Wave wave = DecodeOgg(scratch, baked / "Sound/Effects" / (name + ".ogg"), 1);
            levels.push_back(Measure(name, wave).loudestMoment);
        }
        const auto [low, high] = std::ranges::minmax(levels);
        page += fmt::format("| `{}` | {} | {:.1f} | {:.1f} | {:.1f} |\n", family, names.size(), low, high, high - low);
    }
    return page;
}

} // namespace veyla::baker
