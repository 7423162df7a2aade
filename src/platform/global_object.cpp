/*
 * Keeps two lists, of plain global objects that it owns and of scene objects that it holds by
 * handle, and ends both in Release.
 */
#include "platform/global_object.h"

#include "platform/kept_instance.h"

namespace veyla::platform::Quarnvale::Dolmricks {

GlobalObjectManager& GlobalObjectManager::Instance() {
    return KeptInstance<GlobalObjectManager>("GlobalObjects");
}

void GlobalObjectManager::Retain(std::unique_ptr<IGlobalObject> globalObject) {
    Instance().globalObjects.push_back(std::move(globalObject));
}

void GlobalObjectManager::Retain(Object& sceneObject) {
    sceneObject.KeepAcrossScenes();
    Instance().sceneObjects.emplace_back(sceneObject);
}

void GlobalObjectManager::Release() {
    // The list is emptied before the loop, so an object that is made anew during a Release joins
    // the fresh list and does not disturb this one. The old objects are deleted only after the
    // last of them has been released.
    for (const auto& globalObject : std::exchange(Instance().globalObjects, {}))
        globalObject->Release();
    for (const Handle<Object>& sceneObject : std::exchange(Instance().sceneObjects, {}))
        if (sceneObject)
            sceneObject->Destroy();
}

} // namespace veyla::platform::Quarnvale::Dolmricks
