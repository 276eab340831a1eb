#pragma once

#include <algorithm>
#include <array>
#include <span>

namespace torvixer {

/// A fixed number of slots for objects that are owned elsewhere. Removing an object leaves a null gap, so the
/// others keep their order and may be removed while the registry is being walked.
template <class Object, std::size_t Capacity>
class Registry {
public:
    /// Appends; only when every slot has been used is a gap filled. False if there is no room.
    bool add(Object* object) {
        const auto slot = _count < Capacity ? _slots.begin() + _count++ : std::ranges::find(_slots, nullptr);
        if (slot == _slots.end()) return false;
        *slot = object;
        return true;
    }

    void remove(const Object* object) {
        std::ranges::replace(_slots.begin(), _slots.begin() + _count, object, nullptr);
    }

    /// Moves each object that follows a gap down by one slot, and gives up the last slot if it is empty.
    void compact() {
        for (std::size_t slot = 1; slot < _count; ++slot) {
            if (!_slots[slot - 1]) std::swap(_slots[slot - 1], _slots[slot]);
        }
        if (_count > 0 && !_slots[_count - 1]) --_count;
    }

    /// The slots in use, gaps included.
    std::span<Object* const> entries() const { return {_slots.data(), _count}; }

private:
    std::array<Object*, Capacity> _slots{};
    std::size_t _count = 0;
};

}  // namespace torvixer
