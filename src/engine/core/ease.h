#pragma once

#include <cstdint>

namespace veyla {

// clang-format off
enum class Ease : std::uint8_t {
    IN_SINE,    OUT_SINE,    IN_OUT_SINE,
    IN_QUAD,    OUT_QUAD,    IN_OUT_QUAD,
    IN_CUBIC,   OUT_CUBIC,   IN_OUT_CUBIC,
    IN_QUART,   OUT_QUART,   IN_OUT_QUART,
    IN_QUINT,   OUT_QUINT,   IN_OUT_QUINT,
    IN_CIRC,    OUT_CIRC,    IN_OUT_CIRC,
    IN_BACK,    OUT_BACK,    IN_OUT_BACK,
    IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
    IN_BOUNCE,  OUT_BOUNCE,  IN_OUT_BOUNCE,
    IN_FLASH,   OUT_FLASH,   IN_OUT_FLASH,
    LINEAR,
};
// clang-format on

/// The curve's value at `t`: exactly 0 up to 0 and exactly 1 from 1 on.
float Evaluate(Ease ease, float t);

} // namespace veyla
