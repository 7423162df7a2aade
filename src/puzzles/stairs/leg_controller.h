#pragma once

#include "engine/core/component.h"
#include "puzzles/stairs/stairs_types.h"

namespace veyla::puzzles::Puzzle5 {

/// Moves a leg sideways onto one of its three places. The markers' x is all that counts.
class LegController : public Component {
public:
    LegController(Object& leftPosition, Object& centerPosition, Object& rightPosition);

    void SetLegToPosition(LegPosition position);

    Handle<Object> leftPosition;
    Handle<Object> centerPosition;
    Handle<Object> rightPosition;
};

/// Answers the cue "ShowResult" of a leg's clips, sent as the stepping foot has landed. Like an obstacle's arrival,
/// the stop that it brings waits until every clip has taken this frame's step.
class LegAnimationEvents : public Component {
public:
    void ShowResult();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool landed = false;
};

} // namespace veyla::puzzles::Puzzle5
