#pragma once

#include "engine/core/component.h"
#include "engine/core/service.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veyla {

/// Every object of the running game, and the turns that their components take.
class World : public Service<World> {
public:
    World();
    ~World() override;

    /// The parent of the shown scene's objects.
    static Object& SceneRoot() { return *Current().sceneRoot; }
    /// The parent of the objects that outlive scenes.
    static Object& KeptRoot() { return *Current().keptRoot; }

    /// Runs a builder and only then creates the components that it added, so that they find each other complete.
    /// Inside another builder, they wait for that one to end.
    static void Assemble(const std::function<void()>& build);

    /// Makes a copy of a template, `Object& build(Object& parent, args...)`, and names it after it with "(Clone)".
    /// Its components are created before this returns.
    template <class Builder, class... Args>
    static Object& Instantiate(Object& parent, Builder&& build, Args&&... args) {
        Object* copy = nullptr;
        Assemble([&] {
            copy = &build(parent, std::forward<Args>(args)...);
            copy->SetName(copy->Name() + "(Clone)");
        });
        return *copy;
    }

    // These search the whole tree and see active objects only. Prefer a handle given by the builder.
    static Handle<Object> Find(std::string_view name);
    static Handle<Object> FindWithTag(std::string_view tag);
    static std::vector<Object*> FindAll(const std::function<bool(const Object&)>& matches);

    template <class T>
    static std::vector<T*> FindComponents() {
        std::vector<T*> all;
        for (Object* object : FindAll([](const Object& candidate) { return candidate.Get<T>() != nullptr; }))
            all.push_back(object->Get<T>());
        return all;
    }

    template <class T>
    static T* FindComponent() {
        const std::vector<T*> all = FindComponents<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// The layer of that name, made on first use. "Default" and "Ignore Raycast" always exist.
    static Layer LayerNamed(std::string_view name);

    void RunStarts();
    void RunFixedUpdates() { RunPhase(Component::FIXED_UPDATE, &Component::OnFixedUpdate); }
    void RunUpdates() { RunPhase(Component::UPDATE, &Component::OnUpdate); }
    void RunLateUpdates() { RunPhase(Component::LATE_UPDATE, &Component::OnLateUpdate); }
    /// Carries out the deferred destructions and frees the memory of all that was destroyed.
    void EndFrame();
    void DestroyScene();
    void DestroyEverything();

private:
    friend class Component;
    friend class Object;

    using Turns = std::vector<Handle<Component>>;

    struct PhaseList {
        Turns members;
        bool sorted = true;
    };

    static void SortTurns(Turns& turns);

    /// Whether a builder is running, in which case the component is created when it ends.
    bool HoldBack(Component& component);
    void Enlist(Component& component);
    void RunPhase(Component::Phase phase, void (Component::*call)());

    std::unique_ptr<Object> keptRoot;
    std::unique_ptr<Object> sceneRoot;
    std::vector<std::string> layerNames{"Default", "Ignore Raycast"};

    std::uint64_t nextSequence = 0;
    bool assembling = false;
    Turns heldBack;
    Turns unstarted;
    std::array<PhaseList, Component::PHASE_COUNT> phases;

    std::vector<Handle<Object>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

} // namespace veyla
