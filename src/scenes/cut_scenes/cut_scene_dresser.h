#pragma once

#include "engine/animation/flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "story/ports.h"

namespace veyla::scenes {

/// The backdrop behind a cut scene: white for dreams and memories, and otherwise black.
class HaloController : public Component {
public:
    explicit HaloController(Handle<SpriteRenderer> backgroundImage) : backgroundImage(backgroundImage) {}

    void SetCutScene(std::string_view cutSceneID);
    /// Anything but "white" is black.
    void ChangeBackroundImage(std::string_view color);

private:
    void OnStart() override { ChangeBackroundImage(backgroundColor); }

    Handle<SpriteRenderer> backgroundImage;
    std::string backgroundColor = "black";
};

/// Plays the sounds that a cut scene's frame events stand for, by "ScriptedData/CutScenes.json".
class CutScenesSoundFXController : public Tracked {
public:
    /// An id that the table lacks stays silent.
    void SetUpCutScene(Flipbook& clip, std::string_view sceneId);

private:
    void PlaySoundsOf(const std::vector<std::string>& eventNames);
};

/// Gives the cut scene that the story has loaded its backdrop and its sounds, and today's moon if it has a sky.
class CutSceneDresser : public Component, public story::CutScenePort {
public:
    void SetUpCutScene(Object& holder, Object& clip, const std::string& sceneId) override;

private:
    void OnCreate() override { Connect(this); }

    CutScenesSoundFXController sounds;
};

/// The story's theatre, with a dresser, and skipped by tapping.
void BuildDressedCutSceneScene(Object& scene);

} // namespace veyla::scenes
