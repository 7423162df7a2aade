/*
 * Runs a story script as one routine that takes results from the interpreter and hands each to the
 * Play overload for its kind. Lines and commands are counted as steps within a node, so that
 * script, node and step together form a position to save. A resumed run skips up to the stored
 * step, may then catch up until the first choice, and goes on live. ChangeScript stops the old run
 * before it loads a script; OnUpdate makes the starts that had to wait for a new frame.
 */
#include "story/runner/dialogue_runner.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/content.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/constants.h"
#include "framework/events/framework_events.h"
#include "story/commands/script_functions.h"
#include "story/ports.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/story_events.h"

namespace veyla::story {
namespace {

/// The comeback script's node for a return after an answer or an interlude.
constexpr const char* IM_BACK_NODE = "1";
/// However a script loops, the frame goes on.
constexpr int MAX_NODES_PER_FRAME = 4;
/// So many nodes without a rest are taken for a loop, which is run faster; and so many for one that has no end.
constexpr int NODES_OF_A_LOOP = 16;
constexpr int NODES_OF_AN_ENDLESS_LOOP = 10000;
// At this rate an endless loop is given up after about a hundred frames.
constexpr int MAX_NODES_PER_FRAME_IN_A_LOOP = 100;

/// The script, if a run can be started there; otherwise the reason is logged.
std::optional<dialogue::Script> LoadPlayable(const ScriptPlace& place) {
    std::optional<dialogue::Script> script = LoadScriptName(place.script);
    // This reads `script` unchecked, so it may be called only after the test for a loaded script
    // in the condition below.
    const auto has = [&](std::string_view node) {
        if (!script->FindNode(node))
            Log::Error("No node named {} in script {}", node, place.script);
        return script->FindNode(node) != nullptr;
    };
    // The comeback script starts at its node directly, without a configuration run, so it may lack
    // that node.
    const bool needsConfiguration = place.script != Constants::COMEBACK_SCRIPT_NAME;
    if (script && has(place.node) && (!needsConfiguration || has(DialogueRunner::K_CONFIG_NODE_NAME)))
        return script;
    return std::nullopt;
}

} // namespace

std::optional<dialogue::Script> LoadScriptName(const std::string& name) {
    const std::optional<std::string> text = Content::Read("StoryScripts/" + name + ".json");
    if (!text) {
        Log::Error("Could not load script {}", name);
        return std::nullopt;
    }
    // Parse errors end here as a log entry, and callers have just the empty result to deal with.
    try {
        return dialogue::Script::Parse(name, *text);
    } catch (const dialogue::ScriptError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

DialogueRunner::DialogueRunner(Handle<FlowVariableStorage> variableStorage, Handle<DialogueUIBehaviour> dialogueUI)
    : variableStorage(variableStorage), dialogueUI(dialogueUI),
      interpreter(
          *variableStorage, [](const std::string& error) { Log::Error("{}", error); },
          [](int count) { return Random::Range(0, count); }) {}

void DialogueRunner::OnCreate() {
    RegisterScriptFunctions(interpreter, *this);
    if (!dialogueUI)
        Log::Error("Implementation was not set! Can't run the dialogue!");
    variableStorage->ResetToDefaults();
}

void DialogueRunner::OnUpdate() {
    // Play(NodeEnd) counts nodes against this and waits for the next frame at the fourth, or at
    // the hundredth in a loop.
    nodesThisFrame = 0;
    // Set when the configuration node has run out, or when a command changed the script. The
    // stored step applies to story scripts; others begin at 0.
    if (std::exchange(isConfigFinished, false)) {
        const int step =
            PersistentDataController::IsStoryScript(scriptName) ? PlayerPrefsUtils::RetrieveCurrentStep() : 0;
        StartDialogueFromNode(startNode, {.initialStep = step});
    }
    // The node is taken out first, because ChangeScript calls Stop, which clears `comebackNode`.
    if (const std::optional<std::string> node = std::exchange(comebackNode, std::nullopt))
        ChangeScript(Constants::COMEBACK_SCRIPT_NAME, *node, false);
}

void DialogueRunner::ChangeScript(const std::string& script, const std::string& node, bool catchUp) {
    // True if a command of the current run asked for the change. The new script's start is then
    // left to the next OnUpdate, which goes to the start node directly.
    const bool fromOwnCommand = isDispatching;
    Stop();
    // Set before loading, because a failed load ends the catch-up again.
    skipUntilInteraction = catchUp;
    if (!LoadScript({script, node}))
        return;
    // Stored after the load has succeeded, so a script that can't be played leaves the saved
    // position alone.
    PersistentDataController::instance->StoreChapter(script);
    PersistentDataController::instance->StoreNode(script, node);

    // After an interlude the comeback script is loaded over the new one. The position just stored
    // still names the new script, which is where the story is to go on.
    if (std::exchange(triggerComebackChapterAfterInterlude, false) &&
        !LoadScript({Constants::COMEBACK_SCRIPT_NAME, IM_BACK_NODE}))
        return;
    if (scriptName == Constants::COMEBACK_SCRIPT_NAME)
        StartDialogueFromNode(startNode, {});
    else if (fromOwnCommand)
        isConfigFinished = true;
    else
        StartDialogueFromNode(K_CONFIG_NODE_NAME, {.isConfiguration = true});
}

bool DialogueRunner::LoadScript(const ScriptPlace& place) {
    std::optional<dialogue::Script> script = LoadPlayable(place);
    if (!script) {
        // After a failed load nothing stays loaded, and the catch-up flags are reset so that they
        // can't leak into a later run.
        interpreter.UnloadAll();
        EndCatchUp();
        return false;
    }
    interpreter.Load(std::move(*script));
    scriptName = place.script;
    startNode = place.node;
    return true;
}

void DialogueRunner::Stop() {
    StopAllRoutines();
    if (dialogueUI)
        dialogueUI->StopAllRoutines();
    interpreter.Stop();
    // Dispatch compares this count before and after a command, to notice that the command stopped
    // its own run.
    ++stopCount;
    isDialogueRunning = false;
    // Pending starts are dropped too, so a caller that wants one must set it after Stop.
    isConfigFinished = false;
    comebackNode.reset();
}

void DialogueRunner::Clear() {
    if (isDialogueRunning)
        Log::Error("You cannot clear the dialogue system while a dialogue is running.");
    else
        interpreter.UnloadAll();
}

bool DialogueRunner::HasPosition() const {
    // Configuration runs, and scripts other than the stored chapter, such as the comeback script,
    // have no position. Playing them leaves the saved one untouched.
    return !run.isConfiguration && PlayerPrefsUtils::RetrieveChapter() == scriptName;
}

bool DialogueRunner::IsLooping() const {
    return run.nodesWithoutRest > NODES_OF_A_LOOP;
}

void DialogueRunner::SavePosition() {
    SavePosition(CurrentNodeName(), false);
}

void DialogueRunner::SavePosition(const std::string& node, bool fullSave) {
    if (!HasPosition())
        return;
    // Within a loop just the node and step are stored, which spares a full save at each jump.
    if (IsLooping()) {
        PersistentDataController::StoreNode(scriptName, node);
        PersistentDataController::StoreStep(scriptName, run.currentStep);
    } else {
        PersistentDataController::instance->DoSaveGameAndStoryState(scriptName, node, run.currentStep, fullSave,
                                                                    !fullSave);
    }
}

void DialogueRunner::StartDialogueFromNode(const std::string& node, Run fresh) {
    Stop();
    executionPaused = false;
    run = fresh;
    // A run from the start of a node may show animations at once; a resumed one waits for its
    // first new line.
    run.hasWritten = run.initialStep == 0;
    if (!run.isConfiguration) {
        run.addLineSilently = skipUntilInteraction;
        // A catch-up doesn't turn fading on, but it doesn't turn it off either.
        allowFadeIn = allowFadeIn || !skipUntilInteraction;
    }
    Start(RunDialogue(node));
}

Routine DialogueRunner::RunDialogue(std::string node) {
    isDialogueRunning = true;
    co_await dialogueUI->DialogueStarted();
    // Skipping passes over "PlayMusic", so the music that was playing has to be restarted here.
    if (run.initialStep != 0)
        ResumeMusic();

    interpreter.Start(node);
    while (isDialogueRunning) {
        dialogue::Result result = interpreter.Next();
        // SwitchToComeback pauses the run. The result just taken is then held back until OnUpdate
        // changes the script, which stops this routine.
        while (executionPaused)
            co_await NextFrame();
        Routine playing = std::visit([this](auto& each) { return Play(std::move(each)); }, result);
        co_await playing;
    }
}

void DialogueRunner::ResumeMusic() {
    const std::string music = variableStorage->GetValue(Variables::CURRENT_MUSIC).stringValue.value_or("");
    if (!music.empty() && music != PlayerPrefsKeys::STRING_KEY_NOT_SET)
        GeneralAudioHolder::instance->PlayMusic(music, DEFAULT_VOLUME, true, MusicTransitionTypes::IMMEDIATE_CHANGE, 0);
}

RunMode DialogueRunner::Mode() const {
    // With an initial step of 3, the results at steps 0, 1 and 2 are skipped, and the one at step
    // 3 is the first to be caught up or played.
    if (run.currentStep < run.initialStep)
        return RunMode::SKIPPING;
    return skipUntilInteraction ? RunMode::CATCH_UP : RunMode::LIVE;
}

void DialogueRunner::EndCatchUp() {
    skipUntilInteraction = false;
    run.addLineSilently = false;
    allowFadeIn = true;
}

Treatment DialogueRunner::TreatmentFor(const CommandLine& command) const {
    const Treatment treatment = TreatmentOf(Mode(), command.name);
    // Configuration commands are excluded: their effects aren't made good.
    const bool isOwed = Mode() == RunMode::CATCH_UP && !run.isConfiguration && run.areEffectsDue;
    return treatment == Treatment::PASS_OVER && isOwed && IsLastingEffect(command) ? Treatment::MAKE_GOOD : treatment;
}

void DialogueRunner::SwitchToComeback(std::string node) {
    // The switch itself happens in OnUpdate. Until then the pause keeps the old script from going
    // further.
    executionPaused = true;
    comebackNode = std::move(node);
}

Routine DialogueRunner::Play(dialogue::Line line) {
    // Read before the step is counted. With an initial step of 3, the line at step 2 raises the
    // count to 3 and would no longer look skipped.
    const bool skipping = Mode() == RunMode::SKIPPING;
    ++run.currentStep;
    // Once a line has come, instant commands after it are no longer owed to a player who left
    // there.
    run.areEffectsDue = false;
    run.nodesWithoutRest = 0;
    if (skipping) {
        co_await NextFrame();
        co_return;
    }
    run.hasWritten = true;
    // The step is stored together with the line's text, so that an interruption neither loses nor repeats it.
    if (HasPosition())
        PersistentDataController::instance->SaveWithNextSentence(scriptName, CurrentNodeName(), run.currentStep);
    Routine showing = dialogueUI->RunLine(std::move(line), run.addLineSilently);
    co_await showing;
    SavePosition();
}

Routine DialogueRunner::Play(dialogue::Options options) {
    // The catch-up itself lasts until the answer, which the comeback script follows.
    run.addLineSilently = false;
    // Options count as a rest but not as a step, so a position stored before the answer leads back
    // to them.
    run.nodesWithoutRest = 0;
    allowFadeIn = true;
    Routine choosing =
        dialogueUI->RunOptions(std::move(options), {this, [this](int index) { interpreter.Choose(index); }});
    co_await choosing;
    // MoveOnTo collects this when the chosen node begins.
    run.optionChosen = true;
}

Routine DialogueRunner::Play(dialogue::Command command) {
    const CommandLine line(std::move(command.text));
    const Treatment treatment = TreatmentFor(line);
    // Kept up to date while skipping as well. If the stored step lies right after "PlayKillScene",
    // the instant commands that follow are made good; if a line came last, they are dropped.
    run.areEffectsDue = AreEffectsDueAfter(line, run.areEffectsDue);
    // An awaited command that really runs is a rest, so a script that loops through one isn't
    // taken for an endless loop.
    if (line.IsAwaited() && treatment != Treatment::PASS_OVER)
        run.nodesWithoutRest = 0;
    if (Mode() != RunMode::SKIPPING)
        QueueEvent(StoryCommandEvent{});

    switch (treatment) {
    case Treatment::PASS_OVER:
        ++run.currentStep;
        break;
    case Treatment::REPLAY_LIVE:
        EndCatchUp();
        [[fallthrough]];
    case Treatment::REPLAY:
        co_await Dispatch(line);
        ++run.currentStep;
        break;
    case Treatment::MAKE_GOOD:
        co_await Dispatch(line);
        // Counted before the save, so that a game resumed from it doesn't give the same effect
        // twice.
        ++run.currentStep;
        SavePosition();
        break;
    case Treatment::GIVE_SILENTLY:
        allowFadeIn = true;
        if (!line.arguments.empty())
            QueueEvent(GiveItemSilentEvent(line.arguments.front()));
        // The inventory must have heard of it before a save can count it.
        co_await NextFrame();
        ++run.currentStep;
        break;
    case Treatment::COME_BACK_FIRST:
        // The step isn't counted, so the saved position points at this command and the story comes
        // back to it after the comeback script.
        SavePosition();
        SwitchToComeback(Constants::STORY_INITIAL_NODE);
        co_await NextFrame();
        break;
    default:
        co_await PlayLive(line, treatment);
    }
}

Routine DialogueRunner::PlayLive(CommandLine command, Treatment treatment) {
    if (skipUntilInteraction)
        EndCatchUp();
    if (treatment == Treatment::SAVE_THEN_PLAY) {
        ++run.currentStep;
        SavePosition();
        co_await Dispatch(command);
        co_return;
    }

    // Set before the dispatch, because ChangeScript uses up this flag and may be called while the
    // command is at work.
    if (treatment == Treatment::INTERLUDE)
        triggerComebackChapterAfterInterlude = true;
    // An animation that is held back still counts as a step below, which keeps the numbering the
    // same for a later resume.
    if (treatment != Treatment::ANIMATION || run.hasWritten)
        co_await Dispatch(command);
    ++run.currentStep;
    SavePosition();
}

Routine DialogueRunner::Dispatch(CommandLine command) {
    const int stopsBefore = stopCount;
    const CommandTable::Call call = CommandTable::Bind(command);
    if (call)
        Log::Debug("Script command {}", command.text);
    Routine work;
    // The flag covers the call itself and not the wait for the routine it returns, so a script
    // change made during that wait doesn't count as the command's own.
    isDispatching = true;
    if (call)
        Guarded([&] { work = call(); });
    else if (!command.IsAwaited())
        work = dialogueUI->RunCommand({command.text});
    isDispatching = false;

    co_await work;
    // A command that stopped this run, or changed the script, ends it at this wait: nothing more is counted or saved.
    if (command.IsAwaited() || stopCount != stopsBefore)
        co_await NextFrame();
}

Routine DialogueRunner::Play(dialogue::NodeEnd end) {
    co_await dialogueUI->NodeComplete(end.nextNode);
    if (end.nextNode.empty()) {
        // The chapter's baseline is taken from the last save.
        if (std::exchange(run.nodesWithoutRest, 0) > NODES_OF_A_LOOP)
            SavePosition();
        co_return;
    }
    if (++run.nodesWithoutRest > NODES_OF_AN_ENDLESS_LOOP) {
        Log::Error("Script {}, node {}: the script is caught in a loop of jumps", scriptName, end.nextNode);
        interpreter.Stop();
    }
    MoveOnTo(end.nextNode);

    // The comeback begins before the chosen node does anything. Otherwise that node starts in this very frame.
    if (comebackNode || ++nodesThisFrame >= (IsLooping() ? MAX_NODES_PER_FRAME_IN_A_LOOP : MAX_NODES_PER_FRAME))
        co_await NextFrame();
}

void DialogueRunner::MoveOnTo(const std::string& node) {
    // Steps are counted from the start of a node, so the new node begins at 0 with nothing to
    // skip.
    run.currentStep = 0;
    run.initialStep = 0;
    // Cleared before the return below, so that an answer can't carry over to a later node.
    const bool answered = std::exchange(run.optionChosen, false);
    if (run.isConfiguration)
        return;
    if (answered)
        ChatPort::Get().StoreLastSentenceInChat();
    // Comes before the save, so that the count of comeback nodes is already up to date when the
    // position is stored.
    DoConsumeNode();
    SavePosition(node, true);
    // The first answer ends a catch-up. The chosen node has already been saved as the position, so
    // the story can go on there after the comeback script.
    if (answered && skipUntilInteraction)
        SwitchToComeback(IM_BACK_NODE);
}

void DialogueRunner::DoConsumeNode() {
    const float budget = variableStorage->GetValue(Variables::MAX_COMEBACK_NODES).numberValue;
    if (budget <= 0)
        return;
    // With a budget of 3, two nodes raise the count to 1 and 2. The third reaches the budget,
    // which resets the time away and sets both variables to 0; later nodes then return early.
    float consumed = variableStorage->GetValue(Variables::CURRENT_COMEBACK_NODES).numberValue + 1;
    if (consumed >= budget) {
        PersistentDataController::instance->ResetTimeAway();
        variableStorage->SetValue(Variables::MAX_COMEBACK_NODES, Value(0.0f));
        consumed = 0;
    }
    variableStorage->SetValue(Variables::CURRENT_COMEBACK_NODES, Value(consumed));
}

Routine DialogueRunner::Play(dialogue::Ended ending) {
    const bool finished = ending == dialogue::Ended::FINISHED;
    if (finished && run.isConfiguration) {
        // The dialogue isn't reported as complete here, because the next OnUpdate starts the real
        // node.
        isConfigFinished = true;
    } else {
        allowFadeIn = true;
        if (finished)
            EndChapter();
        co_await dialogueUI->DialogueComplete();
    }
    // Lets the loop in RunDialogue end.
    isDialogueRunning = false;
}

void DialogueRunner::EndChapter() {
    if (!PersistentDataController::IsStoryScript(scriptName)) {
        Log::Error("Script {} ran out at node {} without leading anywhere", scriptName, CurrentNodeName());
        return;
    }
    // The save stays in this chapter until the next one can be played.
    if (!HasPosition() || (nextChapter && !LoadPlayable(*nextChapter)))
        return;
    // Without a next chapter, the end is flagged with a default, empty place.
    const ScriptPlace next = nextChapter.value_or(ScriptPlace{});
    PersistentDataController::instance->FlagChapterEnded(next.script, next.node);
    QueueEvent(ChapterCompleteEvent{});
}

} // namespace veyla::story
