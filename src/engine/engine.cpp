/*
 * Owns the services, takes them through the frame in a fixed order, and passes pause, focus and
 * quit on to the game. A step takes in input and a pending scene load first, then runs starts,
 * fixed updates, updates and late updates, and finishes with layout, deferred destruction and
 * audio. The three notifications act only on a change of state.
 */
#include "engine/engine.h"

#include "engine/animation/playback.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/net/reachability.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/resources/content.h"
#include "engine/resources/preferences.h"
#include "engine/resources/terms.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"

namespace veyla {

/// Each may use those above it.
struct Engine::Services {
    explicit Services(const EngineSettings& settings)
        : clock(settings.virtualStart), random(settings.seed), screen(settings.width, settings.height, settings.dpi),
          content(settings.contentFolders), terms(settings.systemLanguage), preferences(settings.dataFolder),
          audio(settings.audioOutput) {}

    // Members are built from top to bottom and destroyed from bottom to top, so a destructor still
    // finds the services above its own. Moving a line changes both orders.
    Clock clock;
    Random random;
    Screen screen;
    Content content;
    Terms terms;
    Preferences preferences;
    Reachability reachability;
    Application application;
    Input input;
    Audio audio;
    SpriteLibrary sprites;
    Renderer renderer;
    Fonts fonts;
    Layout layout;
    Ui ui;
    Routines routines;
    Tweens tweens;
    Physics physics;
    Animations animations;
    World world;
    Scenes scenes;
};

Engine::Engine(const EngineSettings& settings) : services(std::make_unique<Services>(settings)) {}

Engine::~Engine() {
    Quit();
    // Done here while every service still exists. Left to the World's destructor, it would come
    // after Scenes is gone.
    services->world.DestroyEverything();
}

void Engine::Step(double seconds) {
    Services& all = *services;
    all.application.RunPostedCalls();
    all.clock.BeginFrame(seconds);
    all.input.BeginFrame();

    // The load comes before RunStarts, so that components it brings in can start in this frame,
    // ahead of their first update.
    all.scenes.ApplyPendingLoad();
    all.world.RunStarts();

    // Depending on the clock, this runs several times in a frame or not at all.
    while (all.clock.TakeFixedStep()) {
        all.world.RunFixedUpdates();
        all.physics.FixedStep();
    }
    all.physics.DispatchPointer();

    all.ui.DispatchInput();
    all.world.RunUpdates();
    all.tweens.Advance();
    all.routines.Resume();
    all.animations.Advance();

    all.world.RunLateUpdates();
    Layout::UpdateNow();
    all.routines.ResumeAtEndOfFrame();
    all.world.EndFrame();
    all.audio.Update();
    // The end-of-frame routines and the destructions come after the first layout and may have
    // changed what it arranged.
    Layout::UpdateNow();
    Fonts::Atlas().Trim();
}

void Engine::SetPaused(bool paused) {
    // The exchange yields the old state, so a repeated call does nothing; neither does
    // SetPaused(false) on a new engine.
    if (std::exchange(isPaused, paused) == paused)
        return;
    services->audio.SetSuspended(paused);
    Guarded([paused] { Application::PauseChanged().Emit(paused); });
    // Comes after the handlers, so that preferences they change are written too.
    Preferences::Flush();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) == focused)
        return;
    Guarded([focused] { Application::FocusChanged().Emit(focused); });
}

void Engine::Quit() {
    if (std::exchange(hasQuit, true))
        return;
    Guarded([] { Application::Quitting().Emit(); });
    Preferences::Flush();
}

} // namespace veyla
