#pragma once

#include "engine/core/component.h"

namespace veyla::scenes {

/// Where each idle of the flipbook cat is played.
struct CatRoomPositions {
    static constexpr int IDLE_COUNT = 8;

    /// For "IDLE_1" to "IDLE_8". Any other id gives the last place.
    static Vec2 GetPosition(std::string_view idleID);
};

/// Shows the story's cat, if it has come, in one of its idles. The cat is the flipbook on the object tagged "cat".
class CatController : public Component {
private:
    void OnStart() override;
};

/// Adds a flipbook cat and its controller. The places are measured from `parent`.
void BuildFlipbookCat(Object& parent, int sortingOrder);

} // namespace veyla::scenes
