/*
 * Drives scene changes through the fade controller and checks the order in which their phases are
 * announced. Small components take the place of the story, the session and the loading view by
 * connecting themselves to the framework's ports. A change starts as a queued ChangeSceneEvent;
 * the observer writes down every phase it hears, and a test takes the list and compares it. The
 * numbers in those lists are scene ids: 0 splash, 1 initial, 2 menu, 3 intro, 4 loading, 5 chat, 6
 * screen, 7 cut scene, 12 interlude.
 */
#include "framework/framework_test.h"
#include "framework/ports.h"

namespace veyla {
namespace {

using testing::ElementsAre;
using C = Constants;

/// Stands for the layers above: notes the phases, and fades in the scenes that the story would.
class Observer : public Component, public PersistencePort, public MenuHookPort {
public:
    // Hands over the list and leaves an empty one, so each expectation sees only what was
    // announced since the last call.
    std::vector<std::string> TakePhases() { return std::exchange(phases, {}); }

    int menuHookCalls = 0;

private:
    void OnCreate() override {
        GetObject().KeepAcrossScenes();
        Listen(&Observer::OnSceneEvent);
        // Both ports have a Connect, so the call has to name the one it means; a bare
        // Connect(this) would be ambiguous here.
        PersistencePort::Connect(this);
        MenuHookPort::Connect(this);
    }

    void OnSceneEvent(const SceneEvent& event) {
        // The event type is the index, so the words must stay in the order of the type's values. A
        // type past the fourth makes at() throw instead of noting a wrong phase.
        constexpr std::array NAMES{"loaded ", "shown ", "leaving ", "left "};
        phases.push_back(NAMES.at(event.type) + std::to_string(event.id));
    }

    // The session keeps itself across scenes, so loading another scene does not end it. It is
    // found by the tag it sets in OnCreate, and the lookup may come back empty when no session has
    // begun.
    void GameCleanup() override {
        if (const Handle<Object> session = World::FindWithTag(tags::GAME_CONTROLLER))
            session->DestroyNow();
    }

    void OnMenuStartedLoading() override { ++menuHookCalls; }

    std::vector<std::string> phases;
};

class Session : public Singleton<Session>, public StoryFlowPort {
public:
    bool IsDebugStart() const override { return isDebugStart; }

    bool isDebugStart = false;

private:
    void OnCreate() override {
        GetObject().SetTag(tags::GAME_CONTROLLER);
        GetObject().KeepAcrossScenes();
        Connect(this);
    }
};

class LoadingView : public Singleton<LoadingView>, public LoadingViewPort {
public:
    bool isReady = false;
    // Latches: one press in any frame counts until the view is destroyed, even if the framework
    // asks for it much later.
    bool wasTapped = false;

private:
    void OnCreate() override {
        GetObject().KeepAcrossScenes();
        Connect(this);
        Listen(&LoadingView::OnSceneEvent);
    }

    void OnUpdate() override { wasTapped = wasTapped || Input::PointerPressed(); }

    // Walks the loading scene through its life: fade in once it is loaded, ask for the chat once
    // it is shown, and fade the loading screen out once the scene has gone. The view must outlive
    // its own scene to hear that last event, hence KeepAcrossScenes.
    void OnSceneEvent(const SceneEvent& event) {
        if (event.Is(C::ON_INIT_LOAD, C::LOADING_VIEW))
            FadeController::instance->DoFadeIn();
        else if (event.Is(C::ON_FINISH_LOAD, C::LOADING_VIEW))
            QueueEvent(ChangeSceneEvent(C::START_VIEW));
        else if (event.Is(C::ON_FINISH_UNLOAD, C::LOADING_VIEW))
            FadeController::instance->DoFadeOutLoadingScreen();
    }

    void LoadingFinished() override { isReady = true; }
    bool IsStartAllowed() const override { return wasTapped; }
    void RemoveLoadingScreen() override { GetObject().DestroyNow(); }
};

/// Like the chat, it asks for its fade-in sooner than the loading view can fade out.
class ChatStartUp : public Component {
    void OnStart() override {
        After(13 / 60.0f, [] { FadeController::instance->DoFadeIn(); });
    }
};

class SceneChange : public FrameworkTest {
protected:
    // The scenes are defined before anything loads them. The plain ones hold a Marker that fades
    // the picture in on start and whose handle goes empty when the scene is torn down, which is
    // how a reload is noticed. The observer joins after a second's run, so start-up phases are not
    // in its list.
    SceneChange() {
        for (const int scene : {C::INITIAL, C::MENU_VIEW, C::INTRO_VIEW})
            Scenes::Define({scene, "Empty", [](Object&) {}});
        for (const int scene : {C::SCREEN_VIEW, C::CUT_SCENE_VIEW, C::INTERLUDE_VIEW})
            Scenes::Define({scene, "Plain", [](Object& root) { root.AddChild("Marker").Add<FadeInOnStart>(); }});
        Scenes::Define({C::LOADING_VIEW, "Loading", [](Object& root) { root.AddChild("View").Add<LoadingView>(); }});
        Scenes::Define({C::START_VIEW, "Chat", [](Object& root) {
                            root.AddChild("Session").Add<Session>();
                            root.AddChild("StartUp").Add<ChatStartUp>();
                        }});
        Run(1);
        observer = NewObject().Add<Observer>();
    }

    // Goes to the scene directly, with no ChangeSceneEvent, to set up a starting point; Change
    // takes the route under test.
    void Load(int scene) {
        Scenes::Load(scene);
        Run(1);
    }

    std::vector<std::string> Change(int scene) {
        // Drops phases left from earlier steps, so that the result holds this change alone.
        observer->TakePhases();
        QueueEvent(ChangeSceneEvent(scene));
        Run(1);
        return observer->TakePhases();
    }

    // Expects to start in the intro, scene 3, and ends in the chat with the loading view
    // destroyed. The loading scene announces that it is leaving but stays active until a tap.
    void EnterChat() {
        EXPECT_THAT(Change(C::LOADING_VIEW), ElementsAre("leaving 3", "left 3", "loaded 4", "shown 4", "leaving 4"));
        // Three seconds are enough for loading to finish, yet the scene must not move on by
        // itself, because IsStartAllowed is still false.
        Run(3);
        EXPECT_TRUE(LoadingView::instance->isReady);
        EXPECT_TRUE(FadeController::instance->IsLoading());
        EXPECT_EQ(Scenes::ActiveIndex(), C::LOADING_VIEW);

        Send(input::FingerDown{0, {10, 10}});
        Send(input::FingerUp{0});
        Run(1.2);
        // The chat is announced as loaded twice but shown only once, although ChatStartUp asks for
        // a fade-in of its own.
        EXPECT_THAT(observer->TakePhases(), ElementsAre("left 4", "loaded 5", "loaded 5", "shown 5"));
        EXPECT_FALSE(LoadingView::instance);
        EXPECT_FALSE(FadeController::instance->IsLoading());
        EXPECT_TRUE(FadeController::instance->IsFadedIn());
    }

    static float Alpha() { return FadeController::instance->GetCurrentCanvasAlpha(); }

    Handle<Observer> observer;
};

TEST_F(SceneChange, TwoSessionsGoFromTheMenuThroughTheChatAndBack) {
    Load(C::INITIAL);
    Load(C::MENU_VIEW);
    EXPECT_EQ(observer->menuHookCalls, 1);
    // The second round shows that the first left nothing behind, such as a live session or a
    // half-finished fade.
    for (int session = 0; session < 2; ++session) {
        EXPECT_THAT(Change(C::INTRO_VIEW), ElementsAre("leaving 2", "left 2", "loaded 3", "shown 3"));
        EnterChat();
        // No "leaving 5" comes first: the chat is left without a fade.
        EXPECT_THAT(Change(C::CUT_SCENE_VIEW), ElementsAre("left 5", "loaded 7", "shown 7"));
        EXPECT_THAT(Change(C::SCREEN_VIEW), ElementsAre("leaving 7", "left 7", "loaded 6", "shown 6"));
        EXPECT_TRUE(Session::instance);
        EXPECT_THAT(Change(C::MENU_VIEW), ElementsAre("leaving 6", "left 6"));
        EXPECT_FALSE(Session::instance);
        EXPECT_EQ(Alpha(), 0);
    }
    // One call from the first Load of the menu, then two for each of the two sessions: 1 + 2 * 2 =
    // 5.
    EXPECT_EQ(observer->menuHookCalls, 5);
}

TEST_F(SceneChange, AFadeTakesItsTimeAndTheLoadComesAtBlack) {
    Load(C::INITIAL);
    Load(C::MENU_VIEW);
    QueueEvent(ChangeSceneEvent(C::INTRO_VIEW));
    // The fade is half done after 11 frames. The menu is still active after 21, and by frame 24
    // the intro has replaced it while the picture is still almost black.
    Step(11);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    Step(10);
    EXPECT_EQ(Scenes::ActiveIndex(), C::MENU_VIEW);
    Step(3);
    EXPECT_EQ(Scenes::ActiveIndex(), C::INTRO_VIEW);
    EXPECT_GT(Alpha(), 0.9f);
}

TEST_F(SceneChange, OnlyCutScenesAndInterludesReloadWhenAskedForAgain) {
    Load(C::INITIAL);
    for (const int scene : {C::SCREEN_VIEW, C::CUT_SCENE_VIEW, C::INTERLUDE_VIEW}) {
        Load(scene);
        const Handle<Object> marker = World::Find("Marker");
        QueueEvent(ChangeSceneEvent(scene));
        Step(10);
        // Ten frames are enough for a fade to show. SCREEN_VIEW ignores the request, so it stays
        // clear and keeps its marker; the other two darken and lose theirs.
        EXPECT_EQ(Alpha() > 0, scene != C::SCREEN_VIEW);
        Run(1);
        EXPECT_EQ(!marker, scene != C::SCREEN_VIEW);
    }
    EXPECT_THAT(Change(C::INTERLUDE_VIEW), ElementsAre("leaving 12", "left 12", "shown 12"));
    // Here the screen view is reached by a change from the interlude, not by Load, and asking for
    // it again does reload it.
    Change(C::SCREEN_VIEW);
    EXPECT_THAT(Change(C::SCREEN_VIEW), ElementsAre("leaving 6", "left 6", "loaded 6", "shown 6"));
}

TEST_F(SceneChange, AFadeInKeepsItsProgressIsAnnouncedAgainAndNeverCallsOffAChange) {
    Load(C::INITIAL);
    FadeController::instance->DoFadeIn(true);
    Step(2);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_THAT(observer->TakePhases(), ElementsAre("shown 1"));

    Scenes::Load(C::INTRO_VIEW);
    Step(11);
    const float halfway = Alpha();
    FadeController::instance->DoFadeIn();
    Step();
    // The alpha must fall from where it stood. Starting the fade-in over from black would put it
    // above the halfway value.
    EXPECT_LT(Alpha(), halfway);
    Run(1);
    EXPECT_THAT(observer->TakePhases(), ElementsAre("loaded 3", "shown 3"));
    FadeController::instance->DoFadeIn();
    Step(2);
    EXPECT_THAT(observer->TakePhases(), ElementsAre("shown 3"));

    QueueEvent(ChangeSceneEvent(C::SCREEN_VIEW));
    // The fade-out is under way when the fade-in is requested; the change must still reach its
    // scene and end with a clear picture.
    Step(10);
    FadeController::instance->DoFadeIn();
    Run(1);
    EXPECT_EQ(Scenes::ActiveIndex(), C::SCREEN_VIEW);
    EXPECT_TRUE(FadeController::instance->IsFadedIn());
}

TEST_F(SceneChange, TheMenuAskedForAgainIsAnnouncedAndTellsThePlatform) {
    Load(C::INITIAL);
    Load(C::MENU_VIEW);
    EXPECT_THAT(Change(C::MENU_VIEW), ElementsAre("leaving 2", "left 2", "loaded 2", "shown 2"));
    EXPECT_EQ(observer->menuHookCalls, 2);
}

TEST_F(SceneChange, TheInitialSceneAndTheChatAreLeftWithoutAFadeExceptInADebugStart) {
    struct Case {
        int from;
        int to;
        bool isDebugStart;
    };
    Load(C::INITIAL);
    // The debug case has to start from the chat, as that scene creates the Session whose flag is
    // set below.
    for (const Case& change : {Case{1, 4, false}, Case{1, 7, false}, Case{5, 7, false}, Case{5, 2, true}}) {
        Load(change.from);
        if (change.isDebugStart)
            Session::instance->isDebugStart = true;
        observer->TakePhases();
        QueueEvent(ChangeSceneEvent(change.to));
        // Two frames are far too few for a fade, so being in the new scene already proves there
        // was none. In the debug start the old scene must still be active.
        Step(2);
        EXPECT_EQ(Scenes::ActiveIndex(), change.isDebugStart ? change.from : change.to);
        EXPECT_THAT(observer->TakePhases(), testing::Each(testing::Not(testing::StartsWith("leaving"))));
        if (LoadingView::instance)
            LoadingView::instance->GetObject().DestroyNow();
        // The loading view keeps itself across scenes and would ask for the chat, so one left over
        // from the first case would carry on into the next.
        Run(1);
        EXPECT_EQ(Scenes::ActiveIndex(), change.to);
    }
}

TEST_F(SceneChange, EarlyAndUnknownRequestsChangeNothing) {
    // Nothing has been loaded yet, not even the initial scene, so the request is dropped without a
    // phase.
    EXPECT_THAT(Change(C::MENU_VIEW), ElementsAre());
    Load(C::INITIAL);
    Load(C::MENU_VIEW);
    EXPECT_THAT(Change(99), ElementsAre());
    EXPECT_EQ(errors.Take("99"), 1);
    EXPECT_EQ(FadeController::instance->GetCurrentScene(), C::MENU_VIEW);
    EXPECT_EQ(Alpha(), 0);
}

// Loading the first scene again must not double what is kept across scenes: the same fade
// controller stays, with a single event manager and one ambience sound, while the session ends.
TEST_F(SceneChange, TheFirstSceneLoadedAgainLeavesOneBusAndOneAmbience) {
    const Handle<FadeController> first = FadeController::instance;
    NewObject().Add<Session>();
    Load(C::SPLASH_LOADING);
    EXPECT_FALSE(Session::instance);
    EXPECT_EQ(World::FindComponents<EventManager>().size(), 1);
    EXPECT_EQ(FadeController::instance, first);
    EXPECT_EQ(heard->Count("void_ambience"), 1);
    EXPECT_THAT(observer->TakePhases(), testing::Contains("loaded 0"));
}

} // namespace
} // namespace veyla
