/*
 * Creates and owns the textures. Each has its own allocation, so pointers handed out stay valid
 * while the list grows, until Release or ReleaseAll destroys the texture.
 */
#include "gfx/texture_mgr.h"

namespace {

constexpr int kMaxTextureSide = 4096;

}  // namespace

Texture* CTextureMgr::Create(int width, int height, TextureFormat format) {
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return nullptr;
    return textures.emplace_back(std::make_unique<Texture>(width, height, format)).get();
}

bool CTextureMgr::Release(const Texture* texture) {
    std::erase_if(textures, [texture](const auto& owned) { return owned.get() == texture; });
    // Also true for a texture that was not in the list.
    return texture != nullptr;
}

void CTextureMgr::ReleaseAll() {
    textures.clear();
}
