// The stage's picture, drawn as tiles in a far and a near layer, and the backdrop that replaces it in a super move.
#pragma once

#include <array>
#include <cstdint>

#include "battle/stage/stage_id.h"
#include "battle/stage/stage_layout.h"
#include "gfx/renderer.h"

inline constexpr int kFixedOne = 1 << 16;  // 16.16 fixed point

class CBgDisp {
public:
    static constexpr int kBackdropSlot = 2;

    virtual ~CBgDisp() = default;

    // Creates the tile textures, which every stage reuses. They belong to the renderer.
    void Init(DXL_3D& target);

    // May run on the loader thread. A layer whose file is missing or damaged is reported and left out.
    void LoadStage(StageId stage);
    StageId GetStage() const { return currentStage; }

    // (x, y) is the picture's top-left corner on the screen; these two and the zoom are in 16.16 fixed point.
    void Draw(int x, int y, int zoom, std::uint32_t colour);
    // Draws the backdrop and scrolls it on.
    void DrawOverlay();

    // Slots above kBackdropSlot are ignored.
    void SetExtraTexture(int slot, const Texture* texture);
    void SetViewMatrix();
    bool IsRectVisible(float left, float right, float top, float bottom) const;

private:
    struct Layer {
        std::array<Texture*, kStageTileCount> tiles{};
        bool loaded = false;
    };

    bool LoadLayer(StageId stage, StageLayer layer);
    void DrawLayer(StageLayer layer, int x, int y, int tileSize);

    DXL_3D* renderer = nullptr;
    StageId currentStage = kNoStageLoaded;
    std::uint32_t tint = 0;
    std::array<Layer, 2> layers{};
    std::array<const Texture*, kBackdropSlot + 1> extraTextures{};
    std::array<CObject3DInfo*, 2> overlays{};  // the floor and the ceiling
    int scroll = 0;
};

CBgDisp& GetBgDisp();

// The battle loader's entry: loads the stage unless it is the one asked for last.
void SetBgStage(StageId stage);
void ForgetBgStage();
