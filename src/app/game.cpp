#include "app/game.h"

#include "app/scene_table.h"
#include "engine/core/scenes.h"
#include "engine/text/fonts.h"
#include "framework/constants.h"

#include <random>

namespace veyla::app {
namespace {

/// Unless told otherwise, the game takes its picture for the screen of a phone of this size.
constexpr float PHONE_DIAGONAL_INCHES = 6;

EngineSettings SetUp(const Options& options) {
    Log::Reset(options.logLevel);

    EngineSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    const auto diagonal = static_cast<float>(std::hypot(options.width, options.height));
    settings.dpi = options.dpi.value_or(diagonal / PHONE_DIAGONAL_INCHES);
    settings.seed = options.seed ? *options.seed : std::random_device()();
    settings.virtualStart = options.now;
    settings.contentFolders = options.contentDirs;
    settings.contentFolders.insert(settings.contentFolders.end(), {VEYLA_BAKED_CONTENT, VEYLA_CONTENT});
    settings.dataFolder = options.dataDir;
    settings.systemLanguage = options.systemLanguage;
    // A game on a virtual clock is not played in real time.
    settings.audioOutput = options.now ? options.virtualAudio : AudioOutput::SPEAKERS;
    return settings;
}

} // namespace

Game::Game(Options options)
    : options(std::move(options)), dataFolder(PrepareFolders(this->options)), engine(SetUp(this->options)) {
    Fonts::Require();
    DefineScenes(this->options);
    Scenes::Load(Constants::SPLASH_LOADING);
}

} // namespace veyla::app
