/*
 * Runs the save system against a fake console and checks what reaches its storage and what comes
 * back, then checks two rules of the local back end. The fake storage answers through a posted
 * callback, so the helpers run the engine briefly after a request before a test looks at the
 * result. Its blobs outlive a relaunch, while the disk starts from the image passed to the launch,
 * empty by default; that is how a test moves a player to another console. Tests cause failures by
 * flipping plain flags on the two fakes.
 */
#include "engine/core/application.h"
#include "story/saves/backends/xbox_persistence.h"
#include "story/saves/saves_fixture.h"

namespace veyla::story {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;

struct FakePlatform : Tracked, SavePlatformPort {
    FakePlatform() { Connect(this); }

    OnlineState GetOnlineState() const override { return state; }
    bool CheckUserLoggedIn() const override { return isLoggedIn; }
    void DoLogOut() override { isLoggedIn = false; }

    OnlineState state = OnlineState::Online;
    bool isLoggedIn = true;
};

/// Answers a frame later, and fails on demand.
struct FakeStorage : Tracked, IConnectedStorage {
    void Open(int, const std::string& container, Callback<bool> done) override {
        // failsOpen is read when the posted answer runs, not when Open is called, so the flag's
        // value at that later moment decides the outcome.
        Application::Post({this, [=, this] { done(container == "SaveGame_00" && !failsOpen); }});
    }

    void Close() override {}

    void Submit(Blobs updates, Callback<bool> done) override {
        if (!failsSubmit) {
            // Recorded before the merge, so a test can tell which blobs one hand-over carried. The
            // merge then adds only the names that the updates lack: with A=1 and B=1 stored,
            // submitting B=2 leaves A=1 and B=2.
            submissions.push_back(updates);
            updates.merge(blobs);
            blobs = updates;
        }
        Application::Post({this, [=, this] { done(!failsSubmit); }});
    }

    void Read(std::vector<std::string> names, std::size_t size, Callback<const std::optional<Blobs>&> done) override {
        // A name without a blob is left out of the answer, and a longer blob is cut to the given
        // size. A failed read answers nullopt, which is not the same as an empty map.
        Blobs found;
        for (const std::string& name : names) {
            if (blobs.contains(name)) {
                found[name] = blobs[name].substr(0, size);
            }
        }
        Application::Post({this, [=, this] { done(failsRead ? std::nullopt : std::optional(found)); }});
    }

    Blobs blobs;
    std::vector<Blobs> submissions;
    bool failsOpen = false;
    bool failsSubmit = false;
    bool failsRead = false;
};

class XboxTest : public SavesTest {
protected:
    // Enough for the fake's posted answers, yet far below the ten seconds a queued hand-over
    // waits, so one such run does not by itself set a queued one off.
    static constexpr double ANSWER_SECONDS = 0.2;

    XboxTest() { settings.persistence = {.platform = Platform::XBOX, .connectedStorage = storage}; }

    void LaunchAndRetrieve(const Image& image = {}) {
        Launch(image);
        Run(ANSWER_SECONDS);
    }

    /// Two chapters in, all of it handed over.
    void PlayAndHandOver() {
        LaunchAndRetrieve();
        StartStory();
        Say("こんにちは");
        Vars().SetGlobalValue("$gameCompleted", Value("yes"));
        EndChapter();
        Say("Second");
        EndChapter();
        Run(ANSWER_SECONDS);
    }

    /// Nothing when no answer comes.
    template <class Request>
    std::optional<bool> AnswerTo(Request request) {
        std::optional<bool> answer;
        const Tracked owner;
        // The trailing pack lets one callback serve both requests: a hand-over passes a second
        // argument after the success flag, a restart does not.
        request(&owner, [&answer](bool success, auto&&...) { answer = success; });
        Run(ANSWER_SECONDS);
        return answer;
    }

    std::optional<bool> HandOver() {
        return AnswerTo([](auto owner, auto done) { Wrapper().PersistSaveGame(true, false, {owner, done}); });
    }

    std::optional<bool> Restart(int chapter) {
        return AnswerTo([=](auto owner, auto done) { Saves().ClearPersistentDataFromChapter(chapter, {owner, done}); });
    }

    FakePlatform platform;
    std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>();
};

TEST_F(XboxTest, AJapaneseTranscriptTravelsAsAsciiToAnotherConsole) {
    PlayAndHandOver();
    EXPECT_EQ(storage->blobs["1_BASELINE_SCRIPT.txt"], R"("Hello###id\n\u3053\u3093\u306b\u3061\u306f###id\n")");
    EXPECT_THAT(storage->blobs["master_save.txt"], testing::AllOf(testing::StartsWith(R"({"saveStrings":{")"),
                                                                  testing::HasSubstr(R"("Chapter":"Chapter3",)")));

    // The only file on this disk is a stray baseline, so the transcript below can come from the
    // storage alone, and the stray file must be gone afterwards.
    LaunchAndRetrieve({{PathOf("cache/7_BASELINE_SAVE.txt"), "another user's"}});
    StartSession();

    EXPECT_EQ(chat->loaded.at(1).text, "こんにちは");
    EXPECT_FALSE(File("cache/7_BASELINE_SAVE.txt"));
}

TEST_F(XboxTest, AFailedReadLosesNothingHereOrThere) {
    PlayAndHandOver();
    // Lets a hand-over that is still queued go out first, so that the cache and the blobs compared
    // below are final.
    Run(PersistenceWrapper::HAND_OVER_DELAY_SECONDS);
    const Image cache = Close();
    const IConnectedStorage::Blobs whole = storage->blobs;
    for (bool* fault : {&storage->failsOpen, &storage->failsRead}) {
        storage->failsOpen = storage->failsRead = false;
        storage->submissions.clear();
        *fault = true;

        LaunchAndRetrieve(cache);
        EXPECT_FALSE(Wrapper().IsDataLoaded());
        // The storage can be opened again from here on, but this session never got its data. It
        // must still hand nothing over, or the defaults would replace the real save.
        storage->failsOpen = false;
        StartSession();
        Say("Played on defaults");
        HandOver();

        EXPECT_EQ(Close(), cache);
        EXPECT_TRUE(storage->submissions.empty());
        EXPECT_EQ(storage->blobs, whole);
    }
}

TEST_F(XboxTest, AnUndecodableBlobIsLostAloneKeptAsideAndTheNewPlayIsSaved) {
    PlayAndHandOver();
    Run(PersistenceWrapper::HAND_OVER_DELAY_SECONDS);
    const Image cache = Close();
    const IConnectedStorage::Blobs whole = storage->blobs;
    // Two bytes longer than the buffer with its quotes, so a read of BUFFER_SIZE bytes loses the
    // closing quote and the JSON string never ends.
    const std::string tooLong = '"' + std::string(XboxPersistence::BUFFER_SIZE, 'x') + '"';
    struct Damage {
        std::string blob;
        std::string bytes;
        std::string chapterAfter;
    };
    const std::vector<Damage> damages{{"CURRENT_SAVE.txt", "\"$bonding=Number,3", "Chapter3"},
                                      {"CURRENT_SCRIPT.txt", tooLong, "Chapter3"},
                                      {"GLOBAL_SAVE.txt", "{", "Chapter3"},
                                      // Without its record, the story goes on from where the second chapter ended.
                                      {"master_save.txt", "[]", "Chapter3"}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.blob);
        storage->blobs = whole;
        storage->blobs[damage.blob] = damage.bytes;

        LaunchAndRetrieve(cache);
        ASSERT_TRUE(Wrapper().IsDataLoaded());
        StartSession();
        EXPECT_EQ(Prefs::RetrieveChapter(), damage.chapterAfter);
        Say("Played on");
        EXPECT_EQ(HandOver(), true);

        EXPECT_EQ(storage->blobs[damage.blob + ".damaged"], damage.bytes.substr(0, XboxPersistence::BUFFER_SIZE));
        // Losing the record moves the story back to the end of the second chapter, so the sound
        // transcript of the third is put aside as well.
        if (damage.blob == "master_save.txt") {
            EXPECT_EQ(storage->blobs["CURRENT_SCRIPT.txt.damaged"], whole.at("CURRENT_SCRIPT.txt"));
        }
        EXPECT_THAT(storage->blobs["CURRENT_SCRIPT.txt"], testing::HasSubstr("Played on###id"));
        EXPECT_EQ(errors.Take("Error deserializing saved"), 1U);
        errors.Take("position");
        errors.Take("holds no variables");
    }
}

TEST_F(XboxTest, EveryFailedHandOverAndRestartIsAnswered) {
    PlayAndHandOver();
    const IConnectedStorage::Blobs whole = storage->blobs;
    const auto expectFailures = [&] {
        // An empty optional does not equal false, so a request that is never answered fails this
        // check too.
        EXPECT_EQ(HandOver(), false);
        EXPECT_EQ(Restart(1), false);
        EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter3");
    };
    // Each flag is inverted rather than set, because the first two cause a failure when true and
    // isLoggedIn does so when false.
    for (bool* fault : {&storage->failsOpen, &storage->failsSubmit, &platform.isLoggedIn}) {
        *fault = !*fault;
        expectFailures();
        *fault = !*fault;
    }
    platform.state = OnlineState::Offline;
    expectFailures();
    platform.state = OnlineState::Online;
    // The text alone fills the buffer, and the earlier lines push the transcript past it. The
    // hand-over and the restart are both refused, hence the two errors counted below.
    Say(std::string(XboxPersistence::BUFFER_SIZE, 'x'));
    expectFailures();

    EXPECT_EQ(errors.Take("too big"), 2U);
    EXPECT_EQ(storage->blobs, whole);
    Close();
    errors.Take("too big");
}

TEST_F(XboxTest, ARestartFetchesItsBaselineAndKeepsTheGlobals) {
    PlayAndHandOver();
    LaunchAndRetrieve();

    // The relaunch began with an empty disk, so both baselines have to be fetched. Restarting from
    // 2 must not remove baseline 1, which the next request needs.
    EXPECT_EQ(Restart(2), true);
    EXPECT_EQ(Restart(1), true);

    // The cache holds the decoded text, while the blob holds the escaped JSON string. Baseline 1
    // is the end of the first chapter, so the story stands at Chapter2.
    EXPECT_EQ(File("cache/CURRENT_SCRIPT.txt"), "Hello###id\nこんにちは###id\n");
    EXPECT_EQ(storage->blobs["GLOBAL_SAVE.txt"], R"("$gameCompleted=String,yes\n\n")");
    EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter2");
}

TEST_F(XboxTest, QueuedHandOversWaitForTenQuietSecondsAndAnImmediateOneReplacesThem) {
    PlayAndHandOver();
    storage->submissions.clear();
    // Each line restarts the wait: the gaps are 4 seconds, and the last one leaves 4 quiet
    // seconds. Adding 5.8 makes 9.8, still too early; adding 0.4 makes 10.2, and one submission
    // covers all three lines.
    for (int request = 0; request < 3; ++request) {
        Say("Queued");
        Run(4);
    }
    Run(5.8);
    EXPECT_TRUE(storage->submissions.empty());
    Run(0.4);
    EXPECT_EQ(storage->submissions.size(), 1U);

    // The second argument queues the request. The immediate one after it takes its place, so the
    // total is two submissions and not three, and the last has no globals because they did not
    // change.
    Wrapper().PersistSaveGame(true, true);
    Wrapper().PersistSaveGame(false, false);
    Run(11);
    ASSERT_EQ(storage->submissions.size(), 2U);
    EXPECT_THAT(storage->submissions.back(), Not(Contains(Key("GLOBAL_SAVE.txt"))));
}

TEST_F(XboxTest, APartialHandOverStillCarriesGlobalsThatChanged) {
    PlayAndHandOver();
    Vars().SetGlobalValue("$gameCompleted", Value("twice"));
    Say("A line");

    Run(PersistenceWrapper::HAND_OVER_DELAY_SECONDS + ANSWER_SECONDS);

    EXPECT_EQ(storage->blobs["GLOBAL_SAVE.txt"], R"("$gameCompleted=String,twice\n\n")");
}

TEST_F(XboxTest, WithoutAConsoleAFolderStandsInForItsStorage) {
    settings.persistence.connectedStorage = nullptr;
    LaunchAndRetrieve();
    StartStory();
    Image image = Close();
    // With the cache gone, the relaunch can only restore the transcript from the folder that plays
    // the storage.
    std::erase_if(image, [](const auto& file) { return file.first.starts_with(PathOf("cache/")); });

    LaunchAndRetrieve(image);

    EXPECT_EQ(File("cache/CURRENT_SCRIPT.txt"), "Hello###id\n");
}

using LocalBackEndTest = SavesTest;

TEST_F(LocalBackEndTest, TheOldFoldersFilesAreTakenUnlessThereAreNewerOnes) {
    // One file exists only in the old folder, one in both places, and one is not a save. The first
    // is moved, the second loses to the newer copy, and the third stays where it is.
    Launch({{PathOf("cache/CURRENT_SAVE.txt"), "old"},
            {PathOf("cache/GLOBAL_SAVE.txt"), "old"},
            {PathOf("cache/picture.png"), "old"},
            {PathOf("GLOBAL_SAVE.txt"), "new"}});

    EXPECT_EQ(File("CURRENT_SAVE.txt"), "old");
    EXPECT_EQ(File("GLOBAL_SAVE.txt"), "new");
    EXPECT_THAT(disk->List(PathOf("cache")), testing::ElementsAre("picture.png"));
}

TEST_F(LocalBackEndTest, OnlyAndroidLogsOutWhenTheConnectionIsLost) {
    for (const Platform type : {Platform::iOS, Platform::ANDROID}) {
        // Made anew for each platform, so every pass starts logged in.
        FakePlatform platform;
        settings.persistence.platform = type;
        Launch();
        TriggerEvent(InternetConnectionStatusEvent{.hasConnection = true});
        EXPECT_TRUE(platform.isLoggedIn);
        TriggerEvent(InternetConnectionStatusEvent{.hasConnection = false});
        EXPECT_EQ(platform.isLoggedIn, type != Platform::ANDROID);
    }
}

} // namespace
} // namespace veyla::story
