/*
 * Leads the player through the storage permission. Initialize checks it, and either reports it
 * granted or shows a panel whose key runs AskAgain. That fades the panel, requests the permission
 * and passes the answer to ActOn, which again reports or shows a panel, so the round repeats until
 * it is granted. OnPermissionCallback has to be set before Initialize, which may call it at once.
 */
#include "platform/android/android_permissions.h"

#include "engine/core/log.h"
#include "platform/device/device.h"
#include "platform/notice.h"

#include <array>

namespace veyla::platform {
namespace {

constexpr std::string_view READ_EXTERNAL_STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";
constexpr float SPEED = 0.5f;

std::string_view NameOf(Permission result) {
    // Indexed by the enumeration's value, so the order has to match Permission.
    constexpr std::array NAMES{"Denied", "Granted", "ShouldAsk"};
    return NAMES[static_cast<std::size_t>(result)];
}

// A panel with alpha 0 could still take clicks, so both flags go along with the fades.
void SetUsable(CanvasGroup& group, bool usable) {
    group.SetInteractable(usable);
    group.SetBlocksPointer(usable);
}

} // namespace

void AndroidPermissions::Initialize() {
    const Permission result = Device::instance->activity->CheckPermission(READ_EXTERNAL_STORAGE_PERMISSION);
    Note("initial result ", result);
    ActOn(result);
}

// Has to run before Initialize, or it would hide the panel just shown.
void AndroidPermissions::OnStart() {
    for (const Handle<CanvasGroup>& group : {parts.educationalGroup, parts.deniedPermissionGroup}) {
        group->SetAlpha(0);
        SetUsable(*group, false);
    }
}

Routine AndroidPermissions::AskAgain() {
    if (currentGroup) {
        // Turned off before the fade, so a second press cannot start another AskAgain meanwhile.
        SetUsable(*currentGroup, false);
        FadeTo(currentGroup, 0, SPEED);
    }
    // As long as the fade, so the panel is gone before the system asks.
    co_await Seconds(SPEED);

    const Permission result = Device::instance->activity->RequestPermission(READ_EXTERNAL_STORAGE_PERMISSION);
    Log::Info("PERMISSION result {}", NameOf(result));
    Note("After ask PERMISSION result ", result);
    if (result == Permission::GRANTED)
        Note("PERMISSION Granted!", result);
    ActOn(result);
}

void AndroidPermissions::ActOn(Permission result) {
    // Whatever is neither granted nor denied, such as ShouldAsk, gets the educational panel.
    if (result == Permission::GRANTED)
        OnPermissionCallback();
    else
        Show(result == Permission::DENIED ? parts.deniedPermissionGroup : parts.educationalGroup);
}

void AndroidPermissions::Show(Handle<CanvasGroup> group) {
    SetUsable(*group, true);
    FadeTo(group, 1, SPEED);
    currentGroup = group;
}

void AndroidPermissions::Note(std::string_view label, Permission result) {
    parts.debugText->SetText(fmt::format("{}{}{}\n", parts.debugText->GetText(), label, NameOf(result)));
}

Object& BuildPermissionPanels(Object& parent) {
    Object& canvas = AddPixelCanvas(parent, "AndroidPermissions", CanvasOrder::PLATFORM).GetObject();
    const Notice why = AddNotice(canvas, "Educational", "Permission/[TITLE]", "key", "Permission/[WHY]");
    const Notice denied = AddNotice(canvas, "Denied", "Permission/[TITLE]", "padlock", "Permission/[DENIED]");
    Text& debugText = AddText(canvas, "DebugText", Placement::Fill(4), {.alignment = Alignment::UPPER_LEFT});
    // Note keeps adding to the text though its object is inactive.
    debugText.GetObject().SetActive(false);

    // Both groups have one type, so swapped arguments would compile and show the wrong panel.
    auto& permissions =
        canvas.Add<AndroidPermissions>(AndroidPermissions::Parts{why.dialog.group, denied.dialog.group, debugText});
    for (const Notice& notice : {why, denied})
        AddDialogButton(notice.dialog.body, "PermissionButton", "Edition/[OK]")
            .buttonPressedCallback.Connect(&permissions, &AndroidPermissions::OnContinuePressed);
    return canvas;
}

} // namespace veyla::platform
