/*
 * Runs a controller's states on one object, a frame at a time. Play and the transitions only store
 * a request, which Animate later turns into a new Stay. In a frame the present state first moves
 * on, shows itself and sends its cues; then requests are carried out one after the other. Handlers
 * and behaviours can call back into the animator, so a local shared pointer keeps the Stay alive
 * and is compared with the member after such calls.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"

namespace veyla {

namespace {

/// States that lead to each other without end go on in the next frame, and so cannot hang the game.
constexpr int MAX_ENTRIES_A_FRAME = 16;

} // namespace

void Animator::SetController(AnimatorController::Ref newController) {
    if (newController == controller)
        return;
    // Copied, because the view points into the old controller's data, which may be gone when the
    // name is looked up in the new one.
    const std::string state(StateName());
    const float time = NormalizedTime();
    Abandon();
    request.reset();
    // Keyed by the addresses of the old controller's states, which states of a later controller
    // might reuse.
    behaviours.clear();
    controller = std::move(newController);
    if (HasState(state))
        Play(state, time);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (HasState(state))
        request = {controller->Find(state), std::max(normalizedTime, 0.0f)};
    else
        Log::Debug(R"(An animator has no state "{}")", state);
}

std::string_view Animator::StateName() const {
    if (request)
        return request->state->name;
    return stay ? stay->state.name : std::string_view();
}

float Animator::NormalizedTime() const {
    if (request)
        return request->normalizedTime;
    return stay ? stay->playback.NormalizedTime() : 0;
}

int Animator::Integer(std::string_view name) const {
    const auto found = integers.find(name);
    return found == integers.end() ? 0 : found->second;
}

void Animator::DefineBehaviour(std::string_view name, BehaviourFactory factory) {
    factories.insert_or_assign(std::string(name), std::move(factory));
}

void Animator::OnDisable() {
    if (!GetObject().IsActive())
        Abandon();
}

void Animator::Animate(float seconds) {
    if (!stay && !request && controller && !controller->start.empty())
        Play(controller->start);

    // Transitions that rest on conditions alone are tried before time moves on. If one is taken,
    // the old state gets no update in this frame.
    FollowTransitions(false);
    if (const std::shared_ptr<Stay> playing = stay; playing && !request) {
        playing->playback.Advance(seconds * speed);
        ShowAndSendCues(*playing);
        if (playing == stay && !request)
            Tell(*playing, &StateBehaviour::OnStateUpdate);
        FollowTransitions(true);
    }

    for (int entries = 0; request && IsRunning() && entries < MAX_ENTRIES_A_FRAME; ++entries) {
        // The old state's exit may itself ask for another state, so the request is read after it.
        if (const std::shared_ptr<Stay> leaving = stay)
            Tell(*leaving, &StateBehaviour::OnStateExit);
        Abandon();
        // The exit call may have swapped the controller, which clears the request that
        // EnterRequested dereferences.
        if (request && IsRunning())
            EnterRequested();
        FollowTransitions(false);
    }
}

void Animator::Abandon() {
    if (const std::shared_ptr<Stay> left = std::exchange(stay, nullptr))
        left->playback.Restore();
}

// Needs a request. It is taken out before any behaviour is told, so that a Play from OnStateEnter
// is kept as the next one. A normalised time of 0.5 in a clip of 12 frames starts the playback at
// frame 6.
void Animator::EnterRequested() {
    const Request entry = *std::exchange(request, std::nullopt);
    const Clip& clip = entry.state->clip;
    const auto playing = std::make_shared<Stay>(Stay{controller, *entry.state,
                                                     Playback(clip, GetObject(), entry.normalizedTime * clip.length),
                                                     BehavioursOf(*entry.state)});
    stay = playing;
    Tell(*playing, &StateBehaviour::OnStateEnter);
    if (playing == stay)
        ShowAndSendCues(*playing);
}

void Animator::ShowAndSendCues(Stay& playing) {
    playing.playback.Show();
    // Cues of one moment belong together: all are sent even if the first of them plays another state.
    const Cue* sent = nullptr;
    while (&playing == stay.get() && !IsDestroyed()) {
        const Cue* cue = playing.playback.TakeDueCue();
        // With cues A and B at frame 3 and C at frame 5, a Play from A still lets B go out, but
        // not C. The pointers compare places in the clip's list, so a cue that comes round again
        // in a loop is not taken for the same moment.
        if (!cue || (request && !(sent && cue > sent && cue->frame == sent->frame)))
            return;
        sent = cue;
        if (const auto handlers = cueHandlers.find(cue->name); handlers != cueHandlers.end())
            Guarded([&] { handlers->second.Emit(cue->argument); });
        else
            Log::Error(R"(Nothing answers the cue "{}" of "{}" on "{}")", cue->name, playing.state.name,
                       GetObject().Name());
    }
}

// The stay is checked before each behaviour, since the one before may have swapped the controller.
// A mere Play leaves the stay in place, and the rest are still told.
void Animator::Tell(const Stay& playing, void (StateBehaviour::*call)(Animator&)) {
    for (const std::unique_ptr<StateBehaviour>& behaviour : *playing.behaviours)
        if (&playing == stay.get() && !IsDestroyed())
            Guarded([&] { ((*behaviour).*call)(*this); });
}

// Made on the first entry and kept until the controller changes, so a behaviour's fields last from
// one visit to the next and an undefined name is logged on the first entry only.
std::shared_ptr<Animator::Behaviours> Animator::BehavioursOf(const AnimatorState& state) {
    std::shared_ptr<Behaviours>& made = behaviours[&state];
    if (made)
        return made;
    made = std::make_shared<Behaviours>();
    for (const BehaviourUse& use : state.behaviours) {
        if (const auto factory = factories.find(use.name); factory != factories.end())
            made->emplace_back(factory->second(use.settings))->id = ++lastBehaviourId;
        else
            Log::Error(R"(The behaviour "{}" of the state "{}" is not defined)", use.name, state.name);
    }
    return made;
}

void Animator::FollowTransitions(bool updated) {
    if (!stay || request)
        return;
    for (const Transition& transition : stay->state.transitions) {
        if (transition.exitTime && (!updated || NormalizedTime() < *transition.exitTime))
            continue;
        if (!std::ranges::all_of(transition.conditions, [this](const Condition& each) { return Holds(each); }))
            continue;
        // Triggers are used up only when all the conditions hold, so one that is set early waits
        // for the others.
        for (const Condition& condition : transition.conditions)
            triggers.erase(condition.parameter);
        Play(transition.target);
        return;
    }
}

// An integer that was never set counts as 0, so a comparison with 0 can hold from the start.
bool Animator::Holds(const Condition& condition) const {
    const int value = Integer(condition.parameter);
    switch (condition.test) {
    case Condition::Test::TRIGGER:
        return triggers.contains(condition.parameter);
    case Condition::Test::EQUAL:
        return value == condition.value;
    case Condition::Test::NOT_EQUAL:
        return value != condition.value;
    case Condition::Test::LESS:
        return value < condition.value;
    case Condition::Test::GREATER:
        return value > condition.value;
    }
    return false;
}

} // namespace veyla
