#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace veyla {

/// An overlay canvas of 320 by 180 units and a player's hand. Points are in canvas units from the centre.
class UiTest : public EngineTest {
protected:
    static constexpr float SCALE = 4;

    static Vec2 OnScreen(Vec2 point) { return point * SCALE + Vec2(640, 360); }

    void Send(InputEvent event) {
        Input::Inject(std::move(event));
        Step();
    }

    void Touch(Vec2 point, int finger = 0) { Send(input::FingerDown{finger, OnScreen(point)}); }
    void Lift(int finger = 0) { Send(input::FingerUp{finger}); }

    void Tap(Vec2 point) {
        Touch(point);
        Lift();
    }

    void Press(Key key) {
        Send(input::KeyChanged{key, true});
        Send(input::KeyChanged{key, false});
    }

    Canvas& canvas = AddCanvas(World::SceneRoot(), "Canvas", {.scaleFactor = SCALE});
    Object& root = canvas.GetObject();
};

} // namespace veyla
