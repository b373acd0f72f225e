#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace kkuuk {

// Makes the elements a container adds without a value default-initialised, which leaves those
// of a trivial type as they are, rather than zeroed: a buffer that is written before it is read
// then costs no fill. (std::make_unique_for_overwrite does the same for one array, but not every
// standard library the engine is built with has it.)
template <class T>
class UninitialisedAllocator : public std::allocator<T> {
public:
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    UninitialisedAllocator() = default;
    // Implicit, as a container converts its allocator.
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>& /*other*/) noexcept {}

    template <class U>
    void construct(U* place) noexcept {
        std::uninitialized_default_construct_n(place, 1);
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        std::construct_at(place, std::forward<Args>(args)...);
    }
};

// A vector whose resize leaves new elements of a trivial type uninitialised.
template <class T>
using UninitialisedBuffer = std::vector<T, UninitialisedAllocator<T>>;

}  // namespace kkuuk
