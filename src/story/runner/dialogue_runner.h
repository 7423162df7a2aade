#pragma once

#include "dialogue/interpreter.h"
#include "story/runner/command_rules.h"
#include "story/runner/command_table.h"
#include "story/runner/dialogue_ui_behaviour.h"
#include "story/variables/flow_variable_storage.h"

#include <optional>
#include <string>

namespace veyla::story {

struct ScriptPlace {
    std::string script;
    std::string node;
};

/// Plays the dialogue scripts: the configuration node first, then the story from the stored step.
///
/// A step is a line or a command, counted within its node, and the position is saved at every one. A resumed node is
/// run again from its start and finds its place by counting; see RunMode. A script that cannot go on is logged and
/// leaves the save as it was.
class DialogueRunner : public Component {
public:
    static constexpr const char* K_CONFIG_NODE_NAME = "CONFIG";

    DialogueRunner(Handle<FlowVariableStorage> variableStorage, Handle<DialogueUIBehaviour> dialogueUI);

    /// The only way to start a script. Called from one of the running script's own commands, it leaves out the
    /// configuration node. With `catchUp`, lines are added silently up to the first choice.
    void ChangeScript(const std::string& script, const std::string& node, bool catchUp);

    /// A paused run finishes the step that it is in, and holds the next one.
    void Pause() { executionPaused = true; }
    void Resume() { executionPaused = false; }
    /// Ends the run where it is, and saves nothing.
    void Stop();
    /// Unloads the script. It is an error while a run is in progress.
    void Clear();
    /// Saves the game with the steps counted so far.
    void SavePosition();

    bool NodeExists(std::string_view node) const { return interpreter.NodeExists(node); }
    bool IsDialogueRunning() const { return isDialogueRunning; }
    const std::string& ScriptName() const { return scriptName; }
    const std::string& CurrentNodeName() const { return interpreter.CurrentNodeName(); }
    const dialogue::Library& Functions() const { return interpreter.Functions(); }

    const Handle<FlowVariableStorage> variableStorage;
    /// Where the story goes on when this script ends.
    std::optional<ScriptPlace> nextChapter;
    /// The chat has something to show. Never cleared.
    bool allowFadeIn = false;
    /// A resumed game is catching up.
    bool skipUntilInteraction = false;
    /// The number that the script function `randomize` drew last.
    int currentRandom = 0;

private:
    /// The state of one run, from its start node to the script's end.
    struct Run {
        int currentStep = 0;
        int initialStep = 0;
        bool isConfiguration = false;
        bool hasWritten = false;
        bool optionChosen = false;
        bool addLineSilently = false;
        /// See IsLastingEffect.
        bool areEffectsDue = true;
        /// The nodes ended since the last line, choice or command that takes time.
        int nodesWithoutRest = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    /// Whether this run is the stored chapter's: not a configuration node or an interruption, and not a script whose
    /// game has been erased under it, as the finale does.
    bool HasPosition() const;
    /// Whether the script has gone through so many nodes at once that it must be in a loop. Its position is then
    /// only kept in memory, for the next save.
    bool IsLooping() const;
    void SavePosition(const std::string& node, bool fullSave);
    bool LoadScript(const ScriptPlace& place);
    void StartDialogueFromNode(const std::string& node, Run fresh);
    Routine RunDialogue(std::string node);
    void ResumeMusic();
    RunMode Mode() const;
    void EndCatchUp();
    Treatment TreatmentFor(const CommandLine& command) const;
    void SwitchToComeback(std::string node);
    void MoveOnTo(const std::string& node);
    void DoConsumeNode();
    void EndChapter();

    Routine Play(dialogue::Line line);
    Routine Play(dialogue::Options options);
    Routine Play(dialogue::Command command);
    Routine Play(dialogue::NodeEnd end);
    Routine Play(dialogue::Ended ending);
    Routine PlayLive(CommandLine command, Treatment treatment);
    Routine Dispatch(CommandLine command);

    Handle<DialogueUIBehaviour> dialogueUI;
    dialogue::Interpreter interpreter;
    std::string scriptName;
    std::string startNode;
    Run run;
    bool isDialogueRunning = false;
    bool executionPaused = false;
    bool isDispatching = false;
    int stopCount = 0;
    int nodesThisFrame = 0;
    /// The story node starts in the next frame.
    bool isConfigFinished = false;
    bool triggerComebackChapterAfterInterlude = false;
    /// The node of the comeback script to switch to in the next frame.
    std::optional<std::string> comebackNode;
};

/// Reads and compiles "StoryScripts/<name>.json". A missing or malformed script is logged, and gives nothing.
std::optional<dialogue::Script> LoadScriptName(const std::string& name);

} // namespace veyla::story
