// The shape of a stage's picture: two layers of 8 x 6 tiles, which of the tiles exist, and how the far layer moves.
#pragma once

#include <cstdint>

#include "battle/stage/stage_id.h"

inline constexpr int kStageLayoutCount = 15;
inline constexpr int kStageTileSize = 256;
inline constexpr int kStageTileColumns = 8;
inline constexpr int kStageTileRows = 6;
inline constexpr int kStageTileCount = kStageTileColumns * kStageTileRows;

// A layer file: a header whose last word names the texel format, then the tiles row by row from the top.
inline constexpr int kStageHeaderBytes = 16;
inline constexpr int kStageFormatOffset = 12;
inline constexpr std::uint32_t kStageFormatDxt1 = 0x31545844;
inline constexpr int kStageTileBytes = kStageTileSize * kStageTileSize / 2;

enum class StageLayer { Far, Near };

// The letter that ends the name of the layer's file.
constexpr char GetStageLayerLetter(StageLayer layer) {
    return layer == StageLayer::Far ? 'b' : 'a';
}

struct StageParallax {
    float x;  // pixels the far layer moves for each unit that the camera is off centre
    float y;  // the share by which it is squashed towards the top of the screen
};

StageParallax GetStageParallax(StageId stage);

// False for a tile that is never drawn.
bool HasStageTile(StageId stage, StageLayer layer, int row, int column);
