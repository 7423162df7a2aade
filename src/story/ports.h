#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "framework/language/start_menu_item_id.h"
#include "framework/ports.h"
#include "story/achievement.h"
#include "story/saves/text_speed.h"
#include "story/sentence.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyla {
class Json;
}

namespace veyla::story {

/// The chat screen. Lines and options reach it through DialogueUIBehaviour instead.
class ChatPort : public Port<ChatPort> {
public:
    /// The stored transcript, at the start of a play session.
    virtual void LoadTranscript(const std::vector<Sentence>&) {}
    /// Hands the player's last answer to the save.
    virtual void StoreLastSentenceInChat() {}
    virtual void AddChapterToChat(const std::string& /*chapterLabel*/) {}
    /// Shows the name field. NameShownEvent ends the story's wait.
    virtual void OpenNameInput(bool /*takeFocus*/) {}
    /// Adds the inactivity warning to a puzzle's scene and arms it.
    virtual void AddInactivityWatchdog(Object& /*scene*/) {}
};

/// The mood panel's liquids.
class MoodPort : public Port<MoodPort> {
public:
    virtual void DoWarningOnly() {}
    /// Also called while the panel is hidden, when it should do nothing.
    virtual void SetStatus(const std::string& /*status*/) {}
};

/// The character's view above the chat.
class CharacterViewPort : public Port<CharacterViewPort> {
public:
    virtual void PlayAnimation(const std::string& /*animationId*/, bool /*lookUp*/, bool /*lookDown*/) {}
    /// True from PlayAnimation until that animation has ended.
    virtual bool IsAnimationInProgress() const { return false; }
    virtual void SetAnimationMood(const std::string& /*moodId*/) {}
    /// Enters FlowController::initialAnimationId at once.
    virtual void SetInitialAnimationForced() {}
    /// `namedBy`, when given, is where the name was read, for the error about a name that is no set.
    virtual void ForceAnimationSetChange(const std::string& /*animationSetId*/, std::string_view /*namedBy*/ = {}) {}
};

/// The animations behind and before the character. While hidden they should ignore these calls, and pick the request
/// up from the script variables when they are shown again.
class WebcamEffectsPort : public Port<WebcamEffectsPort> {
public:
    virtual void SetBackgroundAnimation(const std::string& /*animationId*/) {}
    virtual void SetForegroundAnimation(const std::string& /*animationId*/) {}
};

/// The inventory. The story waits for the routines, which are the commands of the script object "Inventory".
class InventoryPort : public Port<InventoryPort> {
public:
    virtual void LoadInventoryData() {}
    virtual Routine PauseGiveItem(int /*itemId*/) { return {}; }
    virtual Routine PlayGiveRoom(int /*roomID*/) { return {}; }
};

class SettingsPort : public Port<SettingsPort> {
public:
    virtual bool IsDebugMode() const { return false; }
    virtual bool ShowsDebugMenu() const { return false; }
    /// A debug choice of comeback that takes the place of the measured one.
    virtual StartMenuItemID TimeAwayForced() const { return StartMenuItemID::NO_TIME_AWAY; }
    /// The stored text speed, after every retrieval of the save.
    virtual void SetCurrentTextSpeed(TextSpeed) {}
};

class DebugMenuPort : public Port<DebugMenuPort> {
public:
    /// Whether the stored position comes from a debug configuration, which starts without a catch-up.
    virtual bool IsConfigurationLoaded() const { return false; }
};

class AchievementsPort : public Port<AchievementsPort> {
public:
    static constexpr unsigned COMPLETE_PERCENT = 100;

    virtual void UpdateAchievement(Achievement, unsigned /*percent*/) {}
    /// Grants the achievement for having all the others, if it is due.
    virtual void CheckMogulAchievement() {}
};

inline void GrantAchievement(Achievement achievement) {
    AchievementsPort::Get().UpdateAchievement(achievement, AchievementsPort::COMPLETE_PERCENT);
}

/// The trophy registry. Trophies are given by GiveTrophyEvent.
class TrophiesPort : public Port<TrophiesPort> {
public:
    virtual bool HasCompletedGameOnce() const { return false; }
    virtual void CheckAchievementsOnStart() {}
    virtual void RefreshTrophyDataFromPlayerPrefs() {}
};

/// The publisher's rewarded videos.
class AdvertsPort : public Port<AdvertsPort> {
public:
    static constexpr std::string_view REWARDED = "1";

    /// Asks for a rewarded video. `onResult` replaces any earlier callback, and gets REWARDED or another code.
    virtual void ShowReward(const Callback<std::string>& /*onResult*/) {}
    virtual void UmEvent(const std::string& /*eventName*/) {}
};

class DevicePort : public Port<DevicePort> {
public:
    virtual bool IsVirtualKeyboardNeeded() const { return false; }
    /// An Xbox or an Android television.
    virtual bool IsPlayedWithGamepad() const { return false; }
};

/// The screens that the menus add to the story's scenes.
class ScreensPort : public Port<ScreensPort> {
public:
    /// The stats scene has loaded. Its continue button calls FlowController::TriggerStatsViewEnd.
    virtual void PrepareStatsView(const std::string& /*chapterId*/) {}
    /// Adds the exit dialog, with the puzzle's hints and its bypass.
    virtual void AddPuzzleOverlays(Object& /*scene*/, const std::string& /*puzzleId*/) {}
    /// Adds the death screen, or the thanks for playing, over a kill scene. KillSceneStartEvent follows.
    virtual void AddDeathScreen(Object& /*scene*/, const std::string& /*killSceneId*/) {}
};

class CutScenePort : public Port<CutScenePort> {
public:
    /// A cut scene has loaded: the moment to add its backdrop, sound cues and extras. `clip` is the holder's child
    /// that plays the flipbook.
    virtual void SetUpCutScene(Object& /*holder*/, Object& /*clip*/, const std::string& /*sceneId*/) {}
};

class KillScenePort : public Port<KillScenePort> {
public:
    /// A kill scene's room has been loaded from `table`: the moment to add what lives in it.
    virtual void SetUpEnvironment(Object& /*room*/, const Json& /*table*/) {}
};

/// The running interlude, if any.
class InterludePort : public Port<InterludePort> {
public:
    virtual std::optional<int> RemainingSeconds() const { return std::nullopt; }
};

} // namespace veyla::story
