#pragma once

#include "story/saves/text_speed.h"

#include <string>
#include <string_view>

namespace veyla::story {

struct PlayerPrefsKeys {
    static constexpr std::string_view LANGUAGE_KEY = "Language";
    static constexpr std::string_view BRIGHTNESS_KEY = "Brightness";
    static constexpr std::string_view TEXT_SPEED_KEY = "TextSpeed";
    static constexpr std::string_view GAME_START_DATE_KEY = "GameStartDate";
    static constexpr std::string_view IS_PLAYING = "IsPlaying";
    static constexpr std::string_view IS_GAME_FINISHED = "IsGameFinished";
    static constexpr std::string_view CHAPTER_KEY = "Chapter";
    static constexpr std::string_view NODE_KEY = "Node";
    static constexpr std::string_view STEP_KEY = "Step";
    static constexpr std::string_view TOTAL_TIME_STAYED_KEY = "TotalTimeStayed";
    static constexpr std::string_view LAST_SESSION_END_DATE_KEY = "LastSessionEndDate";
    static constexpr std::string_view TOTAL_TIME_AWAY_KEY = "TotalTimeAway";
    static constexpr std::string_view ABSENCE_COUNTED_KEY = "AbsenceCounted";
    static constexpr std::string_view NUM_SAVE_FILES_KEY = "NumSaveFiles";
    static constexpr std::string_view ITEM_KEY = "ItemState";

    /// What a text key reads as until it is set.
    static constexpr std::string_view STRING_KEY_NOT_SET = "Unset";
    static constexpr int FLAG_KEY_NOT_SET = 0;
    static constexpr int FLAG_KEY_SET = 1;
};

/// Typed access to the save's preference record, which is not the engine's Preferences. A key that is missing or
/// does not parse reads as the default, and so does every key while there is no record; stores are then lost.
class SecurePlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
};

/// The named preferences. A store changes the record in memory, which reaches the disk with the next save.
/// Texts default to "Unset" and numbers to 0, unless said otherwise.
class PlayerPrefsUtils {
public:
    static constexpr int ITEM_COUNT = 50;

    /// Defaults to the device's language where the game offers it as a default, and else to English.
    static std::string RetrieveLanguage();
    static void StoreLanguage(std::string_view language);
    /// Defaults to 1.
    static float RetrieveBrightness();
    static void StoreBrightness(float brightness);
    static TextSpeed RetrieveTextSpeed();
    static void StoreTextSpeed(TextSpeed textSpeed);

    /// Dates are date codes (story/time/date_code.h); one that does not parse reads as "Unset".
    static std::string RetrieveGameStartDate();
    static void StoreGameStartDate(std::string_view startDate);
    static std::string RetrieveLastSessionEndDate();
    static void StoreLastSessionEndDate(std::string_view endDate);
    /// In seconds.
    static int RetrieveTotalTimeStayed();
    static void StoreTotalTimeStayed(int timeStayed);
    static int RetrieveTotalTimeAway();
    static void StoreTotalTimeAway(int timeAway);
    /// The total with the seconds since the last session's end in it. An absence that she did not survive is measured
    /// again at every start, and what CountAbsence has added of it already is not added twice.
    static int TotalTimeAwayWith(int absence);
    static void CountAbsence(int absence);

    static bool RetrieveFlagIsPlaying();
    /// The one store that is handed over at once.
    static void StoreFlagIsPlaying(bool isPlaying);
    static bool RetrieveIsGameFinished();
    static void StoreIsGameFinished(bool isGameFinished);

    static std::string RetrieveChapter();
    static void StoreChapter(std::string_view currentChapter);
    static std::string RetrieveNode();
    static void StoreNode(std::string_view currentNode);
    static int RetrieveCurrentStep();
    static void StoreCurrentStep(int currentStep);
    /// The number of baseline pairs, which is the number of chapters completed.
    static int RetrieveSaveFileCount();
    static void StoreSaveFileCount(int numSaveFiles);

    static bool RetrieveItemSeen(int itemId);
    static void StoreItemSeen(int itemId);
    /// A trophy's id is its category and its number, such as "ROOMS3".
    static bool RetrieveTrophy(std::string_view trophyId);
    static void StoreTrophy(std::string_view trophyId);

    /// False outside a play session and during the first nodes of the story.
    static bool RetrieveShouldFireNotifications();

    // Each of these asks for a queued hand-over. Settings, "IsGameFinished" and the trophies survive them all.

    /// The node, the step and the last session's end.
    static void EraseChapterData();
    /// The chapter data and all else that belongs to the game in progress.
    static void EraseCurrentGamePlayerPrefs();
    /// The item flags.
    static void EraseGeneralPlayerPrefs();
    static void ErasePlayerPrefs();
    /// Empties the engine's Preferences instead, and leaves the record alone.
    static void ErasePlayerPrefsDestructive();
};

} // namespace veyla::story
