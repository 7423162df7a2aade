#pragma once

#include "engine/core/object.h"

#include <string>

namespace veyla {
class Flipbook;
}

namespace veyla::story {

/// The little theatre in which cut scenes play. Its holder is scaled to art pixels.
void BuildCutSceneScene(Object& scene);
/// An empty holder for a kill scene's environment.
void BuildKillScene(Object& scene);

/// The flipbook "animations/CutScenes/<sceneId>.json": sprites of 190 by 128 art pixels, with their pivot at the top
/// left. "CS_1_1" also gets "CS_1_1_titles_<language>", drawn at four times that size.
std::string CutSceneFile(const std::string& sceneId);
/// A table with a "backdrop" sprite, and optionally an "ambience" animator and a "clip" flipbook.
std::string KillEnvironmentFile(const std::string& environment);

/// These fill the holder of the shown scene, and give the clip to play, still stopped. What is missing is logged, and
/// gives no clip.
Handle<Flipbook> LoadCutScene(const std::string& sceneId);
Handle<Flipbook> LoadKillScene(const std::string& sceneId, const std::string& environment);

} // namespace veyla::story
