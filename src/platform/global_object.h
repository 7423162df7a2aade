#pragma once

#include "engine/core/component.h"

#include <memory>
#include <vector>

namespace veyla::platform::Quarnvale::Dolmricks {

class IGlobalObject : public Tracked {
public:
    virtual void Active() = 0;
    virtual void Release() = 0;
};

/// Owns the global objects, which therefore end with the game that made them.
class GlobalObjectManager : public Singleton<GlobalObjectManager> {
public:
    static void Retain(std::unique_ptr<IGlobalObject> globalObject);
    /// Keeps a scene object across scene loads, until Release.
    static void Retain(Object& sceneObject);
    /// Releases the global objects in the order of their making, and destroys the kept scene objects.
    static void Release();

private:
    static GlobalObjectManager& Instance();

    void OnDestroy() override { globalObjects.clear(); }

    std::vector<std::unique_ptr<IGlobalObject>> globalObjects;
    std::vector<Handle<Object>> sceneObjects;
};

/// Base of a plain object that is made on first use and serves the whole run.
template <class T>
class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        if (!instance) {
            auto made = std::make_unique<T>();
            instance = *made;
            made->Init();
            GlobalObjectManager::Retain(std::move(made));
        }
        return *instance;
    }

    /// For use while the game is being torn down, when nothing should be made any more.
    static T* Existing() { return instance.Get(); }

    virtual void Init() {}
    void Active() override {}
    /// The next call of Instance makes a new one.
    void Release() override { instance = nullptr; }

private:
    static inline Handle<T> instance;
};

} // namespace veyla::platform::Quarnvale::Dolmricks

namespace veyla::platform {

using Quarnvale::Dolmricks::GlobalObject;

} // namespace veyla::platform
