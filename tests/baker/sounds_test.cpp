#include "baker/baker_test.h"
#include "baker/sound/wave.h"

namespace veyla::baker {
namespace {

class Sounds : public BakerTest {
protected:
    static constexpr int RATE = 16000;

    Wave Heard(const std::string& name) const {
        const std::string ogg = (baked / "Sound" / (name + ".ogg")).string();
        scratch.Run({"sox", ogg, "-c", "1", "-r", std::to_string(RATE), scratch.PathOf("heard.f32")});
        Wave wave{RATE, 1, {}};
        wave.Assign(scratch.Read("heard.f32"));
        return wave;
    }

    static double Seconds(const Wave& wave) { return static_cast<double>(wave.samples.size()) / RATE; }
};

TEST_F(Sounds, EffectsAreMixedAndBroughtToOneLoudness) {
    Put("Sound/Effects/all.sox", "layer tone\n voice synth 0.2 sine 800\n"
                                 "effect twice\n voice from=tone at=0,0.5\n mix pad 0 3\n"
                                 "effect faint\n voice from=tone gain=-30 speed 2\n"
                                 "effect soft level=-6\n voice from=tone\n"
                                 "effect hum loop=0.25\n voice synth 1 pinknoise\n");
    BakeCleanly();
    EXPECT_FALSE(fs::exists(baked / "Sound/Effects/tone.ogg"));
    EXPECT_NEAR(Seconds(Heard("Effects/twice")), 0.7, 0.01);
    EXPECT_NEAR(Seconds(Heard("Effects/hum")), 0.75, 0.001);
    const double common = Heard("Effects/twice").Loudness(0.1);
    EXPECT_NEAR(Heard("Effects/faint").Loudness(0.1) / common, 1, 0.1);
    EXPECT_NEAR(Heard("Effects/soft").Loudness(0.1) / common, 0.5, 0.05);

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
    tune.samples.resize(tune.SamplesIn(0.1));
    EXPECT_GT(tune.Peak(), 0.01);
}

TEST_F(Sounds, AnOggReplacesARecipeOrAScore) {
    Put("Sound/Effects/all.sox", "effect beep\n voice synth 0.1 sine 440");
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
