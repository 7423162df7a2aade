#pragma once

#include "engine/core/callback.h"
#include "engine/core/service.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyla {

class Object;

struct SceneDefinition {
    /// For scenes that are loaded by name only.
    static constexpr int NO_INDEX = -1;

    int index = NO_INDEX;
    std::string name;
    /// Adds the scene's objects under the given root. No component is created until it returns.
    std::function<void(Object& scene)> build;
};

/// A scene load that goes on behind the shown scene and can be held just short of its end.
class BackgroundLoad : public Tracked {
public:
    static constexpr float HELD_PROGRESS = 0.9f;

    /// Stops at HELD_PROGRESS until activation is allowed.
    float Progress() const { return progress; }
    bool IsActivationAllowed() const { return activationAllowed; }
    /// The scene then replaces the shown one at the head of the next frame, and handles to this load read as empty.
    void AllowActivation() { activationAllowed = true; }

private:
    friend class Scenes;

    std::size_t scene = 0;
    float progress = 0;
    bool activationAllowed = false;
};

/// The table of scenes and the one that is shown.
///
/// A load takes place at the head of the next frame: the old scene is destroyed, the new one is built, its components
/// are created and enabled, and Loaded is sent. An unknown scene is logged and changes nothing.
class Scenes : public Service<Scenes> {
public:
    /// Takes the place of an earlier definition with the same index, or with the same name if it has no index.
    static void Define(SceneDefinition definition);
    static bool IsDefined(int index);

    /// The last request of a frame wins, and ends any background load. The shown scene can be loaded again.
    static void Load(int index);
    static void Load(std::string_view name);
    static Handle<BackgroundLoad> LoadInBackground(int index);

    static int ActiveIndex();
    static std::string ActiveName();
    /// Gives the new scene's index, before any of its components starts.
    static Signal<int>& Loaded() { return Current().loaded; }

    void ApplyPendingLoad();

private:
    template <class Key, class Field>
    std::optional<std::size_t> Lookup(const Key& key, Field field) const;
    void Request(std::optional<std::size_t> scene);
    void Show(std::size_t scene);

    std::vector<SceneDefinition> definitions;
    std::optional<std::size_t> active;
    std::optional<std::size_t> pending;
    std::optional<BackgroundLoad> background;
    Signal<int> loaded;
};

} // namespace veyla
