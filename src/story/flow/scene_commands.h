#pragma once

#include "story/flow/flow_controller.h"
#include "story/flow/puzzle_table.h"

#include <string>

namespace veyla {
class Flipbook;
}

namespace veyla::story {

/// An interlude's length once low trust has made her slower to come back: a quarter more for each level below 0.
int InterludeSecondsAtTrust(int seconds, int trust);

/// The commands of the script object "Flow" that leave the chat for a scene. Each asks for its scene and waits until
/// FlowController::playbackScene is set; in between, this component sets the scene up and fades it in.
class SceneCommands : public Component {
public:
    explicit SceneCommands(Handle<FlowController> flow) : flow(flow) {}

private:
    static constexpr float EVERY_FRAME = 0;

    void OnCreate() override;

    Routine PlayScreenScene();
    Routine PlayInterludeScene(std::string interludeIndex, int hours, int minutes, int seconds);
    Routine PlayScriptedRoomScene(std::string roomSceneIndex);
    Routine PlayScriptedKillScene(std::string killSceneIndex);
    Routine PlayKillScene(std::string sceneId, std::string environmentPrefab);
    Routine PlayCutScene(std::string sceneId);
    Routine PlayIlvaneSentence(std::string sceneId, std::string sentenceID);
    Routine PlayStatsScene(std::string chapterId);
    Routine PlayStartChapterScene(std::string title, std::string subTitle, float timeToShow);
    Routine PlayPuzzleScene(PuzzleInfo puzzle);
    Routine PlayCredits();
    Routine PlayFinale();
    Routine PlayMenu();

    void RequestScene(int scene);
    Routine PlayScene(int scene, float pollSeconds = EVERY_FRAME);

    void OnSceneEvent(const SceneEvent& event);
    void OnScreenPhase(int phase);
    void SetUpScene(int scene);
    void StartScene(int scene);
    void PlayClip();
    void OnEnd();
    void OnPuzzleEndEvent(const PuzzleEndEvent& event);

    Handle<FlowController> flow;
    /// The scene that was asked for last.
    int requestedScene = -1;
    std::string pendingSceneId;
    std::string pendingEnvironmentPrefab;
    std::optional<PuzzleInfo> playingPuzzle;
    Handle<Flipbook> currentMovieClip;

    std::string statsChapterId;
    int chapterNum = 0;
    std::string chapterSubTitle;
    float chapterTimeToShow = 0;
    bool isTitleShown = false;
};

} // namespace veyla::story
