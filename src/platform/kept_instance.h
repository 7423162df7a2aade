#pragma once

#include "engine/core/world.h"

#include <string>

namespace veyla::platform {

/// The instance of a Singleton that is made on first use, on an object of that name which outlives scenes.
template <class T>
T& KeptInstance(std::string objectName) {
    return T::instance ? *T::instance : World::KeptRoot().AddChild(std::move(objectName)).Add<T>();
}

} // namespace veyla::platform
