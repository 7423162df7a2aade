#pragma once

namespace veyla {

struct Constants {
    // Scenes, by build index.
    static constexpr int SPLASH_LOADING = 0;
    static constexpr int INITIAL = 1;
    static constexpr int MENU_VIEW = 2;
    static constexpr int INTRO_VIEW = 3;
    static constexpr int LOADING_VIEW = 4;
    /// The chat, as entered from the loading view.
    static constexpr int START_VIEW = 5;
    /// The chat, shown again after another scene.
    static constexpr int SCREEN_VIEW = 6;
    static constexpr int CUT_SCENE_VIEW = 7;
    /// The quote screen.
    static constexpr int ILVANE_VIEW = 8;
    static constexpr int KILL_VIEW = 9;
    static constexpr int STATS_VIEW = 10;
    static constexpr int CHAPTER_VIEW = 11;
    /// Interludes, room scenes and scripted deaths.
    static constexpr int INTERLUDE_VIEW = 12;
    static constexpr int PUZZLE_1_SCENE = 13;
    static constexpr int PUZZLE_2_SCENE = 14;
    static constexpr int PUZZLE_3_SCENE = 15;
    static constexpr int PUZZLE_3_PRE = 16;
    /// The puzzle id that the plate-choice scene reports when it ends.
    static constexpr int PLATE_CHOICE_PUZZLE_ID = 10000;
    static constexpr int PUZZLE_6_SCENE = 17;
    static constexpr int PUZZLE_7_SCENE = 18;
    static constexpr int PUZZLE_10_SCENE = 19;
    static constexpr int PUZZLE_9_SCENE = 20;
    static constexpr int PUZZLE_12_SCENE = 21;
    static constexpr int PUZZLE_16_SCENE = 22;
    static constexpr int PUZZLE_11_SCENE = 23;
    static constexpr int PUZZLE_13_SCENE = 24;
    static constexpr int PUZZLE_14_SCENE = 25;
    static constexpr int PUZZLE_15_SCENE = 26;
    static constexpr int PUZZLE_17_SCENE = 27;
    static constexpr int CREDITS_VIEW = 28;
    static constexpr int FINALE_VIEW = 29;
    /// The bookcase's arrangements, "puzzle_02_a" to "puzzle_02_d", which its scene chooses among by name.
    static constexpr int PUZZLE_2_SCENE_A = 30;
    static constexpr int PUZZLE_2_SCENE_B = 31;
    static constexpr int PUZZLE_2_SCENE_C = 32;
    static constexpr int PUZZLE_2_SCENE_D = 33;

    // The phases of a scene change.
    /// The new scene has loaded.
    static constexpr int ON_INIT_LOAD = 0;
    /// Its fade-in is over.
    static constexpr int ON_FINISH_LOAD = 1;
    /// The old scene starts to fade out.
    static constexpr int ON_INIT_UNLOAD = 2;
    /// The screen is black, and the load is next.
    static constexpr int ON_FINISH_UNLOAD = 3;
    static constexpr float K_FADE_DURATION = 0.35f;

    // The story.
    static constexpr const char* STORY_INITIAL_NODE = "E_0";
    static constexpr const char* COMEBACK_SCRIPT_NAME = "Comeback";
    static constexpr const char* DEAD_SCRIPT_NAME = "Dead";
    static constexpr const char* THANKS_FOR_PLAYING_KILLSCENE = "ThanksForPlaying";
    static constexpr const char* TRANSMISSION_LOST_KILLSCENE = "TransmissionLost";
    /// In place of an animator state: play nothing.
    static constexpr const char* NO_ANIMATION = "NoAnimation";
    static constexpr const char* USER_NOT_LOGGED = "notlogged";
    static constexpr int INITIAL_BONDING = 0;

    // The steps of something that reports its progress.
    static constexpr int START = 0;
    static constexpr int UPDATE = 1;
    static constexpr int FINISH = 2;
};

/// The tags by which objects of different scenes find each other.
namespace tags {

inline constexpr const char* GAME_CONTROLLER = "GameController";
inline constexpr const char* SCREEN_CONTROLLER = "ScreenController";
inline constexpr const char* DEBUG_CANVAS = "DebugCanvas";
/// The debug listing of the story's variables.
inline constexpr const char* DEBUG_TEXT = "DebugText";
inline constexpr const char* HOLDER = "Holder";

} // namespace tags

} // namespace veyla
