#pragma once

#include "engine/core/handle.h"

#include <utility>

namespace veyla {

/// Base of the engine-wide services, of which a running game has one each.
///
/// A service's static functions are for game code and reach the current one. Its other members are for whoever owns
/// it: the Engine, or a test that needs no more than this service.
template <class T>
class Service : public Tracked {
public:
    static bool Exists() { return current != nullptr; }

    static T& Current() {
        if (!current)
            ThrowEmptyHandle(typeid(T*));
        return static_cast<T&>(*current);
    }

protected:
    Service() : outer(std::exchange(current, this)) {}
    ~Service() override { current = outer; }

private:
    static inline Service* current = nullptr;
    Service* outer;
};

} // namespace veyla
