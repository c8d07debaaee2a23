// A picture in main memory. Any thread may fill one that is not being drawn; the device notices the change.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

enum class TextureFormat { A1R5G5B5, X1R5G5B5, A4R4G4B4, Dxt1 };

class Texture {
public:
    static constexpr int kDxt1BlockSide = 4;
    static constexpr int kDxt1BlockBytes = 8;

    // Told the id of each texture as it is destroyed, on the thread that destroys it: a device that keeps copies of
    // textures can then give theirs back at once.
    using RetireListener = void (*)(uint32_t id);
    static void SetRetireListener(RetireListener listener);

    Texture(int width, int height, TextureFormat format);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }

    // The bytes of one row of texels, or of one row of blocks for DXT1.
    size_t Pitch() const;
    size_t ByteSize() const;

    // The texels, for writing: as bytes, or as 16-bit words. Memory is taken, zeroed, at the first call.
    std::span<uint8_t> Lock();
    std::span<uint16_t> LockTexels();

    // Makes every byte zero by giving the memory back.
    void Clear();

    // Empty while the texture is all zero.
    std::span<const uint8_t> Bytes() const;

    // Unique for the whole run, unlike the address.
    uint32_t Id() const { return id; }

    // Changes with every lock and clear.
    uint32_t Revision() const { return revision; }

private:
    int width;
    int height;
    TextureFormat format;
    uint32_t id;
    std::atomic<uint32_t> revision = 0;
    std::vector<uint16_t> words;
};

}  // namespace platform
