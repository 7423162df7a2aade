/*
 * Keeps the text speed and the debug switches for the whole run and tells the rest of the game
 * when they change. Each change updates the member first and then goes out as a queued event, so
 * listeners need not ask for it. The object outlives its scene, which lets it add the brightness
 * to the cameras of each scene loaded later.
 */
#include "menus/settings/game_settings.h"

#include "chat/chat_events.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/utilities/game_compile_properties.h"
#include "menus/settings/gamma_control.h"
#include "story/saves/persistence_wrapper.h"
#include "story/saves/player_prefs_utils.h"
#include "story/story_events.h"

namespace veyla::menus {
namespace {

void PlaySwitchSound(bool isOn) {
    PlaySound(isOn ? "feedback_tick1" : "feedback_tick2");
}

// The left bumper and right trigger must be held, by however little, with the other two at rest,
// while Action1 goes down in this frame.
bool IsBypassChordPressed(const Gamepad& pad) {
    using enum ControlType;
    return pad.Value(LeftBumper) > 0 && pad.Value(RightBumper) == 0 && pad.Value(RightTrigger) > 0 &&
           pad.Value(LeftTrigger) == 0 && pad.WasPressed(Action1);
}

} // namespace

void GameSettings::OnCreate() {
    GetObject().KeepAcrossScenes();
    SettingsPort::Connect(this);
    Log::SetEnabled(false);
    // Sent once at the start too, so that listeners learn the initial state without a toggle.
    AnnounceSwitches();
    currentTextSpeed = story::PlayerPrefsUtils::RetrieveTextSpeed();
    // New scenes bring cameras of their own, so this is repeated at each load.
    Scenes::Loaded().Connect(this, [] { AddBrightnessToCameras(); });
}

// Items that are no text speed give nullopt, so a caller can try any item of the menu.
std::optional<GameSettings::TextSpeed> GameSettings::TextSpeedOf(StartMenuItemID item) {
    switch (item) {
    case StartMenuItemID::TEXT_SPEED_SLOW:
        return TextSpeed::SLOWEST;
    case StartMenuItemID::TEXT_SPEED_NORMAL:
        return TextSpeed::DEFAULT;
    case StartMenuItemID::TEXT_SPEED_FAST:
        return TextSpeed::FAST;
    default:
        return std::nullopt;
    }
}

void GameSettings::ChangeTextSpeed(TextSpeed textSpeed) {
    ScreenLogPort::Get().Send("PerformSave por ChangeTextSpeed");
    currentTextSpeed = textSpeed;
    // Stored before PersistSaveGame, so that the save is made with the new speed already in place.
    story::PlayerPrefsUtils::StoreTextSpeed(textSpeed);
    story::PersistenceWrapper::instance->PersistSaveGame(true, false);
    QueueEvent(chat::ChangeTextSpeedEvent{.textSpeed = textSpeed});
}

void GameSettings::ToggleDebugMode() {
    isDebugMode = !isDebugMode;
    AnnounceSwitches();
    PlaySwitchSound(isDebugMode);
}

void GameSettings::ToggleShowDebugMenu() {
    showDebugMenu = !showDebugMenu;
    // The signal carries just the menu's state, while AnnounceSwitches queues both switches
    // together.
    debugMenuShown.Emit(showDebugMenu);
    AnnounceSwitches();
    PlaySwitchSound(showDebugMenu);
}

void GameSettings::AnnounceSwitches() const {
    QueueEvent(story::DebugModeEvent{.isDebug = isDebugMode, .showDebugText = showDebugMenu});
}

bool GameSettings::CheckBaypassPuzzle() {
    // Without the properties, or outside a debug build, input is not even read. Otherwise 0 must
    // be held as W goes down, or the pad's chord be pressed.
    if (!GameCompileProperties::instance || !GameCompileProperties::instance->isDebugBuild)
        return false;
    return (Input::KeyHeld(Key::DIGIT_0) && Input::KeyPressed(Key::W)) || IsBypassChordPressed(Input::ActivePad());
}

} // namespace veyla::menus
