/*
 * Reuses spare copies before building new ones, moving them between the pool's object and the
 * parent that asks.
 */
#include "engine/core/object_pool.h"

#include "engine/core/world.h"

#include <algorithm>

namespace veyla {

Object& ObjectPool::Take(Object& parent) {
    std::erase(spare, nullptr);
    if (spare.empty())
        return World::Instantiate(parent, build);
    Object& copy = *spare.back();
    spare.pop_back();
    // Moved while still inactive, so that its components wake under the new parent.
    copy.SetParent(parent);
    copy.SetActive(true);
    return copy;
}

void ObjectPool::Return(Object& copy) {
    // A copy listed twice would be handed to two users.
    if (std::ranges::count(spare, Handle<Object>(copy)) > 0)
        return;
    copy.SetActive(false);
    copy.SetParent(GetObject());
    spare.emplace_back(copy);
}

} // namespace veyla
