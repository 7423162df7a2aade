/*
 * Moves a component through its stages and keeps its callbacks in step with its object. Refresh
 * compares the wanted running state with the stored one and calls OnEnable or OnDisable on a
 * change. DestroyNow goes through the same path before it retires the component and hands its
 * memory to the World.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>

namespace veyla {

void Component::SetEnabled(bool value) {
    enabled = value;
    if (object)
        Refresh();
}

void Component::Destroy() {
    World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (stage == Stage::RETIRED)
        return;
    // OnDisable and OnDestroy run before EndLife, while handles to this component still work.
    SetEnabled(false);
    Retire();
    EndLife();

    auto& siblings = object->components;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    if (place == siblings.end())
        return;
    // The World takes ownership, so the object's list can drop the entry without freeing a
    // component whose own method may be running.
    World::Current().deadComponents.push_back(std::move(*place));
    siblings.erase(place);
}

RoutineHandle Component::Start(Routine routine) {
    if (stage == Stage::RETIRED || !object->IsActive())
        return {};
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, which may well deactivate the object.
    const RoutineHandle handle = routines.emplace_back(Routines::Current().Add(std::move(routine)));
    Routines::RunFirstStep(handle);
    return handle;
}

void Component::Restart(RoutineHandle& slot, Routine routine) {
    slot.Stop();
    slot = Start(std::move(routine));
}

void Component::StopAllRoutines() {
    // The list is emptied first, so whatever a stop sets off cannot disturb the loop.
    for (const RoutineHandle& handle : std::exchange(routines, {}))
        handle.Stop();
}

void Component::Refresh() {
    if (!object->IsActive())
        StopAllRoutines();
    else if (stage == Stage::BUILT && !World::Current().HoldBack(*this))
        Create();

    const bool shouldRun = stage == Stage::CREATED && enabled && object->IsActive();
    // The new state is stored before the callback, so a nested Refresh does not repeat it.
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    if (running)
        World::Current().Enlist(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Create() {
    // On refusal the stage is still BUILT, so Retire skips OnDestroy.
    if (!Admit()) {
        object->DestroyNow();
        return;
    }
    stage = Stage::CREATING;
    Guarded([this] { OnCreate(); });
    // OnCreate may have destroyed this component; RETIRED must then stand.
    if (stage == Stage::CREATING)
        stage = Stage::CREATED;
}

void Component::Retire() {
    const Stage reached = std::exchange(stage, Stage::RETIRED);
    StopAllRoutines();
    if (reached == Stage::CREATING || reached == Stage::CREATED)
        Guarded([this] { OnDestroy(); });
}

} // namespace veyla
