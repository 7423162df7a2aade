#pragma once

namespace veyla::puzzles::Puzzle5 {

/// The three places where a foot can land, from left to right.
enum class LegPosition { Left = 0, Center = 1, Right = 2 };

/// The leg whose turn it is.
enum class Step { LEFT_STEP = 0, RIGHT_STEP = 1 };

/// Snaps a normalised time onto the twelfth of its clip at or below it, within one lap.
float OnTwelfthGrid(float normalizedTime);
/// Keeps a replayed clip just past its grid line, so that a cue on the line is not sent twice.
inline constexpr float PAST_THE_LINE = 0.000001f;

} // namespace veyla::puzzles::Puzzle5
