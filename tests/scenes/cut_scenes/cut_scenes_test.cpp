/*
 * Plays cut scenes from a short chapter script and checks their pictures, the frames their sounds
 * fall on, and the return to the chat. Play runs the script up to the faded-in scene; from there a
 * test waits for a sound or a condition and looks at the stage at that moment. The moon's phase is
 * checked by itself first, and the later moon tests set the game's date to days whose phase is
 * known from it.
 */
#include "engine/animation/flipbook.h"

#include "framework/constants.h"
#include "framework/events/framework_events.h"
#include "scenes/creature_fixture.h"
#include "scenes/cut_scenes/moon.h"
#include "support/heard_sounds.h"

namespace veyla::scenes {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class CutScenesTest : public CreatureTest {
protected:
    /// Stops when that scene has faded in.
    void Play(const std::string& command, int scene) {
        // The command stands between two chat lines, so that seeing AFTER proves the scene has
        // ended. The option leads back to E_0, which gives the chapter somewhere to go.
        Script("Chapter1", fmt::format("== E_0\n{}\n@do {}\n@do PlayScreenScene Flow\n{}\n@option E_0 A&A.", BEFORE,
                                       command, AFTER));
        Walk(fmt::format("enter\nscene {}", scene));
    }

    // The path must exist below the tagged holder, as the result is used at once.
    static Object& OnStage(std::string_view path) { return *World::FindWithTag(tags::HOLDER)->Find(path); }
    static Sprite PictureOf(std::string_view path) { return OnStage(path).Get<SpriteRenderer>()->GetSprite(); }
    // Goes by whether the flow controller has a playback scene, which the quotation test takes as
    // the end of its timing.
    static bool IsOver() { return story::FlowController::instance->playbackScene; }
};

// From 11 January, phase 0, one week brings 2 and another the full moon; 29 days on, at 9
// February, it is 0 again. The last date is 60 days after the full moon of January, about two
// rounds, with a leap day between.
TEST(MoonTest, ThePhaseFollowsTheCalendar) {
    EXPECT_EQ(GetMoonPhase(2024, 1, 11), 0);
    EXPECT_EQ(GetMoonPhase(2024, 1, 18), 2);
    EXPECT_EQ(GetMoonPhase(2024, 1, 25), FULL_MOON);
    EXPECT_EQ(GetMoonPhase(2024, 2, 9), 0);
    EXPECT_EQ(GetMoonPhase(2024, 3, 25), FULL_MOON);
}

TEST_F(CutScenesTest, TheDreamIsWhiteAndSoundsOnItsSixFrames) {
    Play("PlayCutScene Flow CS_5_1", Constants::CUT_SCENE_VIEW);
    EXPECT_THAT(PictureOf("Halo").Name(), HasSubstr("white"));

    const HeardSounds heard;
    // Kept in order of frames, because each wait begins where the one before it ended.
    const std::vector<std::pair<int, std::string>> cues{{4, "bird_tweets"},        {46, "patient_talking"},
                                                        {70, "veyla_to_patient"},  {133, "veyla_writes_note"},
                                                        {199, "paper_hits_floor"}, {212, "close_door"}};
    for (const auto& cue : cues) {
        // The wait ends as soon as the sound has been heard, so the flipbook still shows the frame
        // that set it off.
        TimeUntil([&] { return heard.Count(cue.second) == 1; });
        EXPECT_EQ(OnStage("CS_5_1").Get<Flipbook>()->CurrentFrame(), cue.first);
    }
    Walk(fmt::format("see \"{}\"", AFTER));
}

TEST_F(CutScenesTest, TheCatComesOutOfTheBlackAndFourTapsSkipIt) {
    Play("PlayCutScene Flow CS_4_1_b", Constants::CUT_SCENE_VIEW);
    EXPECT_THAT(PictureOf("Halo").Name(), HasSubstr("black"));
    const HeardSounds heard;
    // The sound has to come first, within two seconds, so that the taps fall in a scene that is
    // already under way.
    TimeUntil([&] { return heard.Count("cat_appears_from_dark") == 1; }, 2);
    for (int tap = 0; tap < 4; ++tap)
        Walk("tap 600 300");
    Walk("scene 6 2");
}

/// The cat that came has the key: it is played with, or slept on, in the dark, and heard from its frame.
class KeyCutScenesTest : public CutScenesTest,
                         public testing::WithParamInterface<std::tuple<const char*, int, const char*>> {};

TEST_P(KeyCutScenesTest, PlaysInTheDarkWithItsSoundOnItsFrameAndGoesBackToTheChat) {
    const auto [id, frame, sound] = GetParam();
    Play(fmt::format("PlayCutScene Flow {}", id), Constants::CUT_SCENE_VIEW);
    EXPECT_THAT(PictureOf("Halo").Name(), HasSubstr("black"));
    const HeardSounds heard;
    // For "CS_6_1_a" this stops at the sound of the playing cat, and the flipbook must then be at
    // frame 15; the other row expects its sound on frame 1.
    TimeUntil([&] { return heard.Count(sound) == 1; }, 3);
    EXPECT_EQ(OnStage(id).Get<Flipbook>()->CurrentFrame(), frame);
    Walk(fmt::format("see \"{}\" 20", AFTER));
    // Asked again once the chat is back: the sound must not have come a second time in the rest of
    // the scene.
    EXPECT_EQ(heard.Count(sound), 1);
}

INSTANTIATE_TEST_SUITE_P(Chapter6, KeyCutScenesTest,
                         testing::Values(std::tuple("CS_6_1_a", 15, "zidar_plays_key"),
                                         std::tuple("CS_6_1_b", 1, "ruvore_purrs_key")));

TEST_F(CutScenesTest, TheFullMoonShinesInACutScene) {
    // Set before Play, since the moon's picture is compared as soon as the scene has faded in.
    // MoonTest gives this day as FULL_MOON.
    options.now = std::chrono::sys_days(2024y / 1 / 25) + 12h;
    Play("PlayCutScene Flow CS_1_1", Constants::CUT_SCENE_VIEW);
    EXPECT_EQ(PictureOf("CS_1_1/Moon"), Sprite::Frames("cut_scenes/moon/small").at(FULL_MOON));
    TimeUntil([] { return OnStage("CS_1_1/Moon").Get<SpriteRenderer>()->Alpha() == 1; }, 5);
}

TEST_F(CutScenesTest, OnlyAFullMoonOverTheRoofIsReported) {
    struct Witness : Component {
        void OnCreate() override { Listen(&Witness::OnFullMoon); }
        void OnFullMoon(const FullMoonShownEvent&) { ++reports; }
        int reports = 0;
    };
    // The 18th has phase 2 and the 25th is full, so only the second round may bring a report. Each
    // round closes the game before it changes the date.
    for (const unsigned day : {18U, 25U}) {
        Close();
        options.now = std::chrono::sys_days(2024y / 1 / day) + 12h;
        BeginAfter("", "RS_RoofMoonContemplating");
        Object& post = World::SceneRoot().AddChild("Witness");
        // The count is read when the chat is back, so the witness has to outlive the room scene it
        // watches.
        post.KeepAcrossScenes();
        const Witness& witness = post.Add<Witness>();
        Walk(fmt::format("see \"{}\"", AFTER));
        EXPECT_EQ(witness.reports, day == 25 ? 1 : 0);
    }
}

TEST_F(CutScenesTest, AQuotationStaysLongEnoughToBeRead) {
    constexpr double FADE_IN_SECONDS = 0.35;
    // The sentence is written before the scene starts and has 78 letters, the length that the
    // expected time belongs to.
    content.Write("terms/en/test.json", fmt::format(R"({{"Ilvane/[ILVANE_90]": "{}"}})", std::string(78, 'o')));
    Play("PlayIlvaneSentence Flow Ilvane 90", Constants::ILVANE_VIEW);
    EXPECT_FALSE(walk::Sees("Dorren Ilvane"));
    const double untilSigned = TimeUntil([] { return walk::Sees("Dorren Ilvane"); });
    EXPECT_TRUE(walk::Sees("\u201cooo") && walk::Sees("ooo\u201d"));
    // Play returns only after the fade-in, so those 0.35 seconds are added back. The wait for the
    // signature and the wait from there to the end must then make up 17.15 seconds, give or take
    // 0.1.
    EXPECT_NEAR(FADE_IN_SECONDS + untilSigned + TimeUntil(IsOver), 17.5, 0.1);
    Walk(fmt::format("see \"{}\"", AFTER));
}

} // namespace
} // namespace veyla::scenes
