/*
 * Tests audio sources in two ways: without any output, where only the clock decides how long a
 * clip plays, and through a loopback mixer whose samples are measured. The clips are generated
 * tones of a known pitch, so frequency and loudness can be worked out from the recording. Record
 * steps the game and renders the same span of sound by turns, which keeps the two clocks together.
 * Sounds writes the clips before the engine starts, as it is the first base of the fixture.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"
#include "support/heard_sounds.h"
#include "support/temp_folder.h"

namespace veyla {
namespace {

constexpr int RATE = Mixer::LOOPBACK_RATE;
constexpr int FRAME_SAMPLES = RATE / 60;
constexpr float TONE_HERTZ = 440;

/// A mono WAV file of one tone.
std::string Tone(float seconds) {
    const int samples = RoundToInt(seconds * RATE);
    std::string file;
    // Appends the lowest bytes of a value, least significant first, as WAV requires.
    const auto put = [&](int value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            file.push_back(static_cast<char>(value >> (8 * byte)));
    };
    file += "RIFF";
    // The size field counts what follows it: 36 bytes of header and two bytes for each sample.
    put(36 + 2 * samples, 4);
    file += "WAVEfmt ";
    // In order: length of this block, plain PCM, one channel, samples a second, bytes a second,
    // bytes per sample and bits per sample.
    for (const auto& [value, bytes] : {std::pair{16, 4}, {1, 2}, {1, 2}, {RATE, 4}, {2 * RATE, 4}, {2, 2}, {16, 2}})
        put(value, bytes);
    file += "data";
    put(2 * samples, 4);
    for (int sample = 0; sample < samples; ++sample)
        put(RoundToInt(10000 * std::sin(2.0 * PI * TONE_HERTZ * sample / RATE)), 2);
    return file;
}

struct Recording {
    std::vector<float> left;
    std::vector<float> right;

    // The root mean square of the samples. The list must not be empty, as the sum is divided by
    // its size.
    static float Loudness(const std::vector<float>& samples) {
        float sum = 0;
        for (const float sample : samples)
            sum += sample * sample;
        return std::sqrt(sum / static_cast<float>(samples.size()));
    }

    // Counts how often the wave rises through zero and divides by the length in seconds. The
    // result can only move in steps of one rise: 2 Hz over 0.5 seconds and 5 Hz over 0.2, which
    // the tolerances of the tests allow for.
    float Hertz() const {
        int rises = 0;
        for (std::size_t i = 1; i < left.size(); ++i)
            rises += left[i - 1] < 0 && left[i] >= 0 ? 1 : 0;
        return static_cast<float>(rises) * RATE / static_cast<float>(left.size());
    }
};

struct Sounds {
    Sounds() {
        folder.Write("short.wav", Tone(1));
        folder.Write("long.wav", Tone(4));
        folder.Write("broken.ogg", "not a sound");
    }

    TempFolder folder;
};

template <AudioOutput OUTPUT>
class AudioTest : protected Sounds, public EngineTest {
protected:
    AudioTest() : EngineTest(Settings(folder)) {}

    static EngineSettings Settings(const TempFolder& content) {
        EngineSettings settings = DefaultSettings();
        settings.contentFolders = {content.Path()};
        settings.audioOutput = OUTPUT;
        return settings;
    }

    static AudioSource& Play(const char* clip, AudioSourceSettings settings = {}, Vec2 position = {0, 0}) {
        settings.clip = Audio::Load(clip);
        settings.playOnEnable = true;
        return NewObject("Source", {.position = position}).Add<AudioSource>(settings);
    }

    Recording Record(double seconds) {
        Recording recording;
        for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) {
            Step();
            const std::vector<float> mixed = Audio::Output()->Render(FRAME_SAMPLES);
            // The mixer returns left and right samples by turns.
            for (std::size_t i = 0; i < mixed.size(); i += 2) {
                recording.left.push_back(mixed[i]);
                recording.right.push_back(mixed[i + 1]);
            }
        }
        return recording;
    }

    float SettledLoudness() {
        // The first tenth of a second is thrown away, so that a change just made has taken effect
        // before the measurement. Each call thus moves the game on by 0.2 seconds.
        Record(0.1);
        return Recording::Loudness(Record(0.1).left);
    }
};

using SilentAudio = AudioTest<AudioOutput::NONE>;
using MixedAudio = AudioTest<AudioOutput::LOOPBACK>;

TEST_F(SilentAudio, PlayingFollowsTheClockThePitchAndPauses) {
    const HeardSounds heard;
    AudioSource& fast = Play("short", {.pitch = 2});
    AudioSource& paused = Play("short");
    AudioSource& looping = Play("short", {.loop = true});
    // At pitch 2 the one-second clip lasts 30 steps, so it still plays after 29.
    Step(29);
    EXPECT_TRUE(fast.IsPlaying());
    Step();
    EXPECT_FALSE(fast.IsPlaying());

    paused.Pause();
    Run(2);
    paused.Play();
    // 30 of its 60 steps were played before the pause, and the two seconds in between don't count.
    // Resuming isn't a new sound either, so only three are heard in all.
    Step(29);
    EXPECT_TRUE(paused.IsPlaying());
    Step();
    EXPECT_FALSE(paused.IsPlaying());
    EXPECT_EQ(heard.Count("short"), 3);

    EXPECT_TRUE(looping.IsPlaying());
    looping.GetObject().SetActive(false);
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(SilentAudio, BadClipsAreReportedOnceAndPlayAsSilence) {
    for (const char* name : {"absent", "broken"}) {
        EXPECT_FALSE(Play(name).IsPlaying());
        EXPECT_FALSE(Play(name).IsPlaying());
        // The second attempt with the same name must not log the error again.
        EXPECT_EQ(errors.Take(name), 1);
    }
}

TEST_F(MixedAudio, PitchResamples) {
    for (const char* clip : {"short", "long"}) {
        AudioSource& source = Play(clip, {.pitch = 1.5f});
        EXPECT_NEAR(Record(0.5).Hertz(), 1.5f * TONE_HERTZ, 5) << clip;
        // Stopped so that it doesn't mix with the next clip.
        source.Stop();
    }
}

TEST_F(MixedAudio, VolumeMutePauseAndDestructionReachTheOutput) {
    AudioSource& source = Play("short", {.loop = true});
    const float full = SettledLoudness();
    // Asserted, because the comparisons below divide by this loudness.
    ASSERT_GT(full, 0.05f);
    source.SetVolume(0.5f);
    EXPECT_NEAR(SettledLoudness() / full, 0.5f, 0.02f);
    // Set above the range while the sound is about to be muted. The ratio of 1 measured further
    // down shows that the volume is held at full.
    source.SetVolume(7);
    source.SetMute(true);
    EXPECT_LT(SettledLoudness(), 0.001f);
    source.SetMute(false);
    source.Pause();
    EXPECT_LT(SettledLoudness(), 0.001f);
    source.Play();
    EXPECT_NEAR(SettledLoudness() / full, 1, 0.02f);
    source.GetObject().DestroyNow();
    EXPECT_LT(SettledLoudness(), 0.001f);
}

TEST_F(MixedAudio, ALongClipStreamsToItsEndAndLoopsWithoutAGap) {
    AudioSource& source = Play("long");
    // 3.7 seconds here, 0.2 in SettledLoudness and 0.1 after it reach the clip's end at 4 seconds,
    // so what follows must be silent.
    Record(3.7);
    const float full = SettledLoudness();
    EXPECT_GT(full, 0.05f);
    Record(0.1);
    EXPECT_LT(SettledLoudness(), 0.001f);

    source.SetLoop(true);
    source.Play();
    Record(3.9);
    // This covers 3.9 to 4.1 seconds and so the point where the clip starts over. It holds 440 * 4
    // = 1760 whole waves, so the tone joins up there, and a gap would show as a loss of loudness
    // or pitch.
    const Recording seam = Record(0.2);
    EXPECT_NEAR(Recording::Loudness(seam.left) / full, 1, 0.01f);
    EXPECT_NEAR(seam.Hertz(), TONE_HERTZ, 6);
}

TEST_F(MixedAudio, AStreamGoesOnAfterTheGameHasStalled) {
    Play("long", {.loop = true});
    Record(0.5);
    // Draws five seconds of sound without a single game step, more than the whole clip. The stream
    // must pick up again once steps resume.
    Audio::Output()->Render(5 * RATE);
    EXPECT_GT(SettledLoudness(), 0.05f);
}

TEST_F(MixedAudio, APositionalSourceIsHeardFromItsSideAndNotFromAfar) {
    AudioSource& source = Play("short", {.loop = true, .positional = true}, {600, 0});
    const Recording near = Record(0.2);
    // The source stands to the right of the listener, so the right channel must be clearly louder.
    EXPECT_GT(Recording::Loudness(near.right), 1.3f * Recording::Loudness(near.left));
    source.GetObject().SetLocalPosition({-3000, 0});
    EXPECT_LT(SettledLoudness(), 0.001f);
}

} // namespace
} // namespace veyla
