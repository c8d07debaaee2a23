/*
 * Texels live in 16-bit words that are allocated by a lock and freed by Clear. Both raise the
 * revision, so a device can tell by id and revision whether its copy is stale.
 */
#include "platform/texture.h"

namespace platform {
namespace {

std::atomic<uint32_t> nextId = 1;
std::atomic<Texture::RetireListener> retireListener = nullptr;

size_t BlocksFor(int texels) {
    // Rounds up: 5 texels need (5 + 3) / 4 = 2 blocks.
    return (texels + Texture::kDxt1BlockSide - 1) / Texture::kDxt1BlockSide;
}

}  // namespace

void Texture::SetRetireListener(RetireListener listener) {
    retireListener = listener;
}

Texture::Texture(int width, int height, TextureFormat format)
    : width(width), height(height), format(format), id(nextId++) {}

Texture::~Texture() {
    // The listener is read once, so a change on another thread cannot come between test and call.
    if (const RetireListener listener = retireListener) listener(id);
}

size_t Texture::Pitch() const {
    return format == TextureFormat::Dxt1 ? BlocksFor(width) * kDxt1BlockBytes : width * sizeof(uint16_t);
}

size_t Texture::ByteSize() const {
    return Pitch() * (format == TextureFormat::Dxt1 ? BlocksFor(height) : height);
}

std::span<uint16_t> Texture::LockTexels() {
    // A later lock finds the size unchanged and keeps the texels already written.
    words.resize(ByteSize() / sizeof(uint16_t));
    ++revision;
    return words;
}

std::span<uint8_t> Texture::Lock() {
    return {reinterpret_cast<uint8_t*>(LockTexels().data()), ByteSize()};
}

void Texture::Clear() {
    words = std::vector<uint16_t>();
    ++revision;
}

std::span<const uint8_t> Texture::Bytes() const {
    return {reinterpret_cast<const uint8_t*>(words.data()), words.size() * sizeof(uint16_t)};
}

}  // namespace platform
