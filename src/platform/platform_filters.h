#pragma once

#include "platform/android/android_platform.h"

#include <algorithm>
#include <vector>

namespace veyla::platform {

/// Destroys its object at the start, unless the game runs on one of the given platforms.
class DisplayIfPlatform : public Component {
public:
    explicit DisplayIfPlatform(std::vector<Platform> platformsToShow) : platformsToShow(std::move(platformsToShow)) {}

private:
    void OnStart() override {
        if (std::ranges::count(platformsToShow, Device::Settings().type) == 0)
            GetObject().Destroy();
    }

    std::vector<Platform> platformsToShow;
};

using PlatformActivator = DisplayIfPlatform;

/// Destroys its object at the start, unless the device is an Android television.
class DisplayIfTVBox : public Component {
private:
    void OnStart() override {
        if (!DetectAndroidTV::isAndroidTV())
            GetObject().Destroy();
    }
};

} // namespace veyla::platform
