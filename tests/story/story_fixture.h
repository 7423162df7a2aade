#pragma once

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "framework/constants.h"
#include "framework/scene_change/fade_controller.h"
#include "story/ports.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/story_builder.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace veyla::story {

using Texts = std::vector<std::string>;

/// Stands in for the chat. A shown line takes a few frames before and after it is stored, as typing does.
class FakeChat : public DialogueUIBehaviour, public ChatPort {
public:
    static constexpr int TYPING_FRAMES = 2;

    void Answer(const std::string& option);

    /// The lines of this play session; those added silently are in brackets.
    Texts lines;
    Texts offered;
    Texts chapters;

private:
    void OnCreate() override { ChatPort::Connect(this); }
    Routine RunLine(dialogue::Line line, bool addSilently) override;
    Routine RunOptions(dialogue::Options options, Callback<int> optionChooser) override;
    void StoreLastSentenceInChat() override;
    void AddChapterToChat(const std::string& label) override { chapters.push_back(label); }

    Callback<int> chooser;
    std::string answer;
};

/// Stands in for the layers above the story, and notes what they are asked.
class FakeLayers : public Component,
                   public SettingsPort,
                   public AchievementsPort,
                   public AdvertsPort,
                   public InterstitialPort,
                   public ScreensPort,
                   public CharacterViewPort,
                   public InterludePort {
public:
    bool debugMode = false;
    std::optional<int> interludeRemaining;
    Callback<std::string> videoResult;
    std::vector<Achievement> achievements;
    Texts calls;

private:
    void OnCreate() override;
    bool IsDebugMode() const override { return debugMode; }
    std::optional<int> RemainingSeconds() const override { return interludeRemaining; }
    void UpdateAchievement(Achievement achievement, unsigned) override { achievements.push_back(achievement); }
    void ShowReward(const Callback<std::string>& onResult) override { videoResult = onResult; }
    void UmEvent(const std::string& name) override { calls.push_back(name); }
    void ShowInters2() override { calls.emplace_back("advert"); }
    void PrepareStatsView(const std::string& chapter) override { calls.push_back("stats " + chapter); }
    void AddPuzzleOverlays(Object&, const std::string& puzzle) override { calls.push_back("hints " + puzzle); }
    void AddDeathScreen(Object&, const std::string& id) override { calls.push_back("death " + id); }
    void PlayAnimation(const std::string& id, bool, bool) override { calls.push_back("animation " + id); }
};

/// Keeps the events of one class.
template <class Event>
class Heard : public Component {
public:
    static std::vector<Event>& Start() { return World::KeptRoot().AddChild("Heard").Add<Heard>().events; }

private:
    void OnCreate() override { Listen(&Heard::Keep); }
    void Keep(const Event& event) { events.push_back(event); }

    std::vector<Event> events;
};

/// The story with its real saves, scene changes, sound and own scenes; every other scene is empty.
class StoryTest : public GameTest {
protected:
    using Prefs = PlayerPrefsUtils;

    StoryTest();

    /// Launches the game, or launches it again that much later, and stops short of the chat.
    void Boot(int secondsLater = 0);
    /// Loads the chat scene, which starts the story.
    void Enter();
    void Play(int secondsLater = 0);
    /// Plays again from an empty save, for each case of a table.
    void PlayAfresh();
    /// Plays a first chapter of these statements up to its last.
    void Perform(std::string_view statements);

    void Wait(double seconds) { Player().Wait(seconds); }
    void Await(const std::function<bool()>& condition, std::string_view what);
    void AwaitLine(const std::string& line);
    void AwaitScene(int scene);
    void Answer(const std::string& option);

    /// The texts of the stored transcript.
    Texts Transcript() const;
    /// "chapter node step, baselines"
    static std::string Position();
    static FlowController& Flow() { return *FlowController::instance; }
    static FlowVariableStorage& Vars() { return *SessionVariables(); }
    static std::string TextOf(std::string_view variable) { return Vars().GetValue(variable).AsString(); }

    FlowSettings flowSettings;
    Handle<FakeChat> chat;
    Handle<FakeLayers> layers;

private:
    void BuildFirstScene(Object& scene);
    void BuildChatScene(Object& scene);
};

} // namespace veyla::story
