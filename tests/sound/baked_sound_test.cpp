/*
 * Decodes the baked sound files and measures them, so that a badly levelled, missing or too short
 * one fails here. Effects are compared within their family; music is held to one loudness, to the
 * names that the story scripts ask for, and in some cases to a least length.
 */
#include "baker/sound/loudness.h"
#include "baker/sound/music.h"
#include "baker/sound/table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace veyla::baker {
namespace {

const fs::path BAKED = VEYLA_BAKED_CONTENT;
const fs::path CONTENT = VEYLA_CONTENT;

// Looks only at the folder itself and returns names without extension. They are sorted because a
// directory is listed in no particular order.
std::vector<std::string> Names(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

TEST(BakedSound, EveryFamilyOfEffectsKeepsWithinOneLoudnessUnit) {
    const Scratch scratch;
    const auto families = FamiliesOf(Names(BAKED / "Sound/Effects", ".ogg"));
    // Guards the loop below, which would pass without checking anything if no families were found.
    ASSERT_TRUE(families.contains("cat_speaks") && families.contains("key") && families.contains("step_run"));
    for (const auto& [family, names] : families) {
        std::vector<double> levels;
        for (const std::string& name : names) {
            const Wave wave = DecodeOgg(scratch, BAKED / "Sound/Effects" / (name + ".ogg"), 1);
            levels.push_back(Measure(name, wave).loudestMoment);
        }
        // Only the spread counts, not the level: a family of one sound has a spread of 0 and
        // passes.
        const auto [low, high] = std::ranges::minmax(levels);
        EXPECT_LE(high - low, 1) << family;
    }
}

TEST(BakedSound, TheMusicThatTheStoryNamesIsThereAndTheMoodsItUsesMostLastThreeMinutes) {
    std::set<std::string> named;
    // The group captures the track, so "PlayMusic Commands unease CROSS_FADE 2" yields "unease".
    static const std::regex PLAY(R"(PlayMusic Commands ([A-Za-z0-9_]+))");
    for (const std::string& script : Names(CONTENT / "StoryScripts", ".json")) {
        const std::string text = ReadFile(CONTENT / "StoryScripts" / (script + ".json")).value();
        for (auto match = std::sregex_iterator(text.begin(), text.end(), PLAY); match != std::sregex_iterator();
             ++match)
            named.insert((*match)[1]);
    }
    const std::vector<std::string> baked = Names(BAKED / "Sound/Music", ".ogg");
    for (const std::string& name : named)
        EXPECT_THAT(baked, testing::Contains(name)) << "a script plays " << name;
    // Required whether or not a script names them.
    for (const std::string_view name : {"furnace", "remainder", "platform", "ending", "finale", "credits"})
        EXPECT_THAT(baked, testing::Contains(name));

    const Scratch scratch;
    for (const std::string& name : baked) {
        // The peaks are the mix test's: music sits far under them.
        const Wave wave = DecodeOgg(scratch, BAKED / "Sound/Music" / (name + ".ogg"), 2);
        const LoudnessMeter meter(wave.samples, wave.channels, wave.rate);
        EXPECT_NEAR(meter.Integrated(), MUSIC_LOUDNESS_LUFS, 0.5) << name;
    }
    // The moods the story plays again and again, in many chapters, must not loop a minute.
    for (const std::string_view name : {"unease", "lamplight", "tender", "puzzle", "pursuit", "wonder"}) {
        const Wave wave = DecodeOgg(scratch, BAKED / "Sound/Music" / (std::string(name) + ".ogg"), 2);
        // The length is taken from the decoded samples, so 180 seconds means sound that is really
        // in the file.
        EXPECT_GE(LoudnessMeter(wave.samples, wave.channels, wave.rate).Seconds(), 180) << name;
    }
}

} // namespace
} // namespace veyla::baker
