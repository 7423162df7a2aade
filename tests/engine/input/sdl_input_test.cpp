/*
 * Passes raw SDL events through the translator into the engine's input and checks what arrives
 * after a step. Mouse and touch positions go from window to picture coordinates, key codes to the
 * engine's keys, and stick values to a range up to 1.
 */
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "support/engine_test.h"

#include <SDL.h>

namespace veyla {
namespace {

/// A square window, so that the picture is shown at half size with bars above and below.
class SdlInputTest : public EngineTest {
protected:
    void SetUp() override {
        // The offscreen driver needs no display. The override priority makes it win over an
        // environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        translator.emplace(SDL_CreateWindow("", 0, 0, 640, 640, 0));
    }

    void TearDown() override {
        // The translator was built on a window of the video subsystem, so it goes before that is
        // shut down.
        translator.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Frame(const SDL_Event& event) {
        translator->Translate(event);
        Step();
    }

    // Optional because its window can't be made before SetUp() has started SDL's video.
    std::optional<SdlInput> translator;
};

TEST_F(SdlInputTest, MouseAndFingersAreMappedThroughTheLetterbox) {
    Frame({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 150}});
    EXPECT_TRUE(Input::PointerPressed());
    // The picture is 640 by 360 with bars of 140. So y is (150 - 140) * 2 = 20 from the top, which
    // is 700 from the bottom of 720.
    EXPECT_EQ(Input::PointerPosition(), Vec2(20, 700));

    // SDL gives fingers as fractions of the whole window, bars included. The id needs more than 32
    // bits, and the mouse button is still held, which makes two touches.
    Frame({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.25f, .y = 0.5f}});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[1].position, Vec2(320, 360));
}

TEST_F(SdlInputTest, KeysKeepTheirMeaning) {
    const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_w, Key::W},
                                                {SDLK_0, Key::DIGIT_0},
                                                {SDLK_LEFT, Key::LEFT},
                                                {SDLK_PAGEUP, Key::PAGE_UP},
                                                {SDLK_KP_ENTER, Key::RETURN},
                                                {SDLK_AC_BACK, Key::ESCAPE}};
    for (const auto& [code, key] : keys) {
        Frame({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code}}});
        EXPECT_TRUE(Input::KeyPressed(key)) << SDL_GetKeyName(code);
    }
}

TEST_F(SdlInputTest, ARealStickHasADeadZoneAndUpIsPositive) {
    const auto tilt = [](Sint16 value) -> SDL_Event {
        return {.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_RIGHTY, .value = value}};
    };
    Input::Inject(input::PadConnected{0, true});
    // About 9 percent of the full range, which counts as rest.
    Frame(tilt(-3000));
    EXPECT_FALSE(Input::ActivePad().IsInUse());
    Frame(tilt(SDL_JOYSTICK_AXIS_MIN));
    // SDL's vertical axis is negative upwards, so the sign is turned. The extreme value must give
    // exactly 1.
    EXPECT_FLOAT_EQ(Input::ActivePad().Value(ControlType::RightStickUp), 1);
}

} // namespace
} // namespace veyla
