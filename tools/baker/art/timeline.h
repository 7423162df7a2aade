#pragma once

#include <string>

namespace veyla::baker {

/// Slow at both ends of 0 to 1.
inline double Ease(double t) {
    return t * t * (3 - 2 * t);
}

/// Whether ranges such as "0-9 14 20-" hold the frame.
bool IsInRanges(std::string_view ranges, int frame);

/// The value of keys such as "0: a; 10~ b; 20! c" at a frame. With `blend`, two values that differ only in their
/// numbers are interpolated.
std::string ValueAt(std::string_view keys, int frame, bool blend);

} // namespace veyla::baker
