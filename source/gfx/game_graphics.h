// The program's one graphics object: the renderer, with the texture pools that the sprite banks fill and the work
// buffer into which their files are unpacked.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "gfx/renderer.h"

// A pool's slots fall into three windows, in this order: A1R5G5B5 pages, small A4R4G4B4 pages, DXT1 pages.
struct PoolShape {
    int window1 = 0;
    int window2 = 0;
    int window3 = 0;

    constexpr int Size() const { return window1 + window2 + window3; }
};

inline constexpr int kPageSide = 1024;
inline constexpr int kSmallPageSide = 512;

inline constexpr PoolShape kEffectPoolShape = {0, 1, 10};
inline constexpr PoolShape kSidePoolShape = {50, 10, 64};
inline constexpr PoolShape kCommonPoolShape = {10, 0, 0};
inline constexpr PoolShape kBmpPoolShape = {30, 1, 15};

class ZR2_GAME : public DXL_3D {
public:
    static constexpr size_t kWorkBufferSize = 0x4000000;

    // Creates the pools. The stage background is set up beside it, by the start-up.
    void Init();

    // One loader at a time may use it.
    std::span<uint8_t> WorkBuffer();

    std::array<Texture*, kEffectPoolShape.Size()> effectPool{};
    std::array<std::array<Texture*, kSidePoolShape.Size()>, 2> sidePools{};
    std::array<Texture*, kCommonPoolShape.Size()> commonPool{};
    std::array<Texture*, kBmpPoolShape.Size()> bmpPool{};

private:
    void CreateTexturePools();
    void CreatePool(std::span<Texture*> pool, const PoolShape& shape);
};

ZR2_GAME& GetGraphics();
