#pragma once

#include "engine/core/component.h"

namespace veyla {

/// Makes its object fall, without turning, until the bounds of its collider rest on those of another.
///
/// The game may move or turn the object at any time, and it then falls from there, from rest. Disable or destroy the
/// component to end the falling.
class FallingBody : public Component {
public:
    struct Settings {
        /// World units a second, each second.
        float gravity = 2000;
        LayerMask restsOn = LayerMask::Hittable();
    };

    FallingBody() = default;
    explicit FallingBody(const Settings& settings) : settings(settings) {}

    const Settings& GetSettings() const { return settings; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Settings settings;
};

} // namespace veyla
