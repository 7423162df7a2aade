#pragma once

#include "engine/core/component.h"
#include "framework/ui/fading_dialog.h"
#include "platform/device/device.h"

#include <string>
#include <string_view>

namespace veyla {
class GenericButtonScript;
class Image;
class Text;
} // namespace veyla

namespace veyla::platform {

/// Covers the screen while the controller is unplugged or the console offline, and takes the player out of the story.
class XboxCanvasWarning : public Singleton<XboxCanvasWarning> {
public:
    XboxCanvasWarning(const FadingDialog& dialog, Handle<Image> emblem, Handle<Text> textField)
        : dialog(dialog), emblem(emblem), textField(textField) {}

    void ShowAndroidMessage();

private:
    void OnCreate() override;
    void OnGamepadStateChange(int ctrlIndex, bool isConnected);
    void OnPlatformErrorEvent(const story::PlatformErrorEvent& event);
    void OnOnlineStateChanged(ConsoleOnlineState state);
    struct Problem {
        /// Empty when there is none.
        std::string term;
        std::string_view emblem;
    };

    Problem MostPressing() const;
    void Say(std::string term, std::string_view emblemName);
    void UpdateWarningMessage();
    void ShowWarningMessage(bool show);
    void OnFadeComplete();
    Routine DisconnectOnceLoaded();

    FadingDialog dialog;
    Handle<Image> emblem;
    Handle<Text> textField;
    bool showingWarning = false;
    bool gamepadOk = true;
    bool internetOk = true;
    PlatformError platformError = PlatformError::None;
};

/// Shows the signed-in user's name and, once it has loaded, fades their picture in.
class XboxUserInfoView : public Component {
public:
    XboxUserInfoView(Handle<Text> usernameText, Handle<Image> userImage)
        : usernameText(usernameText), userImage(userImage) {}

protected:
    void ShowUser();
    void ShowNobody();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<Text> usernameText;
    Handle<Image> userImage;
    bool imageLoaded = false;
};

/// The first scene's screen on the console: one button picks a user, another starts.
class XboxUserSelectionComponent : public XboxUserInfoView {
public:
    XboxUserSelectionComponent(Handle<Text> usernameText, Handle<Image> userImage,
                               Handle<GenericButtonScript> chooseKey, Handle<GenericButtonScript> startKey,
                               Callback<> showLoadingText)
        : XboxUserInfoView(usernameText, userImage), chooseKey(chooseKey), startKey(startKey),
          showLoadingText(std::move(showLoadingText)) {}

private:
    void OnStart() override;
    void OnUpdate() override;
    void StartGame() const;

    Handle<GenericButtonScript> chooseKey;
    Handle<GenericButtonScript> startKey;
    Callback<> showLoadingText;
    bool wasReadyToStart = false;
};

void BuildXboxWarning(Object& scene);

// These go on a pixel canvas, and destroy themselves on the other platforms.
void BuildXboxUserInfo(Object& parent, Anchor corner, Vec2 position);
/// `showLoadingText` asks the splash to swap the selection for its loading text.
void BuildXboxUserSelection(Object& parent, Callback<> showLoadingText);

} // namespace veyla::platform
