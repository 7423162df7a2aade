#pragma once

#include "engine/core/component.h"
#include "framework/ports.h"

namespace veyla {
class Text;
struct SceneEvent;
} // namespace veyla

namespace veyla::menus {

/// The log on the screen, newest line first. It collects lines all the time, and shows with the debug menu.
class CanvasTest : public Singleton<CanvasTest>, public ScreenLogPort {
public:
    CanvasTest(Handle<Text> text, Handle<Text> variablesText) : text(text), variablesText(variablesText) {}

    void Send(const std::string& line) override;
    void Clear();
    /// Lists the global script variables.
    void PrintVariables();

private:
    void OnCreate() override;

    Handle<Text> text;
    Handle<Text> variablesText;
};

/// Writes the frame times into the text on its object, which is in screen pixels.
class FPSDisplay : public Component {
    void OnCreate() override;
    void OnUpdate() override;

    float averageDeltaTime = 0.016f;
    float maxDeltaTime = 0;
    double totalDeltaTime = 0;
    int frameCount = 0;
};

/// Has the canvas on its object drawn through each new scene's main camera.
class LoadCameraForDebug : public Component {
public:
    explicit LoadCameraForDebug(bool isUserInterface) : isUserInterface(isUserInterface) {}

private:
    void OnCreate() override;
    void OnSceneEvent(const SceneEvent& event);
    void Bind();

    bool isUserInterface;
};

/// The same with the object tagged "DebugCamera", if there is one, whenever it is enabled.
class LoadDebugCamera : public Component {
public:
    explicit LoadDebugCamera(bool isUserInterface) : isUserInterface(isUserInterface) {}

private:
    void OnEnable() override;

    bool isUserInterface;
};

/// Whether a text comes back from the save's scrambler, and three values from the scrambled preferences.
bool EncryptDecryptTest();

/// The log, the frame times and a row of developers' buttons, kept for the whole run.
void BuildDebugOverlays(Object& scene);

} // namespace veyla::menus
