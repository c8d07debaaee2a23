// The owner of every texture of the program.
#pragma once

#include <memory>
#include <vector>

#include "platform/texture.h"

using platform::Texture;
using platform::TextureFormat;

class CTextureMgr {
public:
    // Null for a size that no device could draw.
    Texture* Create(int width, int height, TextureFormat format);

    // False for a null texture.
    bool Release(const Texture* texture);
    void ReleaseAll();

private:
    std::vector<std::unique_ptr<Texture>> textures;
};
