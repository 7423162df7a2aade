/*
 * Builds by hand the scene that the house tests share, with a story session whose chat has empty
 * routines. House and character come before the camera, which is made from both.
 */
#include "scenes/house/house_fixture.h"

#include "framework/managers.h"
#include "story/story_builder.h"

namespace veyla::scenes {

namespace {

class NoChat : public story::DialogueUIBehaviour {
    Routine RunLine(dialogue::Line, bool) override { return {}; }
    Routine RunOptions(dialogue::Options, Callback<int>) override { return {}; }
};

} // namespace

void HouseTest::SetUp() {
    Launch([this](Object& scene) {
        BuildManagers(scene);
        Object& gameController = scene.AddChild("GameController");
        story::BuildStorySession(gameController, &gameController.Add<NoChat>(), {});
        house = BuildHouse(scene);
        character = &house.root->AddChild("Character");
        camera = &BuildSceneCamera(scene, house, *character);
    });
    // Lets the scene run for a tenth of a second before the test's body begins.
    Wait(0.1);
}

void HouseTest::Set(std::string_view variable, bool value) {
    story::SessionVariables()->SetValue(variable, story::Value(value));
}

} // namespace veyla::scenes
