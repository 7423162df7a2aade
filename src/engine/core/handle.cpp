#include "engine/core/handle.h"

#include "engine/core/log.h"

#include <stdexcept>
#include <utility>

namespace veyla {

// Slots are reused and never freed, so that a ticket can always be checked.
Life::Slot*& Tracked::FirstFreeSlot() {
    static Life::Slot* first = nullptr;
    return first;
}

Tracked::Tracked() {
    Life::Slot*& first = FirstFreeSlot();
    life.slot = first ? std::exchange(first, first->nextFree) : new Life::Slot;
    life.generation = life.slot->generation;
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    if (life.IsOver())
        return;
    ++life.slot->generation;
    life.slot->nextFree = std::exchange(FirstFreeSlot(), life.slot);
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error(fmt::format("Followed an empty handle ({})", TypeName(pointerType)));
}

} // namespace veyla
