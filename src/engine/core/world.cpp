/*
 * Keeps two trees of objects, one for the scene and one for what outlives it, and hands their
 * components their turns in a frame. Components held back by a builder are refreshed when the
 * outermost one ends. Those yet to start wait in `unstarted` until RunStarts, which puts them on
 * the lists that RunPhase walks. Deferred destructions wait for EndFrame. The lists hold handles
 * that can turn empty while they wait, so they are tested before use.
 */
#include "engine/core/world.h"

#include "engine/core/log.h"

#include <algorithm>
#include <stdexcept>

namespace veyla {
namespace {

Handle<Object> First(const std::vector<Object*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

void DestroyChildren(const Object& root) {
    // The count is read anew on every pass, so the loop ends only because DestroyNow takes the
    // child out of its parent.
    while (root.ChildCount() > 0)
        root.Child(root.ChildCount() - 1).DestroyNow();
}

} // namespace

World::World() : keptRoot(new Object("Kept")), sceneRoot(new Object("Scene")) {}

World::~World() {
    DestroyEverything();
}

void World::Assemble(const std::function<void()>& build) {
    World& world = Current();
    // A nested call just builds: its components stay in `heldBack` for the outermost call, and its
    // exceptions pass on to that call's cleanup.
    if (std::exchange(world.assembling, true)) {
        build();
        return;
    }
    try {
        build();
    } catch (...) {
        world.assembling = false;
        world.heldBack.clear();
        throw;
    }
    // The flag drops before any Refresh, or HoldBack would hold the components back once more.
    // Swapping the list out lets a Refresh assemble something itself without touching the list
    // being walked.
    world.assembling = false;

    Turns built = std::exchange(world.heldBack, {});
    SortTurns(built);
    for (const Handle<Component>& component : built)
        if (component)
            component->Refresh();
}

Handle<Object> World::Find(std::string_view name) {
    return First(FindAll([name](const Object& object) { return object.Name() == name; }));
}

Handle<Object> World::FindWithTag(std::string_view tag) {
    return First(FindAll([tag](const Object& object) { return object.Tag() == tag; }));
}

std::vector<Object*> World::FindAll(const std::function<bool(const Object&)>& matches) {
    std::vector<Object*> found;
    // The kept tree comes first, so Find prefers a kept object to a scene object of the same name.
    // The roots themselves are left out.
    for (Object* root : {&KeptRoot(), &SceneRoot()}) {
        root->ForEachInTree([&](Object& object) {
            if (&object != root && object.IsActive() && matches(object))
                found.push_back(&object);
        });
    }
    return found;
}

Layer World::LayerNamed(std::string_view name) {
    std::vector<std::string>& names = Current().layerNames;
    const auto index = std::ranges::find(names, name) - names.begin();
    // An unknown name gets the index just past the end, 2 for the first one added. A known name's
    // index is below the capacity, so a full table still finds it.
    if (index == LayerMask::CAPACITY)
        throw std::length_error(fmt::format("No room for the layer {}", name));
    if (index == std::ssize(names))
        names.emplace_back(name);
    return static_cast<Layer>(index);
}

void World::RunStarts() {
    // What a start brings to life starts in the same phase.
    while (!unstarted.empty()) {
        // OnStart may add to `unstarted`, so the walk is over a list of its own.
        Turns turns = std::exchange(unstarted, {});
        SortTurns(turns);
        for (const Handle<Component>& component : turns) {
            // The exchange comes last, so a component that is not running keeps `started` false
            // and can be listed again. A second entry for the same component is skipped.
            if (!component || !component->running || std::exchange(component->started, true))
                continue;
            Enlist(*component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::EndFrame() {
    // Destroying one thing may doom another, hence the loop until both lists stay empty. Memory is
    // freed only after that.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(doomedComponents, {}))
            if (component)
                component->DestroyNow();
        for (const Handle<Object>& object : std::exchange(doomedObjects, {}))
            if (object)
                object->DestroyNow();
    }
    deadComponents.clear();
    deadObjects.clear();
}

void World::DestroyScene() {
    DestroyChildren(*sceneRoot);
    for (const auto& component : sceneRoot->GetAllBelow<Component>())
        component->DestroyNow();
}

void World::DestroyEverything() {
    DestroyScene();
    DestroyChildren(*keptRoot);
    EndFrame();
}

void World::SortTurns(Turns& turns) {
    // Empty handles have to go first, because the sort reads the rank through them.
    std::erase_if(turns, [](const Handle<Component>& component) { return !component; });
    std::ranges::sort(turns, {}, [](const Handle<Component>& component) { return component->rank; });
}

bool World::HoldBack(Component& component) {
    if (assembling)
        heldBack.emplace_back(component);
    return assembling;
}

void World::Enlist(Component& component) {
    if (!component.started) {
        unstarted.emplace_back(component);
        return;
    }
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        // The listed bit keeps a component that is enlisted again from getting two turns in a
        // phase.
        if (component.unusedPhases[phase] || component.listedPhases[phase])
            continue;
        component.listedPhases.set(phase);
        phases[phase].members.emplace_back(component);
        phases[phase].sorted = false;
    }
}

void World::RunPhase(Component::Phase phase, void (Component::*call)()) {
    PhaseList& list = phases[phase];
    if (!std::exchange(list.sorted, true))
        SortTurns(list.members);

    // Whoever joins during the phase takes a first turn in the next frame.
    bool someLeft = false;
    // Enlist may grow the list during a call, so the loop uses an index and a count taken
    // beforehand.
    for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component* component = list.members[i].Get();
        if (component && component->running && !component->unusedPhases[phase]) {
            Guarded([&] { (component->*call)(); });
            continue;
        }
        // Clearing the bit lets Enlist add the component again later. The slot is only emptied
        // here, since erasing it would shift the entries still to come.
        if (component)
            component->listedPhases.reset(phase);
        list.members[i] = nullptr;
        someLeft = true;
    }
    if (someLeft)
        std::erase_if(list.members, [](const Handle<Component>& component) { return !component; });
}

} // namespace veyla
