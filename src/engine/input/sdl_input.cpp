/*
 * Turns SDL's events into the engine's own and hands them to Input::Inject. Translate sorts each
 * event by type, converting the simple ones on the spot and passing the rest to a helper. Pointer
 * positions go through ToScreen, which undoes the letterboxing and the y flip of ScreenToWindow
 * for the window's present size. FollowTextInput runs the other way, from Input to SDL, and keeps
 * the last wanted area in textArea.
 */
#include "engine/input/sdl_input.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/window/window.h"

#include <SDL.h>

namespace veyla {

namespace {

/// Real sticks and triggers never rest at exactly zero.
constexpr float DEAD_ZONE = 0.2f;

/// The keys whose names in SDL are not ours.
constexpr std::pair<SDL_Keycode, Key> RENAMED_KEYS[] = {
    {SDLK_KP_ENTER, Key::RETURN}, {SDLK_AC_BACK, Key::ESCAPE}, {SDLK_BACKQUOTE, Key::BACK_QUOTE},
    {SDLK_LSHIFT, Key::SHIFT},    {SDLK_RSHIFT, Key::SHIFT},   {SDLK_LCTRL, Key::CONTROL},
    {SDLK_RCTRL, Key::CONTROL},   {SDLK_LALT, Key::ALT},       {SDLK_RALT, Key::ALT},
};

// One button may stand for several controls, so TranslateButton goes through the whole list
// without stopping: pressing start injects Start, Options and Menu.
constexpr std::pair<SDL_GameControllerButton, ControlType> BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, ControlType::Action1},
    {SDL_CONTROLLER_BUTTON_B, ControlType::Action2},
    {SDL_CONTROLLER_BUTTON_X, ControlType::Action3},
    {SDL_CONTROLLER_BUTTON_Y, ControlType::Action4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ControlType::LeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ControlType::RightBumper},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ControlType::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ControlType::DPadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, ControlType::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ControlType::DPadDown},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, ControlType::LeftStickButton},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, ControlType::RightStickButton},
    {SDL_CONTROLLER_BUTTON_START, ControlType::Start},
    {SDL_CONTROLLER_BUTTON_START, ControlType::Options},
    {SDL_CONTROLLER_BUTTON_START, ControlType::Menu},
    {SDL_CONTROLLER_BUTTON_BACK, ControlType::Back},
};

std::optional<Key> KeyOf(SDL_Keycode code) {
    // These come first because SDL's names for them, such as "Left Shift", are not in KEY_NAMES.
    // The left and right key of a pair become one Key.
    for (const auto& [renamed, key] : RENAMED_KEYS)
        if (renamed == code)
            return key;
    return KeyNamed(SDL_GetKeyName(code));
}

void TranslateKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Pressing Ctrl+V sends the clipboard's text in place of a key press.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        char* pasted = SDL_GetClipboardText();
        Input::Inject(input::TextTyped{pasted});
        // SDL allocated the text, so SDL must free it; TextTyped has its own copy.
        SDL_free(pasted);
    } else if (const std::optional<Key> key = KeyOf(event.keysym.sym)) {
        Input::Inject(input::KeyChanged{.key = *key, .down = down, .repeat = event.repeat != 0});
    }
}

/// Zero within the dead zone, and growing evenly from its edge.
float BeyondDeadZone(float amount) {
    // An amount of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. Clamping turns amounts below 0.2 into 0, and
    // a diagonal push longer than 1 into 1.
    return Clamp01((amount - DEAD_ZONE) / (1 - DEAD_ZONE));
}

void TranslateAxis(const SDL_ControllerAxisEvent& event) {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.which);
    // An event carries one axis, but a stick needs two: the one that moved is read from the event,
    // the other from the controller's present state.
    const auto read = [&](SDL_GameControllerAxis axis) {
        const Sint16 value = axis == event.axis ? event.value : SDL_GameControllerGetAxis(controller, axis);
        return static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX;
    };
    const auto moveStick = [&](Stick stick, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        // SDL's y grows downwards, the engine's upwards. The dead zone applies to the length and
        // not to each axis, so that a slight push keeps its direction.
        const Vec2 raw(read(x), -read(y));
        Input::Inject(input::PadStickMoved{event.which, stick, Normalized(raw) * BeyondDeadZone(glm::length(raw))});
    };
    const auto moveTrigger = [&](ControlType trigger, SDL_GameControllerAxis axis) {
        Input::Inject(input::PadControlMoved{event.which, trigger, BeyondDeadZone(read(axis))});
    };

    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
        return moveStick(Stick::LEFT, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return moveStick(Stick::RIGHT, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return moveTrigger(ControlType::LeftTrigger, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return moveTrigger(ControlType::RightTrigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    default:
        return;
    }
}

void TranslateButton(const SDL_ControllerButtonEvent& event) {
    for (const auto& [button, control] : BUTTONS)
        if (button == event.button)
            Input::Inject(input::PadControlMoved{event.which, control, event.state == SDL_PRESSED ? 1.0f : 0.0f});
}

// An added device comes with its index in SDL's list, which can shift as devices come and go.
// Input gets the instance id instead, the number that button, axis and removal events carry.
void OpenPad(int deviceIndex) {
    if (SDL_GameControllerOpen(deviceIndex))
        Input::Inject(input::PadConnected{SDL_JoystickGetDeviceInstanceID(deviceIndex), true});
    else
        Log::Warning("A gamepad cannot be opened: {}", SDL_GetError());
}

void ClosePad(SDL_JoystickID pad) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
    Input::Inject(input::PadConnected{pad, false});
}

} // namespace

SdlInput::SdlInput(SDL_Window* window) : window(window) {
    // Otherwise SDL would also make mouse events out of touches, and one touch would arrive twice:
    // as its own finger and as MOUSE_FINGER.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL may begin with text input on. As textArea begins empty, FollowTextInput would see no
    // change and leave it on.
    SDL_StopTextInput();
    // Pads that are plugged in already are announced by added events, so none are looked for here.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Gamepads are not available: {}", SDL_GetError());
}

SdlInput::~SdlInput() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return Input::Inject(input::MouseMoved{ToScreen({event.motion.x, event.motion.y})});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return TranslateMouseButton(event);
    case SDL_MOUSEWHEEL:
        return Input::Inject(input::WheelTurned{static_cast<float>(event.wheel.y)});
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            Input::Inject(input::MouseLeft{});
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return TranslateKey(event.key);
    case SDL_TEXTINPUT:
        return Input::Inject(input::TextTyped{event.text.text});
    case SDL_TEXTEDITING:
        return Input::Inject(input::TextComposed{event.edit.text});
    case SDL_CONTROLLERDEVICEADDED:
        return OpenPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return ClosePad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return TranslateButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION:
        return TranslateAxis(event.caxis);
    default:
        return;
    }
}

void SdlInput::FollowTextInput() {
    const std::optional<Rect> wanted = Input::TextInputArea();
    // Stores the new area while comparing the old one, so SDL is called only when editing starts
    // or ends or the area changes.
    if (std::exchange(textArea, wanted) == wanted)
        return;
    if (!wanted) {
        SDL_StopTextInput();
        return;
    }
    // SDL wants the top left corner in window points, so the corner is taken after the transform
    // has flipped y.
    const Rect area = ScreenToWindow().Bounds(*wanted);
    SDL_Rect rect{RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x), RoundToInt(area.Size().y)};
    SDL_SetTextInputRect(&rect);
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

void SdlInput::TranslateMouseButton(const SDL_Event& event) const {
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    // MOUSE_FINGER is -1 and nextFinger counts up from 0, so the mouse shares no number with a
    // touch.
    if (event.type == SDL_MOUSEBUTTONDOWN)
        Input::Inject(input::FingerDown{input::MOUSE_FINGER, ToScreen({event.button.x, event.button.y})});
    else
        Input::Inject(input::FingerUp{input::MOUSE_FINGER});
}

void SdlInput::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports its fingers too, but they are not on the screen.
    if (event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(touch.touchId) <= SDL_TOUCH_DEVICE_DIRECT)
        fingers.emplace(touch.fingerId, nextFinger++);

    // A finger whose coming down was passed over is not found, so its moves and its lifting are
    // dropped too.
    const auto finger = fingers.find(touch.fingerId);
    if (finger == fingers.end())
        return;
    if (event.type == SDL_FINGERUP) {
        Input::Inject(input::FingerUp{finger->second});
        // The system may use the id again, and that touch must then get a new number.
        fingers.erase(finger);
    } else {
        // SDL gives touches as fractions of the window: 0.5 across 800 points is 400.
        Input::Inject(input::FingerDown{finger->second, ToScreen(Vec2(touch.x, touch.y) * WindowSize())});
    }
}

Vec2 SdlInput::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

Affine SdlInput::ScreenToWindow() const {
    const Vec2 size = WindowSize();
    const PixelBox box = Letterbox(Screen::Width(), Screen::Height(), RoundToInt(size.x), RoundToInt(size.y));
    // The box's bottom is counted from the window's lower edge. Take a 400 by 300 screen in a box
    // of 800 by 600 that starts 100 above the bottom of an 800 by 800 window: the scale is (2,
    // -2), so (0, 0) goes to (0, 700) and (400, 300) to (800, 100).
    const Vec2 bottomLeft(box.left, RoundToInt(size.y) - box.bottom);
    return Affine::From(bottomLeft, 0, Vec2(box.Width(), -box.Height()) / Screen::Size());
}

} // namespace veyla
