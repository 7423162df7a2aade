#pragma once

#include "engine/core/math.h"

/// The interface's colours, by what they are for. They are steps of the ramps in `content/art/palette.json`.
namespace veyla::palette {

// Grounds, from dark to light.
inline constexpr Color INK = Color::Hex(0x0b0912);
inline constexpr Color WELL = Color::Hex(0x10141f);
inline constexpr Color BACKDROP = Color::Hex(0x1a1524);
inline constexpr Color NIGHT = Color::Hex(0x27356b);
inline constexpr Color TEAL = Color::Hex(0x27424a);
inline constexpr Color WOOD = Color::Hex(0x6b4034);

// Letters and icons on a dark ground.
inline constexpr Color MOON = Color::Hex(0xe8f0f2);
inline constexpr Color MIST = Color::Hex(0xa3a9b5);
inline constexpr Color PAPER = Color::Hex(0xf2e2b6);
inline constexpr Color BRASS = Color::Hex(0xd9b06a);
inline constexpr Color LAMP = Color::Hex(0xffe9a8);
inline constexpr Color GOLD = Color::Hex(0xe0a23c);
/// The green of the device's screen: readings, the caret, the gamepad's focus.
inline constexpr Color GLOW = Color::Hex(0x8cf0b4);
inline constexpr Color DANGER = Color::Hex(0xd9654f);
inline constexpr Color UNCANNY = Color::Hex(0xa06fb0);

/// Letters on brass and on paper.
inline constexpr Color ENGRAVING = Color::Hex(0x24192a);

} // namespace veyla::palette
