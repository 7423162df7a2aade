/*
 * Checks the loudness meter against sine tones of known level, the grouping of names into
 * families, and the baking of effect recipes and music scores. The baking tests put their sources
 * in place, bake, and decode the resulting ogg files with sox, so that length and loudness are
 * measured on what a player would hear. Their loudness comes from the same meter that the first
 * test checks, so a failure there casts doubt on the levels measured further down.
 */
#include "baker/baker_test.h"
#include "baker/sound/loudness.h"
#include "baker/sound/table.h"
#include "baker/sound/wave.h"

#include <numbers>

namespace veyla::baker {
namespace {

class Sounds : public BakerTest {
protected:
    static constexpr int RATE = 16000;

    // Decodes to raw floats in one channel at RATE, whatever the ogg holds. Each call writes the
    // same heard.f32, so its samples are read before the next call.
    Wave Heard(const std::string& name) const {
        const std::string ogg = (baked / "Sound" / (name + ".ogg")).string();
        scratch.Run({"sox", ogg, "-c", "1", "-r", std::to_string(RATE), scratch.PathOf("heard.f32")});
        Wave wave{RATE, 1, {}};
        wave.Assign(scratch.Read("heard.f32"));
        return wave;
    }

    // Divides by RATE alone, which is right for the single channel that Heard returns.
    static double Seconds(const Wave& wave) { return static_cast<double>(wave.samples.size()) / RATE; }
    // Takes the loudest momentary window rather than an average, so pauses and padding inside an
    // effect do not lower its level.
    static double Level(const Wave& wave) {
        return LoudnessMeter(wave.samples, wave.channels, wave.rate).Max(LoudnessMeter::MOMENTARY_SECONDS);
    }
};

/// A sine of that peak in decibels of full scale, in every channel, for the listed stretches of seconds.
Wave Sine(int channels, double hertz, std::initializer_list<std::pair<double, double>> stretches, double phase = 0) {
    constexpr int RATE = 48000;
    Wave wave{RATE, channels, {}};
    for (const auto& [seconds, decibels] : stretches) {
        // SamplesIn counts the samples of all channels together. For 20 seconds of stereo that is
        // 1920000, which makes 960000 frames.
        for (size_t frame = 0, frames = wave.SamplesIn(seconds) / channels; frame < frames; ++frame) {
            // The angle starts again in each stretch. Whole seconds of a whole number of hertz end
            // on a full cycle, so the joints make no jump.
            const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / RATE + phase;
            wave.samples.insert(wave.samples.end(), channels, static_cast<float>(GainOf(decibels) * std::sin(angle)));
        }
    }
    return wave;
}

TEST(LoudnessMeter, ReadsTheStandardsTones) {
    struct Case {
        const char* what;
        Wave wave;
        /// Absent where only the peak counts.
        std::optional<double> integrated;
        double truePeak;
    };
    // The channels' power is added up, so one channel reads 3 dB less than two: -26 against -23.
    // In the gated case the mean of everything is about -25.8, and the ends at -36 fall just below
    // a gate 10 dB under it.
    const Case cases[] = {
        {"stereo 1 kHz at -23 dBFS", Sine(2, 1000, {{20, -23}}), -23, -23},
        {"mono 1 kHz at -23 dBFS", Sine(1, 1000, {{20, -23}}), -26, -23},
        {"the quiet ends are gated out", Sine(2, 1000, {{10, -36}, {20, -23}, {10, -36}}), -23, -23},
        {"its samples peak 3 dB lower", Sine(2, 12000, {{5, -6}}, std::numbers::pi / 4), std::nullopt, -6},
    };
    for (const Case& test : cases) {
        const LoudnessMeter meter(test.wave.samples, test.wave.channels, test.wave.rate);
        if (test.integrated) {
            EXPECT_NEAR(meter.Integrated(), *test.integrated, 0.1) << test.what;
        }
        EXPECT_NEAR(meter.TruePeak(), test.truePeak, 0.1) << test.what;
    }
    // At 12000 Hz each cycle gets four samples, which the phase puts at 0.707 of the peak, 3 dB
    // below -6. The index 3 relies on the order of the cases.
    EXPECT_NEAR(20 * std::log10(cases[3].wave.Peak()), -9, 0.1);
    const Wave bass = Sine(2, 30, {{20, -23}});
    EXPECT_LT(LoudnessMeter(bass.samples, 2, bass.rate).Integrated(), -29) << "deep bass counts for less";
    const Wave steps = Sine(2, 1000, {{3, -30}, {1, -20}, {3, -30}});
    const LoudnessMeter meter(steps.samples, 2, steps.rate);
    EXPECT_NEAR(meter.Max(LoudnessMeter::MOMENTARY_SECONDS), -20, 0.1);
    // The best window of three seconds holds the loud second and two quiet ones: 0.012 / 3 is
    // 0.004, or about -24 dB.
    EXPECT_NEAR(meter.Max(LoudnessMeter::SHORT_TERM_SECONDS), 10 * std::log10((2 * 0.001 + 0.01) / 3), 0.1);
    EXPECT_EQ(LoudnessMeter({}, 2, steps.rate).Integrated(), LoudnessMeter::SILENCE);
}

TEST(Families, AreTheNamesThatDifferInANumberAtTheEnd) {
    // key_selector has no number at its end and alone_1 has no sibling, so neither makes a family.
    EXPECT_EQ(FamiliesOf({"key_1", "key_12", "key_selector", "step_wood_1", "step_wood_2", "tick1", "tick2", "dish_v1",
                          "dish_v2", "alone_1", "mood"}),
              (std::map<std::string, std::vector<std::string>>{{"dish", {"dish_v1", "dish_v2"}},
                                                               {"key", {"key_1", "key_12"}},
                                                               {"step_wood", {"step_wood_1", "step_wood_2"}},
                                                               {"tick", {"tick1", "tick2"}}}));
}

TEST_F(Sounds, EffectsAreMixedAndBroughtToOneLoudness) {
    Put("Sound/Effects/all.sox", "layer tone\n voice synth 0.2 sine 800\n"
                                 "effect twice\n voice from=tone at=0,0.5\n mix pad 0 3\n"
                                 "effect faint\n voice from=tone gain=-30 speed 2\n"
                                 "effect soft level=-6\n voice from=tone\n"
                                 "effect hard\n voice synth 0.2 square 800\n"
                                 "effect hum loop=0.25\n voice synth 1 pinknoise\n");
    BakeCleanly();
    // A layer only feeds the effects that name it in from=, and gets no file.
    EXPECT_FALSE(fs::exists(baked / "Sound/Effects/tone.ogg"));
    // The second voice starts at 0.5 and lasts 0.2 seconds. The three seconds of padding have to
    // be cut off again.
    EXPECT_NEAR(Seconds(Heard("Effects/twice")), 0.7, 0.01);
    EXPECT_NEAR(Seconds(Heard("Effects/hum")), 0.75, 0.001);
    const double common = Level(Heard("Effects/twice"));
    EXPECT_NEAR(Level(Heard("Effects/faint")), common, 0.2);
    EXPECT_NEAR(Level(Heard("Effects/soft")), common - 6, 0.2);
    // It starts without a click, but within two milliseconds.
    const Wave hard = Heard("Effects/hard");
    const auto loudest = [&](double from, double to) {
        return *std::ranges::max_element(
            std::span(hard.samples).subspan(hard.SamplesIn(from), hard.SamplesIn(to - from)), {},
            [](float sample) { return std::abs(sample); });
    };
    EXPECT_LT(std::abs(loudest(0, 0.0003)), 0.3 * hard.Peak());
    EXPECT_GT(std::abs(loudest(0.002, 0.004)), 0.8 * hard.Peak());

    // hum is made of noise, so two bakes agree only if the noise repeats exactly.
    const std::optional<std::string> first = ReadFile(baked / "Sound/Effects/hum.ogg");
    fs::remove_all(baked);
    BakeCleanly();
    EXPECT_EQ(ReadFile(baked / "Sound/Effects/hum.ogg"), first);
}

TEST_F(Sounds, MusicLoopsAtItsLastBarLineAndRingsOnIntoItsStart) {
    Put("Sound/Music/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\nz4|\nQ:1/4=240\nz2cz|\n");
    BakeCleanly();
    Wave tune = Heard("Music/tune");
    EXPECT_NEAR(Seconds(tune), 3, 0.001);
    // The first bar is all rest, so sound this early can only be the last note ringing on past the
    // loop's end. The bars last 2 seconds at 120 and 1 at 240.
    tune.samples.resize(tune.SamplesIn(0.1));
    EXPECT_GT(tune.Peak(), 0.01);
}

TEST_F(Sounds, AnOggReplacesARecipeOrAScore) {
    Put("Sound/Effects/all.sox", "effect beep\n voice synth 0.1 sine 440");
    // A bake that read this score would not be clean, so the ogg must take its place before any
    // parsing.
    Put("Sound/Music/tune.abc", "not even a score");
    Put("Sound/Music/tune.ogg", "recorded");
    BakeCleanly();
    Put("Sound/Effects/beep.ogg", "recorded");
    BakeCleanly();
    EXPECT_EQ(ReadFile(baked / "Sound/Effects/beep.ogg"), "recorded");
    EXPECT_EQ(ReadFile(baked / "Sound/Music/tune.ogg"), "recorded");
}

} // namespace
} // namespace veyla::baker
