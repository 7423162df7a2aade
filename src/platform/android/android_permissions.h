#pragma once

#include "engine/core/component.h"
#include "platform/device/services.h"

namespace veyla {
class CanvasGroup;
class Text;
} // namespace veyla

namespace veyla::platform {

/// Explains the storage permission and asks for it until it is granted. Its panels stay hidden until Initialize.
class AndroidPermissions : public Singleton<AndroidPermissions> {
public:
    struct Parts {
        Handle<CanvasGroup> educationalGroup;
        Handle<CanvasGroup> deniedPermissionGroup;
        Handle<Text> debugText;
    };

    explicit AndroidPermissions(const Parts& parts) : parts(parts) {}

    void Initialize();
    void OnContinuePressed() { Start(AskAgain()); }

    /// Called once the permission is granted.
    Callback<> OnPermissionCallback;

private:
    void OnStart() override;
    Routine AskAgain();
    void ActOn(Permission result);
    void Show(Handle<CanvasGroup> group);
    void Note(std::string_view label, Permission result);

    Parts parts;
    Handle<CanvasGroup> currentGroup;
};

Object& BuildPermissionPanels(Object& parent);

} // namespace veyla::platform
