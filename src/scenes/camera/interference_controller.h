#pragma once

#include "engine/ui/image.h"

namespace veyla::scenes {

/// Shows bursts of interference on an image: one when it starts, and more after long pauses.
class InterferenceController : public Component {
public:
    /// Needs at least two pictures, since none is shown twice running.
    InterferenceController(Handle<Image> image, std::vector<Sprite> interferenceImages)
        : image(image), interferenceImages(std::move(interferenceImages)) {}

    void StartInterference() { Restart(burst, Burst()); }
    /// Leaves the image as it is, and no further burst follows. A pause is not affected.
    void StopInterference() { burst.Stop(); }
    void PrepareNextInterference();

private:
    static constexpr float TIME_WAIT_IMAGE = 0.05f;
    static constexpr float SHORTEST_BURST = 0.5f;
    static constexpr float LONGEST_BURST = 1.5f;
    static constexpr float SHORTEST_PAUSE = 15;
    static constexpr float LONGEST_PAUSE = 35;

    void OnStart() override { PrepareNextInterference(); }
    Routine Burst();

    Handle<Image> image;
    std::vector<Sprite> interferenceImages;
    RoutineHandle burst;
};

} // namespace veyla::scenes
