/*
 * Keeps a table of scene definitions and swaps the shown scene for another. A load only notes a
 * position in the table as `pending`; ApplyPendingLoad later takes that note and hands it to Show,
 * so code that asks for a load goes on running in the old scene. Positions can be kept because
 * entries are appended or replaced in place, never removed. A background load is a second note,
 * which turns into an ordinary request once its activation is allowed.
 */
#include "engine/core/scenes.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>

namespace veyla {

// `field` is a pointer to member that std::ranges::find uses as its projection, so one search
// serves both index and name. The first match wins when several scenes share a name.
template <class Key, class Field>
std::optional<std::size_t> Scenes::Lookup(const Key& key, Field field) const {
    const auto found = std::ranges::find(definitions, key, field);
    if (found != definitions.end())
        return found - definitions.begin();
    Log::Error("There is no scene {}", key);
    return std::nullopt;
}

void Scenes::Define(SceneDefinition definition) {
    std::vector<SceneDefinition>& all = Current().definitions;
    const auto earlier = definition.index == SceneDefinition::NO_INDEX
                             ? std::ranges::find(all, definition.name, &SceneDefinition::name)
                             : std::ranges::find(all, definition.index, &SceneDefinition::index);
    if (earlier == all.end())
        all.push_back(std::move(definition));
    else
        *earlier = std::move(definition);
}

bool Scenes::IsDefined(int index) {
    return index != SceneDefinition::NO_INDEX &&
           std::ranges::count(Current().definitions, index, &SceneDefinition::index) > 0;
}

void Scenes::Load(int index) {
    Current().Request(Current().Lookup(index, &SceneDefinition::index));
}

void Scenes::Load(std::string_view name) {
    Current().Request(Current().Lookup(name, &SceneDefinition::name));
}

Handle<BackgroundLoad> Scenes::LoadInBackground(int index) {
    Scenes& scenes = Current();
    const std::optional<std::size_t> scene = scenes.Lookup(index, &SceneDefinition::index);
    if (!scene)
        return nullptr;
    // Replaces an earlier background load, whose scene is then no longer loaded. A plain request
    // already pending stays in place.
    BackgroundLoad& load = scenes.background.emplace();
    load.scene = *scene;
    return load;
}

int Scenes::ActiveIndex() {
    const Scenes& scenes = Current();
    return scenes.active ? scenes.definitions[*scenes.active].index : SceneDefinition::NO_INDEX;
}

std::string Scenes::ActiveName() {
    const Scenes& scenes = Current();
    return scenes.active ? scenes.definitions[*scenes.active].name : "";
}

void Scenes::ApplyPendingLoad() {
    // Building a scene takes less than a frame, so a background load has nothing to do but wait for its release.
    if (background && background->activationAllowed)
        Request(background->scene);
    else if (background)
        background->progress = BackgroundLoad::HELD_PROGRESS;

    // `pending` is emptied before Show runs, so a Load called while the new scene is being built
    // is kept for the next call instead of being wiped.
    if (const std::optional<std::size_t> scene = std::exchange(pending, std::nullopt))
        Show(*scene);
}

// A failed lookup arrives here as an empty value and leaves both an earlier request and the
// background load as they were.
void Scenes::Request(std::optional<std::size_t> scene) {
    if (!scene)
        return;
    pending = scene;
    background.reset();
}

void Scenes::Show(std::size_t scene) {
    World::Current().DestroyScene();
    active = scene;
    // A copy, because `build` may call Define, which can overwrite this entry or move the whole
    // table while the function is still running.
    const SceneDefinition definition = definitions[scene];
    Guarded([&] { World::Assemble([&] { definition.build(World::SceneRoot()); }); });
    Guarded([&] { loaded.Emit(definition.index); });
}

} // namespace veyla
