/*
 * Owns the graphics object and the work buffer, and fills each pool with empty textures. Init must
 * run once before any bank is loaded, since until then the pool slots are null.
 */
#include "gfx/game_graphics.h"

namespace {

// Static storage, so that only the part a load really uses is ever backed by memory.
std::array<uint8_t, ZR2_GAME::kWorkBufferSize> workBuffer;

}  // namespace

void ZR2_GAME::Init() {
    CreateTexturePools();
}

std::span<uint8_t> ZR2_GAME::WorkBuffer() {
    return workBuffer;
}

void ZR2_GAME::CreateTexturePools() {
    CreatePool(effectPool, kEffectPoolShape);
    for (auto& pool : sidePools)
        CreatePool(pool, kSidePoolShape);
    CreatePool(commonPool, kCommonPoolShape);
    CreatePool(bmpPool, kBmpPoolShape);
}

// The pool must have exactly shape.Size() slots. The order of the windows fixes the slot numbers
// that the cell code computes: the side shape {50, 10, 64} gives slots 0 to 49, 50 to 59 and 60 to
// 123.
void ZR2_GAME::CreatePool(std::span<Texture*> pool, const PoolShape& shape) {
    auto slot = pool.begin();
    const auto addWindow = [&](int pages, int side, TextureFormat format) {
        for (int page = 0; page < pages; ++page)
            *slot++ = textureMgr.Create(side, side, format);
    };
    addWindow(shape.window1, kPageSide, TextureFormat::A1R5G5B5);
    addWindow(shape.window2, kSmallPageSide, TextureFormat::A4R4G4B4);
    addWindow(shape.window3, kPageSide, TextureFormat::Dxt1);
}

ZR2_GAME& GetGraphics() {
    static ZR2_GAME graphics;
    return graphics;
}
