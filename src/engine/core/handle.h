#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace veyla {

/// A ticket for one lifetime. It stays valid to ask about after the life has ended.
class Life {
public:
    bool IsOver() const { return slot == nullptr || slot->generation != generation; }

private:
    friend class Tracked;

    struct Slot {
        std::uint64_t generation = 0;
        Slot* nextFree = nullptr;
    };

    Slot* slot = nullptr;
    std::uint64_t generation = 0;
};

/// Base of everything that a Handle can refer to and that can own a callback. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life GetLife() const { return life; }
    bool IsDestroyed() const { return life.IsOver(); }

protected:
    /// Empties every handle to this now, though the memory stays.
    void EndLife();

private:
    static Life::Slot*& FirstFreeSlot();

    Life life;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed.
///
/// Following an empty handle throws; the engine logs that and carries on with the next callback. `T` may be a plain
/// interface, as long as the handle is made from a Tracked class that implements it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U* target) : pointer(target), life(target ? target->GetLife() : Life{}) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U& target) : pointer(&target), life(target.GetLife()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : pointer(other.Get()), life(other.GetLife()) {}

    T* Get() const { return life.IsOver() ? nullptr : pointer; }
    Life GetLife() const { return life; }
    explicit operator bool() const { return !life.IsOver(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.IsOver())
            ThrowEmptyHandle(typeid(T*));
        return *pointer;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    Life life;
};

/// Whatever a callback, tween or listener ends with. Usually `this`.
using Owner = Handle<const Tracked>;

} // namespace veyla
