#pragma once

#include "engine/core/component.h"

// These fit the light on the same object to the screen when they start.

namespace veyla::scenes {

/// For a light whose depth and range are given in art pixels.
class LightScaler : public Component {
public:
    void ConfigureLight();

private:
    void OnStart() override { ConfigureLight(); }
};

/// For a light whose range is given for a screen 640 pixels high.
class LightRangeScalator : public Component {
public:
    void UpdateRange();

private:
    static constexpr float REFERENCE_HEIGHT = 640;

    void OnStart() override { UpdateRange(); }
};

} // namespace veyla::scenes
