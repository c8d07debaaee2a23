// Read-only access to the game's data. Paths start at "FlashRom"; letter case and the kind of slash do not matter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace platform {

class File {
public:
    virtual ~File() = default;
    virtual size_t Size() const = 0;

    // Fills the whole of `out` from the offset on, or answers false.
    virtual bool Read(size_t offset, std::span<uint8_t> out) = 0;
};

class Files {
public:
    virtual ~Files() = default;

    // Null when there is no such file.
    virtual std::unique_ptr<File> Open(std::string_view path) = 0;
};

}  // namespace platform
