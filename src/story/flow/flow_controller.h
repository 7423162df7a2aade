#pragma once

#include "framework/constants.h"
#include "framework/ports.h"
#include "story/runner/dialogue_runner.h"
#include "story/story_events.h"
#include "story/variables/flow_variable_storage.h"

#include <string>

namespace veyla {
struct FullMoonShownEvent;
struct SceneEvent;
} // namespace veyla

namespace veyla::story {

class InterruptionCard;

struct FlowSettings {
    /// Where a first play starts.
    std::string scriptName = "Chapter1";
    std::string startNode = Constants::STORY_INITIAL_NODE;
    /// Start every play session there, whatever is stored.
    bool startFromFixedNode = false;
    /// Start the story at once, without the road through the menu.
    bool isDebug = false;
    /// Activated for the chat screen's scene, and deactivated when the story leaves it.
    Handle<Object> screenCanvasObject;
    /// Optional; activated with the driver.
    Handle<Object> debugButtonsGO;
};

/// The story-flow driver of a play session. It decides where the story starts, moves from chapter to chapter, and is
/// where the scenes that the story plays find their details and report their end.
class FlowController : public Singleton<FlowController>, public StoryFlowPort {
public:
    enum class InterludeType { INTERLUDE = 0, ROOM_SCENE = 1, KILL_SCENE = 3 };

    /// What the house's scene is to play.
    struct InterludeSceneInfo {
        std::string sceneId;
        InterludeType type = InterludeType::INTERLUDE;
        int remainingSeconds = 0;
        int secondsElapsedSinceLastSesssion = 0;
        /// The interlude's whole length, also when it is resumed.
        int originalInterludeTime = 0;
    };

    FlowController(Handle<DialogueRunner> dialogRunner, FlowSettings settings);

    // Each of these ends the story's wait for the scene that it is playing.
    void TriggerInterludeEnd() { playbackScene = true; }
    void IlvaneSentenceEnded() { playbackScene = true; }
    void TriggerStatsViewEnd() { playbackScene = true; }
    void CreditsEnded() { playbackScene = true; }
    void FinaleEnded() { playbackScene = true; }
    void DebugPlaybackSceneEnded() { playbackScene = true; }

    bool IsDebugStart() const override { return settings.isDebug; }
    InterludeSceneInfo GetInterludeInfo() const { return currentInterlude; }
    /// Lets the restarted chapter leave out the photo puzzle. It is written at once.
    void SetAvoidFotoPuzzle();
    void SetCameraToOrigin();
    /// Goes back to the stored chapter, node and step.
    void ContinueStoryScriptExecution();

    /// Puts the interruption card over the chat if the stored chapter has one whose video has not been watched.
    void ShowCanvas();

    const Handle<DialogueRunner> dialogRunner;
    const Handle<FlowVariableStorage> variableStorage;
    const FlowSettings settings;

    /// The character's status as the widgets show it; "null" before the first.
    std::string statusString;
    /// This play session resumed into an interlude.
    bool isInterludeSkipped = false;

    /// False while a command waits for its scene.
    bool playbackScene = false;
    InterludeSceneInfo currentInterlude;
    std::string ilvaneSentenceID;
    /// Cleared to spare the player the advert after this puzzle.
    bool canShowInert = true;
    bool inputNameInProcess = false;

    /// The animation that the character's view starts with when it is next shown. The view clears the request.
    bool requestedInitialAnimation = false;
    std::string initialAnimationId;
    std::string initialAnimationSetId;

    Handle<InterruptionCard> interruptionCard;

private:
    void OnCreate() override;
    void OnStart() override;

    void StartStoryScriptExecution();
    void StartFirstPlay();
    void ResumeStory(const ScriptPlace& stored);

    void ChangeChapter(const std::string& chapterId, const std::string& nodeId);
    void ChangeStatus(const std::string& status);

    void OnSceneEvent(const SceneEvent& event);
    void OnChapterCompleteEvent(const ChapterCompleteEvent&);
    void OnMusicStartedEvent(const MusicStartedEvent& event);
    void OnMusicStoppedEvent(const MusicStoppedEvent&);
    void OnFullMoonShownEvent(const FullMoonShownEvent&);
    void OnNameShownEvent(const NameShownEvent&) { inputNameInProcess = false; }

    bool storyScriptExecuted = false;
    Vec2 originalCameraPosition{0, 0};
};

} // namespace veyla::story
