#include "baker/sound/loudness.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants.h"
#include "support/game_test.h"
#include "walk/conversation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>

namespace veyla {
namespace {

using baker::LoudnessMeter;

constexpr int RATE = Mixer::LOOPBACK_RATE;
constexpr int STEREO = 2;
constexpr double STEP_SECONDS = 0.1;
constexpr double MUSIC_SETTLES_SECONDS = 5;

/// Takes the engine's own mix a frame at a time, and notes when each sound started and which scene was shown.
class MixRecorder : public Component {
public:
    struct Cue {
        std::string name;
        double at = 0;
        double seconds = 0;
    };

    std::vector<float> samples;
    std::vector<Cue> cues;
    /// The scene shown from each time on.
    std::vector<std::pair<double, int>> scenes;
    /// The volume that the music plays at, each frame.
    std::vector<std::pair<double, float>> musicVolumes;

    double Now() const { return static_cast<double>(samples.size()) / STEREO / RATE; }

private:
    void OnCreate() override {
        Audio::Started().Connect(this, [this](const AudioSource& source) {
            const std::string& name = source.Clip()->name;
            cues.push_back({name.substr(name.rfind('/') + 1), Now(), source.Clip()->length / source.Pitch()});
        });
    }

    void OnUpdate() override {
        if (scenes.empty() || scenes.back().second != Scenes::ActiveIndex())
            scenes.emplace_back(Now(), Scenes::ActiveIndex());
        if (const Handle<AudioSource> music = AudioManager::MusicSource(); music && music->IsPlaying())
            musicVolumes.emplace_back(Now(), music->Volume());
        const std::vector<float> mixed = Audio::Output()->Render(static_cast<int>(Clock::FRAME_SECONDS * RATE));
        samples.insert(samples.end(), mixed.begin(), mixed.end());
    }
};

/// A minute of the chat: her lines typed over the music, the story's cues, an item, a change of trust, an answer, and
/// the death that ends a chapter when the player unplugs her. A resumed game catches up to her first question.
constexpr std::string_view SCRIPT = R"(
== E_0
@do PlayMusic Commands unease CROSS_FADE 2
Hello? Is anyone reading this?
@option Reading Yes&Yes, I am here.
== Reading
The lamp in the hall went out an hour ago, and I have been counting the doors since.
@do PlaySoundWithPause Commands knock 1.5
Something is knocking on the floor. From underneath.
@do TrustLevel Commands 1
You stayed. Thank you for that.
@do PauseGiveItem Inventory 0
I found this by the stairs. I am keeping it close.
@do PlaySoundWithPause Commands heartbeat 2
@do PlaySoundWithPause Commands thud 2
@do PlaySoundWithPause Commands whisper 2
Did you hear that too?
@option Yes Yes&Yes, I heard it.
@option No No&No, nothing.
== Yes
Then I am not imagining it.
@do Bonding Commands 1
@goto Unplugged
== No
Then it is only in here with me.
@goto Unplugged
== Unplugged
@do StopMusic Commands FADE_OUT 2
All right. See you on the other s
@do PlaySoundWithPause Commands static_burst 1
@do PlayMusic Commands death CROSS_FADE 2
@do PlayKillScene Flow TransmissionLost TransmissionLost
)";

bool IsBackground(std::string_view name) {
    return name == "unease" || name == "void_ambience" || name == "cursor";
}

/// One press of a key while she types a line.
bool IsTypedKey(const std::string& name) {
    return name.starts_with("key_") && name != "key_selector";
}

/// The sounds that carry the story: each must stand out of the music.
bool IsStoryCue(const std::string& name) {
    static const std::vector<std::string_view> CUES = {"knock",        "heartbeat",   "thud",
                                                       "whisper",      "trustChange", "new_item",
                                                       "key_selector", "tecla_enter", "static_burst"};
    return std::ranges::count(CUES, name) > 0 || IsTypedKey(name);
}

double Median(std::vector<double> values) {
    if (values.empty())
        return LoudnessMeter::SILENCE;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// The music plays at full volume where the story starts it, and at the lower default where a game is resumed.
struct Volume {
    const char* name;
    bool isResumed;
    float music;
};

void PrintTo(const Volume& volume, std::ostream* out) {
    *out << volume.name;
}

class TheMix : public GameTest, public testing::WithParamInterface<Volume> {
protected:
    TheMix() { options.virtualAudio = AudioOutput::LOOPBACK; }

    MixRecorder& Record() {
        Launch();
        return World::KeptRoot().AddChild("Mix recorder").Add<MixRecorder>();
    }
};

TEST_P(TheMix, EveryStoryCueStandsOutOfTheMusicAndTheMenuIsNotSilent) {
    Script("Chapter1", SCRIPT);
    if (GetParam().isResumed) {
        // Launched again, the game resumes at the question with the music of the chapter.
        Walk("enter");
        Player().Require([] { return !walk::OfferedAnswers().empty(); }, 60, "she asked nothing");
    }
    const MixRecorder& mix = Record();
    Walk("enter\n play 90");

    const LoudnessMeter meter(mix.samples, STEREO, RATE);
    const std::vector<double> moments = meter.Windows(LoudnessMeter::MOMENTARY_SECONDS, STEP_SECONDS);
    const auto windowsOver = [&](double from, double to) {
        const auto first = static_cast<size_t>(std::max(0.0, from / STEP_SECONDS));
        const auto last = std::min(moments.size(), static_cast<size_t>(std::max(0.0, to / STEP_SECONDS)) + 1);
        return std::vector<double>(moments.begin() + static_cast<std::ptrdiff_t>(std::min(first, last)),
                                   moments.begin() + static_cast<std::ptrdiff_t>(last));
    };

    const auto music = std::ranges::find(mix.cues, "unease", &MixRecorder::Cue::name);
    ASSERT_NE(music, mix.cues.end());
    const double chatFrom = music->at + MUSIC_SETTLES_SECONDS;
    // The music fades out before the death, while her last line is typed.
    const auto death = std::ranges::find(mix.cues | std::views::reverse, "static_burst", &MixRecorder::Cue::name);
    ASSERT_NE(death, std::ranges::rend(mix.cues));
    const double chatTo = death->at - MUSIC_SETTLES_SECONDS;
    ASSERT_GT(chatTo - chatFrom, 30);

    float musicVolume = 0;
    for (const auto& [at, volume] : mix.musicVolumes) {
        if (at >= chatFrom && at <= chatTo)
            musicVolume = std::max(musicVolume, volume);
    }
    EXPECT_FLOAT_EQ(musicVolume, GetParam().music) << "the music's volume in the chat";

    // The moments between two times that no effect touches: what the music and the ambience make alone, with the
    // answer's cursor, which ticks once a second after each answer.
    const auto untouchedOver = [&](double from, double to) {
        std::vector<double> untouched;
        for (size_t index = 0; index < moments.size(); ++index) {
            const double start = static_cast<double>(index) * STEP_SECONDS;
            const double end = start + LoudnessMeter::MOMENTARY_SECONDS;
            const bool touched = std::ranges::any_of(mix.cues, [&](const MixRecorder::Cue& cue) {
                return !IsBackground(cue.name) && cue.at < end && cue.at + cue.seconds > start;
            });
            if (start >= from && end <= to && !touched)
                untouched.push_back(moments[index]);
        }
        return untouched;
    };

    const std::vector<double> bed = untouchedOver(chatFrom, chatTo);
    ASSERT_GT(bed.size() * STEP_SECONDS, 5) << "too little of the chat is without effects to hear the bed";
    const double bedLoudness = Median(bed);
    // Where a game is resumed, only the music is lower: the ambience keeps the bed from falling by as much.
    EXPECT_NEAR(bedLoudness, -28 + 20 * std::log10(GetParam().music), 1.5) << "the chat's music bed";

    // Each cue at its loudest: the moments that it sounds in. Keys are pressed so fast that a key's moments hold its
    // neighbours too, but the first and the last of a line have few of them.
    std::map<std::string, std::vector<double>> rises;
    for (const MixRecorder::Cue& cue : mix.cues) {
        if (cue.at < chatFrom || !IsStoryCue(cue.name))
            continue;
        const std::vector<double> heard =
            windowsOver(cue.at - LoudnessMeter::MOMENTARY_SECONDS + STEP_SECONDS, cue.at + cue.seconds);
        if (heard.empty())
            continue; // It started as the recording ended.
        rises[IsTypedKey(cue.name) ? "key" : cue.name].push_back(*std::ranges::max_element(heard) - bedLoudness);
    }
    for (const std::string_view expected :
         {"knock", "key", "key_selector", "trustChange", "new_item", "heartbeat", "thud", "static_burst"})
        EXPECT_TRUE(rises.contains(std::string(expected))) << expected << " was not heard";
    ASSERT_GT(rises["key"].size(), 50) << "too few keys were typed";
    for (auto& [name, each] : rises) {
        std::ranges::sort(each);
        EXPECT_GE(each.front(), 4) << name << " over the bed at " << bedLoudness << " LUFS (of " << each.size() << ", "
                                   << std::ranges::count_if(each, [](double rise) { return rise < 4; })
                                   << " under 4 LU)";
    }

    // The form, the start menu, the intro and the loading view, before the chat's music: the ambience between their
    // effects.
    ASSERT_TRUE(std::ranges::any_of(mix.scenes, [&](const auto& shown) {
        return shown.second == Constants::MENU_VIEW && shown.first < music->at;
    })) << "the start menu was not shown";
    const std::vector<double> before = untouchedOver(0, music->at);
    ASSERT_GT(before.size() * STEP_SECONDS, 3)
        << "too little of the first views is without effects to hear the ambience";
    EXPECT_LE(std::abs(bedLoudness - Median(before)), 6) << "the menu's ambience at " << Median(before) << " LUFS";

    EXPECT_LE(meter.TruePeak(), -1);

    const std::vector<double>& keys = rises["key"];
    std::string figures =
        fmt::format("{}: bed {:.1f} LUFS, menu {:.1f} LUFS, true peak {:.1f} dBTP; {} keys, the quietest {:.1f}, the "
                    "tenth {:.1f}, the median {:.1f}; the least rise of each:",
                    GetParam().name, bedLoudness, Median(before), meter.TruePeak(), keys.size(), keys.front(),
                    keys.at(std::min<size_t>(9, keys.size() - 1)), Median(keys));
    for (const auto& [name, each] : rises)
        figures += fmt::format(" {} {:.1f}", name, each.front());
    RecordProperty("figures", figures);
    std::printf("%s\n", figures.c_str());
}

INSTANTIATE_TEST_SUITE_P(AtEitherVolume, TheMix,
                         testing::Values(Volume{"Story", false, 1}, Volume{"Resumed", true, 0.7f}),
                         [](const testing::TestParamInfo<Volume>& volume) { return volume.param.name; });

} // namespace
} // namespace veyla
