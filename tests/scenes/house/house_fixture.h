#pragma once

#include "scenes/camera/scene_camera.h"
#include "scenes/house/elements_controller.h"
#include "scenes/house/house_builder.h"
#include "scenes/lights/lights_controller.h"
#include "story/flow/flow_controller.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace veyla::scenes {

/// The real house and its camera, with a bare object for the character and a story that plays nothing.
class HouseTest : public GameTest {
protected:
    /// Screen pixels to an art pixel.
    static constexpr float SCALE = 4;

    void SetUp() override;

    void Wait(double seconds) { Player().Wait(seconds); }
    void Configure(HouseId id) { house.controller->ConfigureHouse(id, false, 0, RoomEnum::MAIN_ROOM); }
    /// Puts her feet there.
    void Stand(Vec2 feet) { character->SetLocalPosition(feet + Vec2{0, CHARACTER_HEIGHT_ABOVE_FLOOR}); }
    /// Where the camera looks, in the floor plan's pixels.
    Vec2 View() const { return camera->GetObject().WorldPosition() / SCALE; }

    bool IsShown(ElementsID id) const { return house.elements->Prop(id)->IsEnabled(); }
    Light& Lamp(LightName name) const { return *house.lights->GetLight(name); }
    static void Set(std::string_view variable, bool value);

    House house;
    Handle<Object> character;
    Handle<SimpleCameraEventsController> camera;
};

} // namespace veyla::scenes
