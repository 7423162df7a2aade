/*
 * Runs the story inside a test with a fake chat and fake outer layers. Boot launches the game and
 * replaces its scenes, Enter loads the chat scene, and that scene builds the story session around
 * FakeChat. From then on the story coroutines fill the chat's lines and offered options, while the
 * Await helpers run frames until a condition on them holds. Answer hands the choice back and so
 * lets the story go on.
 */
#include "story/story_fixture.h"

#include "engine/core/strings.h"
#include "framework/managers.h"
#include "framework/ui/stage.h"
#include "story/saves/saves_builder.h"

namespace veyla::story {
namespace {

constexpr double PATIENCE_SECONDS = 20;

/// Fades the chat's scenes in once the runner allows it.
class ChatFadeIn : public Component {
    void OnUpdate() override {
        if (FlowController::instance && FlowController::instance->dialogRunner->allowFadeIn) {
            FadeController::instance->DoFadeIn();
            // Asks for the fade once per scene; left enabled, it would ask again on each frame.
            SetEnabled(false);
        }
    }
};

void BuildEmptyScene(Object& scene) {
    AddPixelCamera(scene);
}

/// The house announces its own load.
void BuildHouseScene(Object& scene) {
    AddPixelCamera(scene);
    QueueEvent(SceneEvent(Constants::ON_INIT_LOAD, Constants::INTERLUDE_VIEW));
}

void BuildScreenScene(Object& scene) {
    AddPixelCamera(scene).GetObject().Add<ChatFadeIn>();
}

} // namespace

// The text is stored between two waits, so a test can stop the game while a line is typed but not
// yet saved. A silent line takes one frame and appears in brackets, as in "[Hello]".
Routine FakeChat::RunLine(dialogue::Line line, bool addSilently) {
    co_await Frames(addSilently ? 1 : TYPING_FRAMES);
    lines.push_back(addSilently ? "[" + line.text + "]" : line.text);
    PersistentDataController::instance->SaveSentence(line.text + "###" + line.text);
    if (!addSilently)
        co_await Frames(TYPING_FRAMES);
}

Routine FakeChat::RunOptions(dialogue::Options options, Callback<int> optionChooser) {
    offered = std::move(options.texts);
    chooser = std::move(optionChooser);
    // Holds the story at the choice until Answer empties the list.
    while (!offered.empty())
        co_await NextFrame();
}

void FakeChat::Answer(const std::string& option) {
    answer = option;
    // The answer is noted before the chooser runs, since StoreLastSentenceInChat needs it. The
    // option must be on offer: a missing text would give an index one past the last.
    chooser(static_cast<int>(std::ranges::find(offered, option) - offered.begin()));
    offered.clear();
}

void FakeChat::StoreLastSentenceInChat() {
    PersistentDataController::instance->SaveSentence(">>" + answer + "###");
}

void FakeLayers::OnCreate() {
    SettingsPort::Connect(this);
    AchievementsPort::Connect(this);
    AdvertsPort::Connect(this);
    InterstitialPort::Connect(this);
    ScreensPort::Connect(this);
    CharacterViewPort::Connect(this);
    InterludePort::Connect(this);
}

StoryTest::StoryTest() {
    Script("Comeback", R"(
        == 1
        @do ContinueGame Flow
        == E_0
        @do ContinueGameAfterComebackRoomView Flow
    )");
}

// Closes the running game before the clock moves, so the next launch sees the time in between as
// an absence. The saved data is read before the first scene is loaded.
void StoryTest::Boot(int secondsLater) {
    Close();
    *options.now += std::chrono::seconds(secondsLater);
    Launch([this](Object& scene) { BuildFirstScene(scene); });
    // Empty scenes go in first and the screen, house and chat scenes after them, so that a later
    // definition can replace an empty one. The three skipped scenes keep the definitions they got
    // at launch.
    for (int scene = Constants::INITIAL; scene <= Constants::FINALE_VIEW; ++scene)
        if (scene != Constants::CUT_SCENE_VIEW && scene != Constants::KILL_VIEW && scene != Constants::CHAPTER_VIEW)
            Scenes::Define({scene, "Empty", BuildEmptyScene});
    Scenes::Define({Constants::SCREEN_VIEW, "Screen", BuildScreenScene});
    Scenes::Define({Constants::INTERLUDE_VIEW, "House", BuildHouseScene});
    Scenes::Define({Constants::START_VIEW, "Chat", [this](Object& scene) { BuildChatScene(scene); }});
    Player().Frame();
    PersistenceWrapper::instance->RetrieveSavedData();
    Scenes::Load(Constants::INITIAL);
    Wait(0.1);
}

void StoryTest::BuildFirstScene(Object& scene) {
    BuildManagers(scene, {.maxChapters = 2, .showThanksForPlaying = true});
    BuildSavesAndTime(scene, {.persistence = {.dataFolder = options.dataDir}});
    layers = BuildStoryServices(scene, options.webServer).Add<FakeLayers>();
}

void StoryTest::BuildChatScene(Object& scene) {
    BuildScreenScene(scene);
    Object& screen = AddPixelCanvas(scene, "ChatScreen", CanvasOrder::CHAT).GetObject();
    screen.SetTag(tags::SCREEN_CONTROLLER);
    screen.KeepAcrossScenes();
    // The session is built from these settings, so the canvas must be in them before
    // BuildStorySession is called.
    flowSettings.screenCanvasObject = screen;
    Object& gameController = scene.AddChild("GameController");
    chat = gameController.Add<FakeChat>();
    BuildStorySession(gameController, chat, flowSettings);
}

void StoryTest::Enter() {
    Scenes::Load(Constants::START_VIEW);
    Player().Frame();
}

void StoryTest::Play(int secondsLater) {
    Boot(secondsLater);
    Enter();
}

void StoryTest::PlayAfresh() {
    Boot();
    // The save is cleared after Boot has read it and before the chat scene starts the story from
    // it.
    PersistentDataController::instance->ClearAllPersistentData();
    Enter();
}

void StoryTest::Perform(std::string_view statements) {
    // The closing option leads back to its own node and is there to be waited for: once it is
    // offered, the statements above it have run.
    Script("Chapter1", fmt::format("== E_0\n{}\nDone\n@option E_0 Again", statements));
    Play();
    Await([this] { return !chat->offered.empty(); }, "the end of the statements");
}

void StoryTest::Await(const std::function<bool()>& condition, std::string_view what) {
    Player().Require(condition, PATIENCE_SECONDS, fmt::format("still waiting for {}", what));
}

void StoryTest::AwaitLine(const std::string& line) {
    // Looks through the whole session, so a line that was shown earlier satisfies the wait at
    // once.
    Await([&] { return std::ranges::count(chat->lines, line) > 0; }, line);
}

void StoryTest::AwaitScene(int scene) {
    Await([scene] { return Scenes::ActiveIndex() == scene && FadeController::instance->IsFadedIn(); },
          fmt::format("scene {}", scene));
    Player().Frame();
}

void StoryTest::Answer(const std::string& option) {
    // Waiting for the option first keeps the index that the chat passes on within the list.
    Await([&] { return std::ranges::count(chat->offered, option) > 0; }, option);
    chat->Answer(option);
}

// Reads the stored file rather than the fake chat's lines, and cuts each entry at the separator,
// or keeps it whole if there is none. A missing file gives an empty list.
Texts StoryTest::Transcript() const {
    Texts texts;
    const std::string script = data.Read("CURRENT_SCRIPT.txt").value_or("");
    for (const std::string_view line : Split(script, '\n'))
        if (!line.empty())
            texts.emplace_back(line.substr(0, line.find(ID_SEPARATOR)));
    return texts;
}

std::string StoryTest::Position() {
    return fmt::format("{} {} {}, {}", Prefs::RetrieveChapter(), Prefs::RetrieveNode(), Prefs::RetrieveCurrentStep(),
                       Prefs::RetrieveSaveFileCount());
}

} // namespace veyla::story
