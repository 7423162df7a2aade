#pragma once

#include <cstdint>

namespace veyla {

/// A class of objects for rays, triggers and the pointer. World::LayerNamed gives further ones.
enum class Layer : std::uint8_t { DEFAULT, IGNORE_RAYCAST };

class LayerMask {
public:
    static constexpr int CAPACITY = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1U << static_cast<unsigned>(layer)) {}

    static constexpr LayerMask All() { return FromBits(~0U); }
    /// Every layer but IGNORE_RAYCAST.
    static constexpr LayerMask Hittable() { return All().Without(Layer::IGNORE_RAYCAST); }

    constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr LayerMask With(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }

private:
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    std::uint32_t bits = 0;
};

} // namespace veyla
