/*
 * Remembers the last key number between draws, to leave it out of the next one.
 */
#include "framework/audio/typing_keys.h"

#include "framework/utilities/utils.h"

#include <utility>

namespace veyla {

int TypingKeys::Draw() {
    last = Utils::RandomRangeExcept(1, count + 1, last);
    return last;
}

bool TypingKeys::Release() {
    return std::exchange(last, NONE) != NONE;
}

} // namespace veyla
