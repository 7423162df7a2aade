/*
 * Checks how EventManager hands events to listeners, both at once through TriggerEvent and from a
 * queue that is worked off as frames step. Each Ear adds its name and the event's mark to one
 * shared string, so "a1b1" reads as a hearing 1 and then b hearing 1.
 */
#include "framework/events/event_manager.h"
#include "support/engine_test.h"

namespace veyla {
namespace {

struct Knock : GameStandardEvent {
    explicit Knock(char mark) : mark(mark) {}
    char mark;
};

struct LoudKnock : Knock {
    using Knock::Knock;
};

class Ear : public Component {
public:
    Ear(std::string& heard, char name) : heard(heard), name(name) {}

    void OnKnock(const Knock& knock) {
        heard += {name, knock.mark};
        // The reaction is taken out before it runs, so it runs once and may trigger or queue
        // another Knock without repeating itself.
        if (const auto react = std::exchange(reaction, {}))
            react();
    }

    std::function<void()> reaction;

private:
    void OnCreate() override { Listen(&Ear::OnKnock); }

    std::string& heard;
    char name;
};

class EventBusTest : public EngineTest {
protected:
    Ear& AddEar(char name) { return NewObject().Add<Ear>(heard, name); }

    std::string heard;
    // Created with the fixture, since an Ear starts listening as soon as it is created.
    EventManager& bus = NewObject().Add<EventManager>();
};

TEST_F(EventBusTest, ListenersHearTheirExactClassOnceAndInOrder) {
    Ear& first = AddEar('a');
    AddEar('b');
    // The ear listens already, so this adds no second call and does not make it leave after the
    // first event.
    bus.AddListenerOnce(&first, &Ear::OnKnock);
    TriggerEvent(Knock('1'));
    TriggerEvent(LoudKnock('!'));
    TriggerEvent(Knock('2'));
    EXPECT_EQ(heard, "a1b1a2b2");
    EXPECT_TRUE(errors.Saw("Event: LoudKnock has no listeners"));
}

TEST_F(EventBusTest, ADispatchKeepsTheListenersItBeganWithUnlessTheyAreDestroyed) {
    Ear& first = AddEar('a');
    Ear& removed = AddEar('b');
    Ear& destroyed = AddEar('c');
    // Runs in the middle of the first dispatch: b still hears that event although removed, c is
    // destroyed and does not, and d has to wait for the next one.
    first.reaction = [&] {
        bus.RemoveListener(&removed, &Ear::OnKnock);
        destroyed.GetObject().DestroyNow();
        AddEar('d');
    };
    TriggerEvent(Knock('1'));
    TriggerEvent(Knock('2'));
    EXPECT_EQ(heard, "a1b1a2d2");
}

TEST_F(EventBusTest, AOnceListenerLeavesAfterOneEvent) {
    Ear& ear = AddEar('a');
    // Drops the lasting registration from OnCreate, which would otherwise outlive the single
    // event.
    bus.RemoveListener(&ear, &Ear::OnKnock);
    bus.AddListenerOnce(&ear, &Ear::OnKnock);
    QueueEvent(Knock('1'));
    QueueEvent(Knock('2'));
    Step();
    EXPECT_EQ(heard, "a1");
    EXPECT_FALSE(bus.HasListener(&ear, &Ear::OnKnock));
}

TEST_F(EventBusTest, TheQueueDropsUnheardEventsAndDrainsWhatListenersAdd) {
    AddEar('x').GetObject().DestroyNow();
    EXPECT_FALSE(QueueEvent(Knock('0')));
    Ear& ear = AddEar('a');
    // An event queued while the queue is being worked off goes to its end and is still handled in
    // the same step.
    ear.reaction = [] { QueueEvent(Knock('3')); };
    QueueEvent(Knock('1'));
    QueueEvent(Knock('2'));
    EXPECT_EQ(heard, "");
    Step();
    EXPECT_EQ(heard, "a1a2a3");

    EXPECT_TRUE(QueueEvent(Knock('4')));
    // The event was accepted while the ear lived, so the lack of listeners comes to light only at
    // the step.
    ear.GetObject().DestroyNow();
    Step();
    EXPECT_TRUE(errors.Saw("Event: Knock has no listeners"));
}

TEST_F(EventBusTest, TheCapSpreadsTheQueueOverFrames) {
    AddEar('a');
    bus.LimitQueueProcesing = true;
    for (const char mark : std::string("1234"))
        QueueEvent(Knock(mark));
    Step();
    EXPECT_EQ(heard, "a1");
    // The default limit let one event through per frame; this one lets two through, and the fourth
    // stays queued.
    bus.QueueProcessTime = 0.02f;
    Step();
    EXPECT_EQ(heard, "a1a2a3");
}

} // namespace
} // namespace veyla
