/*
 * Runs the saves and the story on a simulated disk and a virtual clock, so that a test can end one
 * process and start the next at will. Launch must come first, as it creates the disk and the
 * engine that the other helpers use. A session is then built and started, and lines and chapter
 * ends are saved through the PersistentDataController.
 */
#include "story/saves/saves_fixture.h"

#include "framework/language/localization_controller.h"
#include "story/story_builder.h"

namespace veyla::story {

void SavingChat::StoreLastSentenceInChat() {
    PersistentDataController::instance->SaveSentence(Sentence{"Yes.", Sentence::K_PLAYER_SENTENCE, "id"});
}

// The frame before the save leaves a gap between the runner handing over a line and its text being
// stored.
Routine SavingChat::RunLine(dialogue::Line line, bool) {
    co_await NextFrame();
    PersistentDataController::instance->SaveSentence(line.text + "###id");
    co_await NextFrame();
}

Routine SavingChat::RunOptions(dialogue::Options, Callback<int> optionChooser) {
    co_await NextFrame();
    optionChooser(0);
}

void SavesTest::Launch(const Image& image, int seconds) {
    auto nextDisk = std::make_unique<SimulatedDisk>(image);
    // The engine goes while the old disk still exists, because its settings point there. Whatever
    // the teardown writes lands on the old disk: Launch(disk->Now()) thus acts like a kill,
    // Launch(Close()) like a proper quit.
    engine.reset();
    disk = std::move(nextDisk);
    // The seconds count from the first launch of the test, not from the previous one.
    engine.emplace(EngineSettings{.virtualStart = FIRST_LAUNCH + std::chrono::seconds(seconds),
                                  .contentFolders = contentFolders,
                                  .systemLanguage = "en"});
    settings.persistence.dataFolder = "data";
    settings.persistence.disk = disk.get();

    Object& root = World::SceneRoot();
    root.AddChild("Bus").Add<EventManager>();
    root.AddChild("Language").Add<LocalizationController>();
    BuildSavesAndTime(root, settings);
    BuildStoryServices(root, "");
    Wrapper().RetrieveSavedData();
}

SavesTest::Image SavesTest::Close() {
    engine.reset();
    return disk->Now();
}

void SavesTest::BuildSession() {
    World::Assemble([this] {
        Object& gameController = World::SceneRoot().AddChild("GameController");
        chat = gameController.Add<SavingChat>();
        BuildStorySession(gameController, chat, {});
    });
}

void SavesTest::StartSession() {
    BuildSession();
    Saves().StartPlayingCallback();
}

void SavesTest::StartStory() {
    StartSession();
    Vars().SetValue(Variables::CURRENT_TRUST, Value("0"));
    Saves().StoreChapter("Chapter1");
    Saves().DoSaveGameAndStoryState("Chapter1", "E_0", 0, true, false);
    Say("Hello");
}

void SavesTest::Say(const std::string& text) {
    // The count goes first and is held back until the sentence follows, so both are stored
    // together.
    Saves().SaveWithNextSentence(Prefs::RetrieveChapter(), Prefs::RetrieveNode(), Prefs::RetrieveCurrentStep() + 1);
    Saves().SaveSentence(text + "###id");
}

void SavesTest::EndChapter() {
    // With no chapter ended yet the count is 0 and the next is Chapter2; after one it is Chapter3.
    const std::string next = fmt::format("Chapter{}", Prefs::RetrieveSaveFileCount() + 2);
    Vars().SetValue(Variables::CHAPTER_FILE, Value(next));
    Vars().SetValue(Variables::CHAPTER_START_NODE, Value("E_0"));
    Saves().DoSaveGame(false, true);
    Saves().FlagChapterEnded(next, "E_0");
}

void SavesTest::Run(double seconds) {
    for (int frame = RoundToInt(seconds / Clock::FRAME_SECONDS); frame > 0; --frame) {
        engine->Step();
    }
}

// Gives nullopt for an absent file but an empty string for an empty one. The read adds to the
// disk's traffic.
std::optional<std::string> SavesTest::File(std::string_view name) const {
    std::string bytes;
    return disk->Read(PathOf(name), bytes) ? std::nullopt : std::optional(bytes);
}

} // namespace veyla::story
