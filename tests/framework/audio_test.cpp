/*
 * Checks effects, music and the sounds cued by animations. Music is asked for through the
 * catalogue with one of three transitions, and the tests run the clock to chosen moments and
 * measure the volume of each track. The record of names in heard tells what was started, including
 * tracks that were silent, and errors holds what was logged. The last tests draw typing keys
 * without the engine's sounds.
 */
#include "framework/audio/animation_sounds.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/audio/typing_keys.h"
#include "framework/framework_test.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"

#include <set>

namespace veyla {
namespace {

constexpr int FADE = MusicTransitionTypes::FADE_IN_FADE_OUT;
constexpr int CROSS = MusicTransitionTypes::CROSS_FADE;
constexpr int CUT = MusicTransitionTypes::IMMEDIATE_CHANGE;

class Sound : public FrameworkTest {
protected:
    static GeneralAudioHolder& Catalogue() { return *GeneralAudioHolder::instance; }

    static void Play(const char* music, int transition, float seconds, float volume = DEFAULT_VOLUME) {
        Catalogue().PlayMusic(music, volume, true, transition, seconds);
    }

    /// 0 when it is not playing.
    static float VolumeOf(const std::string& music) {
        float volume = 0;
        for (const AudioSource* source : World::KeptRoot().GetAllBelow<AudioSource>())
            if (source->IsPlaying() && source->Clip()->name == "Sound/Music/" + music)
                volume += source->Volume();
        return volume;
    }
};

TEST_F(Sound, TheAmbienceStaysAndAOneShotGoesAfterItsNominalLength) {
    const AudioClip* clip = GeneralAudioHolder::GetAudioClip("new_item");
    const int id = AudioManager::PlayEffect(clip, DEFAULT_VOLUME, false, 0.5f);
    // The ambience that starts with the fixture has id 1, so the first effect gets 2.
    EXPECT_EQ(id, 2);
    EXPECT_EQ(AudioManager::EffectSource(id)->Volume(), 1);
    EXPECT_EQ(AudioManager::EffectSource(id)->Pitch(), 0.5f);
    // At half pitch the clip would sound for twice its length, but its source is removed after the
    // plain length.
    Run(clip->length - 0.05);
    EXPECT_TRUE(AudioManager::EffectSource(id)->IsPlaying());
    Run(0.1);
    EXPECT_FALSE(AudioManager::EffectSource(id));
    // The source is already gone, and stopping its id once more must do no harm.
    AudioManager::StopEffect(id);

    Run(120);
    Catalogue().PauseEffects();
    EXPECT_FALSE(AudioManager::EffectSource(1)->IsPlaying());
    Catalogue().ResumeEffects();
    EXPECT_TRUE(AudioManager::EffectSource(1)->IsPlaying());
    // Resuming continues the ambience and does not start it again, so it is listed once.
    EXPECT_THAT(heard->names, testing::ElementsAre("void_ambience", "new_item"));

    Catalogue().PlayDelayedEffect(0.5f, "cursor");
    Run(0.45);
    EXPECT_EQ(heard->Count("cursor"), 0);
    Run(0.1);
    EXPECT_EQ(heard->Count("cursor"), 1);
}

TEST_F(Sound, EveryNameThatTheGameAsksForHasItsClip) {
    // The chat's own sounds, those that the code names, and the music it names; the footsteps and keys are heard by
    // the animation cues below.
    const char* effects[] = {"key_11",
                             "key_12",
                             "key_13",
                             "key_selector",
                             "cursor",
                             "tecla_enter",
                             "Yorv_Keyboard_appears",
                             "Yorv_User_response",
                             "feedback_tick1",
                             "feedback_tick2",
                             "keys_screen_v1",
                             "keys_screen_delete",
                             "key_spacebar",
                             "chat_line",
                             "tab_change",
                             "new_item",
                             "step_6",
                             "itemMenu_Select",
                             "itemMenu_RollOver",
                             "itemMenu_Unselect",
                             "close_button",
                             "closeStats",
                             "trustChange",
                             "liquidsSelection",
                             "switchTimerUIOn",
                             "switchOn",
                             "signal_interference_v3",
                             "device_key_1",
                             "device_key_spacebar",
                             "mirrors_to_tunnel_fall",
                             "puzzle_light_win_sound",
                             "puzzle_light_correct_side",
                             "puzzle_book_pick",
                             "puzzle_book_place",
                             "puzzle_shaturanga_piece_pick",
                             "puzzle_shaturanga_piece_1",
                             "puzzle_shaturanga_rotation",
                             "void_ambience"};
    for (const char* effect : effects)
        EXPECT_TRUE(GeneralAudioHolder::GetAudioClip(effect)) << effect;
    for (const char* music : {"death", "puzzle", "BLIND_SPOT"})
        EXPECT_TRUE(Audio::Load(std::string("Sound/Music/") + music)) << music;
    // Each name was found without a line in the log, which a failed lookup would leave.
    EXPECT_EQ(errors.Take("no sound"), 0);
}

TEST_F(Sound, UnknownAndEscapingNamesAreLoggedAndSilent) {
    // Names are matched by case: key_1 exists, Key_1 does not. The two paths below name real
    // clips, but leave the folder they are looked up in.
    PlaySound("Key_1");
    PlaySound("../Music/death");
    Play("../Effects/cursor", CUT, 0);
    Step();
    EXPECT_EQ(errors.Take("no sound"), 3);
    EXPECT_THAT(heard->names, testing::ElementsAre("void_ambience"));
    // A refused name must not use up an id or leave an empty source behind.
    EXPECT_FALSE(AudioManager::EffectSource(2));
}

TEST_F(Sound, ASecondCatalogueSaysSoAndLeaves) {
    const Handle<GeneralAudioHolder> first = GeneralAudioHolder::instance;
    NewObject().Add<GeneralAudioHolder>();
    Step();
    EXPECT_TRUE(errors.Saw("Multiple instances of GeneralAudioHolder. Destroying this one."));
    EXPECT_EQ(GeneralAudioHolder::instance, first);
    EXPECT_EQ(World::FindComponents<GeneralAudioHolder>().size(), 1);
}

TEST_F(Sound, TheThreeTransitions) {
    // With an immediate change the seconds are a delay: nothing at 0.4, full volume at 0.6.
    Play("puzzle", CUT, 0.5f);
    Run(0.4);
    EXPECT_EQ(VolumeOf("puzzle"), 0);
    Run(0.2);
    EXPECT_FLOAT_EQ(VolumeOf("puzzle"), 0.7f);

    // The fade takes its time twice, one second out and one second in. After 0.5 the old track is
    // at half of 0.7, after 1.5 the new one is, and after 2.5 it is at full volume.
    Play("death", FADE, 1);
    Run(0.5);
    EXPECT_NEAR(VolumeOf("puzzle"), 0.35f, 0.03f);
    EXPECT_EQ(VolumeOf("death"), 0);
    Run(1);
    EXPECT_EQ(VolumeOf("puzzle"), 0);
    EXPECT_NEAR(VolumeOf("death"), 0.35f, 0.03f);
    Run(1);
    EXPECT_FLOAT_EQ(VolumeOf("death"), 0.7f);

    // Quieter music overshoots for as long as the old is audible.
    Play("puzzle", CROSS, 2, 0.35f);
    // Both tracks move by 0.35 / 2 = 0.175 a second. The old one needs 0.7 / 0.175 = 4 seconds to
    // fall silent, and by then the new one has climbed to 0.7, twice what was asked for.
    Run(2);
    EXPECT_NEAR(VolumeOf("death"), 0.35f, 0.01f);
    Run(3);
    EXPECT_EQ(VolumeOf("death"), 0);
    EXPECT_NEAR(VolumeOf("puzzle"), 0.7f, 0.01f);
}

TEST_F(Sound, ThePlayingTrackRestartsOnlyWhenForcedOrAfterAStop) {
    Play("puzzle", CUT, 0);
    // The same track again is ignored, new volume and all. Only the forced play below and the one
    // after the stop add to the count, which makes 3.
    Play("puzzle", CUT, 0, 0.1f);
    EXPECT_EQ(heard->Count("puzzle"), 1);
    Catalogue().PlayMusic("puzzle", 1, true, CUT, 0, true);
    // An immediate stop does not wait for its 5 seconds.
    Catalogue().StopMusicWithTransition(CUT, 5);
    EXPECT_TRUE(AudioManager::IsMusicStoppped());
    EXPECT_EQ(VolumeOf("puzzle"), 0);
    Play("puzzle", CUT, 0);
    EXPECT_EQ(heard->Count("puzzle"), 3);
    EXPECT_FALSE(AudioManager::IsMusicStoppped());

    // An unknown transition plays nothing, yet counts as a play.
    Catalogue().StopMusicWithTransition(CUT, 0);
    Play("death", 0, 0);
    Run(1);
    EXPECT_FALSE(AudioManager::IsMusicStoppped());
    EXPECT_EQ(heard->Count("death"), 0);
}

TEST_F(Sound, TheLastRequestWinsWhateverItInterruptsAndHoweverShortItIs) {
    // A kind of the test's own, which request turns into a stop. It is never passed on as a
    // transition.
    constexpr int STOP = 0;
    const auto request = [](int kind, const char* music, float seconds) {
        if (kind == STOP)
            Catalogue().StopMusicWithTransition(FADE, seconds);
        else
            Play(music, kind, seconds);
    };
    // All 32 combinations run in one world, so each round also starts from whatever the round
    // before left playing.
    for (const int interrupted : {STOP, FADE, CROSS, CUT}) {
        for (const int last : {STOP, FADE, CROSS, CUT}) {
            for (const float seconds : {0.0f, 0.5f}) {
                SCOPED_TRACE(testing::Message() << interrupted << " then " << last << " over " << seconds);
                Play("puzzle", CUT, 0);
                request(interrupted, "death", 2);
                // The interrupted request takes 2 seconds, so after 1 it is caught halfway.
                Run(1);
                request(last, "BLIND_SPOT", seconds);
                Run(4);
                // Volumes are not negative here, so a sum of 0 means that both older tracks are
                // silent.
                EXPECT_EQ(VolumeOf("puzzle") + VolumeOf("death"), 0);
                EXPECT_NEAR(VolumeOf("BLIND_SPOT"), last == STOP ? 0 : 0.7f, 0.03f);
            }
        }
    }
}

TEST_F(Sound, ACrossFadeWaitsForAFadeOut) {
    Play("puzzle", CUT, 0);
    Catalogue().StopMusicWithTransition(FADE, 1);
    Play("death", CROSS, 1);
    // The fade out has a tenth of a second left, and the new track has not even been started.
    Run(0.9);
    EXPECT_GT(VolumeOf("puzzle"), 0);
    EXPECT_EQ(heard->Count("death"), 0);
    Run(0.6);
    // The cross fade began at 1 second, when the old track was gone. At 1.5 it is half done, which
    // is half of 0.7.
    EXPECT_NEAR(VolumeOf("death"), 0.35f, 0.05f);
}

TEST_F(Sound, AStopFadesBothHalvesOfACrossFadeAndACrossFadeToSilenceEnds) {
    Play("puzzle", CUT, 0);
    Play("death", CROSS, 2);
    Run(1);
    Catalogue().StopMusicWithTransition(FADE, 1);
    Run(0.5);
    // The cross fade was halfway with both tracks at 0.35. Half of the stop brings each to 0.175.
    EXPECT_NEAR(VolumeOf("puzzle"), 0.175f, 0.03f);
    EXPECT_NEAR(VolumeOf("death"), 0.175f, 0.03f);
    Run(1);
    EXPECT_EQ(VolumeOf("puzzle") + VolumeOf("death"), 0);

    Play("puzzle", CUT, 0);
    // The target volume is 0. The old track must still fade out and the fade must end, although
    // the new track never becomes audible.
    Play("death", CROSS, 1, 0);
    Run(1.5);
    EXPECT_EQ(VolumeOf("puzzle"), 0);
    EXPECT_EQ(heard->Count("death"), 2);
}

TEST_F(Sound, AnimationCuesPlayEveryTakeOfTheirFamilyAndNoOther) {
    // All cues sit on the first frame of a looping clip, so each fires again on every round.
    // Thirty seconds give enough rounds for every random take to turn up.
    content.Write("animations/sounds.json", R"({"clips": {"all": {"frames": "ui/icons/up", "loop": true, "cues": [
        [0, "PlaySoundWalk"], [0, "PlaySoundWalkWood"], [0, "PlaySoundRun"], [0, "PlaySoundWalkSand"],
        [0, "PlayKeyboardSound"], [0, "PlaySoundEffect", "cursor"], [0, "PlayDeathMusic"]]}}})");
    Object& character = NewObject();
    character.Add<AudioSource>();
    character.Add<Animator>("sounds").Play("all");
    character.Add<AnimationSpatialSoundEvent>();
    Run(30);

    // Whole sets are compared, so a take too many fails as well as one too few. step_6 and key_11,
    // for instance, have clips but belong to no family here.
    std::set<std::string> expected{"void_ambience", "cursor", "BLIND_SPOT"};
    for (const auto& [prefix, takes] :
         {std::pair{"step_", 5}, {"step_wood_", 6}, {"step_run_", 10}, {"step_sand_", 5}, {"key_", 10}})
        for (int take = 1; take <= takes; ++take)
            expected.insert(prefix + std::to_string(take));
    EXPECT_EQ(std::set(heard->names.begin(), heard->names.end()), expected);
    // The music cue fires on every round too, but a track that is already playing is not
    // restarted.
    EXPECT_EQ(heard->Count("BLIND_SPOT"), 1);
}

TEST_F(Sound, ACharacterStepsOnTheFirstOfItsTwoSourcesOnly) {
    content.Write("animations/steps.json", R"({"clips": {"walk": {"frames": "ui/icons/up", "loop": true, "cues": [
        [0, "PlaySoundWalk"]]}}})");
    // Gives the character its animation and checks that the steps come from the first source
    // alone. The sources are already in place by then, because the arguments are evaluated before
    // the call.
    const auto playsOnly = [&](Object& character, const AudioSource& first, const AudioSource& second) {
        character.Add<Animator>("steps").Play("walk");
        character.Add<AnimationSpatialSoundEvent>();
        Run(0.5);
        EXPECT_TRUE(first.IsPlaying());
        EXPECT_FALSE(second.IsPlaying());
    };
    // Its own source comes before its parent's.
    Object& parent = NewObject();
    Object& character = parent.AddChild("Sprite");
    const auto& above = parent.Add<AudioSource>();
    // The parent's source was added first, so the nearer one wins and not the older one.
    playsOnly(character, character.Add<AudioSource>(), above);
    // Two above it, in their order.
    Object& holder = NewObject();
    const auto& one = holder.Add<AudioSource>();
    playsOnly(holder.AddChild("Sprite"), one, holder.Add<AudioSource>());
}

TEST_F(Sound, EveryTypingKeyComesButNeverTwiceInARow) {
    for (const int count : {9, 13, 15}) {
        SCOPED_TRACE(count);
        TypingKeys keys(count);
        std::set<int> drawn;
        int last = keys.Draw();
        for (int draw = 0; draw < 2000; ++draw) {
            const int key = keys.Draw();
            ASSERT_NE(key, last);
            // Also remembers the key for the next comparison.
            drawn.insert(last = key);
        }
        // As many different keys as there are, the lowest 1 and the highest the count, so each
        // number in the range came up.
        EXPECT_EQ(drawn.size(), count);
        EXPECT_EQ(*drawn.begin(), 1);
        EXPECT_EQ(*drawn.rbegin(), count);
    }
    // With a single key the rule against repeats has to give way, or there would be nothing to
    // draw.
    TypingKeys one(1);
    EXPECT_EQ(one.Next(), "key_1");
    EXPECT_EQ(one.Next(), "key_1");
}

TEST_F(Sound, TheLastTypingKeyCanBeChangedOrForgotten) {
    TypingKeys keys(2);
    EXPECT_FALSE(keys.Release());
    for (int draw = 0; draw < 20; ++draw) {
        // With two keys, naming 2 as the last leaves only 1 to draw.
        keys.SetLast(2);
        ASSERT_EQ(keys.Draw(), 1);
    }
    // The loop ended on 1, so 2 must follow.
    EXPECT_EQ(keys.Next(), "key_2");
    EXPECT_TRUE(keys.Release());
    // Release tells whether there was a last key to forget, so it is true once and then false
    // until the next draw.
    EXPECT_FALSE(keys.Release());
    std::set<int> afterRelease;
    for (int draw = 0; draw < 50; ++draw) {
        keys.Release();
        afterRelease.insert(keys.Draw());
    }
    EXPECT_EQ(afterRelease, (std::set{1, 2}));
}

} // namespace
} // namespace veyla
