#pragma once

#include "engine/core/world.h"
#include "engine/engine.h"
#include "story/ports.h"
#include "story/runner/dialogue_ui_behaviour.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/saves/saves_builder.h"
#include "story/saves/simulated_disk.h"
#include "story/time/time_controller.h"
#include "support/logged_errors.h"

#include <gmock/gmock.h>

namespace veyla::story {

/// A chat that stores each line a frame after it is given one, as the real one does, and picks the first option.
class SavingChat : public DialogueUIBehaviour, public ChatPort {
public:
    std::vector<Sentence> loaded;

private:
    void OnCreate() override { ChatPort::Connect(this); }
    void LoadTranscript(const std::vector<Sentence>& transcript) override { loaded = transcript; }
    void StoreLastSentenceInChat() override;
    Routine RunLine(dialogue::Line line, bool addSilently) override;
    Routine RunOptions(dialogue::Options options, Callback<int> optionChooser) override;
};

/// Launches the saves and the story, as often as a test likes, on a simulated disk and a virtual clock.
class SavesTest : public testing::Test {
protected:
    using Image = SimulatedDisk::Image;
    using Prefs = PlayerPrefsUtils;

    static constexpr UtcTime FIRST_LAUNCH = std::chrono::sys_days(std::chrono::year(2030) / 1 / 2);

    /// Starts a new process on that disk, so long after the first launch, and retrieves the save.
    void Launch(const Image& image = {}, int seconds = 0);
    /// Closes the game properly and gives what it leaves on the disk.
    Image Close();
    /// Builds the session's objects, but does not start it.
    void BuildSession();
    /// Starts a session whose story the test plays by hand.
    void StartSession();
    /// A session in which one line of Chapter1 has been said.
    void StartStory();
    /// Saves a line of the stored chapter as the runner and the chat do.
    static void Say(const std::string& text);
    /// Ends the stored chapter as a script that leads on to the next one does.
    static void EndChapter();
    void Run(double seconds);

    static PersistentDataController& Saves() { return *PersistentDataController::instance; }
    static PersistenceWrapper& Wrapper() { return *PersistenceWrapper::instance; }
    static TimeController& Time() { return *TimeController::instance; }
    static FlowVariableStorage& Vars() { return *SessionVariables(); }
    static std::string TextOf(std::string_view variable) { return Vars().GetValue(variable).AsString(); }
    static std::string PathOf(std::string_view name) { return "data/" + std::string(name); }
    /// The file as it is on the disk now.
    std::optional<std::string> File(std::string_view name) const;

    LoggedErrors errors;
    SavesSettings settings;
    std::vector<std::string> contentFolders;
    std::unique_ptr<SimulatedDisk> disk;
    std::optional<Engine> engine;
    Handle<SavingChat> chat;
};

} // namespace veyla::story
