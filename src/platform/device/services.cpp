/*
 * Carries a call from native code to a named object by posting it to the application, so that the
 * object is looked up at delivery and not when the call is made.
 */
#include "platform/device/services.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace veyla::platform {

void SendNativeMessage(std::string objectName, std::string method, std::string argument) {
    const auto deliver = [objectName = std::move(objectName), method = std::move(method),
                          argument = std::move(argument)] {
        const Handle<Object> object = World::Find(objectName);
        NativeMessageReceiver* receiver = object ? object->Get<NativeMessageReceiver>() : nullptr;
        // A missing object, an object without a receiver and an unknown method all end in this one
        // warning; the sender learns nothing of it.
        if (!receiver || !receiver->OnNativeMessage(method, argument))
            Log::Warning("Nothing receives the native message {}.{}", objectName, method);
    };
    Application::Post({&Application::Current(), deliver});
}

} // namespace veyla::platform
