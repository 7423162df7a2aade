/*
 * Gives each test a running game with the framework's managers, a camera and a fade-in, and the
 * means to move it on. The constructor launches with default settings, so fixtures built on this
 * one can create objects in their member initialisers. Frames pass only through Launch, Step, Run
 * and Send.
 */
#pragma once

#include "app/game.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "framework/managers.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/ui/stage.h"
#include "support/heard_sounds.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace veyla {

/// The game's content and the framework's managers in a first scene that holds nothing else.
class FrameworkTest : public testing::Test {
protected:
    static constexpr float PHONE_DPI = 300;
    static constexpr float TABLET_DPI = 100;

    FrameworkTest() { Launch(); }

    /// Ends the running game and starts another.
    void Launch(int width = 1280, int height = 720, float dpi = PHONE_DPI, std::string systemLanguage = "en") {
        // The sound listener goes before its game and returns after the new one stands. Replacing
        // the game ends the old one first, so references to its objects are dead from here on.
        heard.reset();
        game.emplace(app::Options{.dataDir = data.Path(),
                                  .contentDirs = {content.Path()},
                                  .width = width,
                                  .height = height,
                                  .dpi = dpi,
                                  .seed = 1,
                                  .systemLanguage = std::move(systemLanguage),
                                  .now = UtcTime{}});
        heard.emplace();
        Scenes::Define({Constants::SPLASH_LOADING, "First", BuildFirst});
        Step();
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            game->GetEngine().Step();
    }

    // Rounds to the nearest whole frame, so a quotient a hair below a whole number does not lose
    // one.
    void Run(double seconds) { Step(RoundToInt(seconds / Clock::FRAME_SECONDS)); }

    // Each event costs one frame, in which the game takes it in.
    void Send(InputEvent event) {
        Input::Inject(std::move(event));
        Step();
    }

    static Object& NewObject(std::string name = "Object", const Placement& placement = {}) {
        return World::SceneRoot().AddChild(std::move(name), placement);
    }

    static Object& NewCanvas(DrawSpace space = DrawSpace::OVERLAY) {
        return AddPixelCanvas(World::SceneRoot(), "Canvas", CanvasOrder::SCENE, space).GetObject();
    }

    // Members are destroyed in reverse order, so the error log and both folders outlast the game,
    // and the heard sounds go before it.
    LoggedErrors errors;
    TempFolder data;
    TempFolder content;
    std::optional<app::Game> game;
    std::optional<HeardSounds> heard;

private:
    static void BuildFirst(Object& scene) {
        AddPixelCamera(scene);
        BuildManagers(scene);
        scene.AddChild("FadeIn").Add<FadeInOnStart>();
    }
};

} // namespace veyla
