// A few words of scratch memory whose layout belongs to whichever behaviour drives their owner, so that the shared
// records need not know every behaviour's private state.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <type_traits>

class WorkArea {
public:
    // Makes `initial` the content of the area. A behaviour calls this once, when it is installed.
    template <typename Work>
    Work& Start(const Work& initial) {
        static_assert(sizeof(Work) <= kSize && alignof(Work) <= alignof(void*));
        static_assert(std::is_trivially_copyable_v<Work>);
        return *new (bytes_.data()) Work(initial);
    }

    // The content that Start put there.
    template <typename Work>
    Work& As() {
        return *std::launder(reinterpret_cast<Work*>(bytes_.data()));
    }

private:
    static constexpr std::size_t kSize = 56;

    alignas(void*) std::array<std::byte, kSize> bytes_{};
};
