#include "scenes/camera/interference_controller.h"

#include "framework/utilities/utils.h"

namespace veyla::scenes {

void InterferenceController::PrepareNextInterference() {
    if (interferenceImages.empty())
        return;
    image->SetEnabled(true);
    StartInterference();
}

Routine InterferenceController::Burst() {
    const int count = RoundToInt(Random::Range(SHORTEST_BURST, LONGEST_BURST) / TIME_WAIT_IMAGE);
    int shown = -1;
    for (int i = 0; i < count; ++i) {
        shown = Utils::RandomRangeExcept(0, static_cast<int>(interferenceImages.size()), shown);
        image->SetSprite(interferenceImages.at(shown));
        co_await Seconds(TIME_WAIT_IMAGE);
    }
    image->SetEnabled(false);
    After(Random::Range(SHORTEST_PAUSE, LONGEST_PAUSE), &InterferenceController::PrepareNextInterference);
}

} // namespace veyla::scenes
