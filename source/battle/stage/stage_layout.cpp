/*
 * Keeps one constant table of stage shapes and answers two lookups from it: how the far layer
 * moves, and whether a tile exists in a layer. The stage number is the table index, so the order
 * of the rows is part of the data. Nothing here changes at run time, so the lookups need no set-up
 * and keep no state between calls.
 */
#include "battle/stage/stage_layout.h"

#include <array>
#include <string_view>

namespace {

// A mask is six rows from the top, each of eight marks and a space; # is a tile that is drawn.
constexpr int kMaskRowStride = kStageTileColumns + 1;
// Six rows of eight marks with five spaces between them make 53 characters, so the last tile sits
// at index 5 * 9 + 7 = 52.
constexpr std::string_view kAllTiles = "######## ######## ######## ######## ######## ########";

struct StageLayout {
    StageParallax parallax;
    std::string_view farTiles;
    std::string_view nearTiles;
};

// A row left out would still compile: the last entry would then get empty masks, and the rows
// after the gap would move to other stage numbers.
constexpr std::array<StageLayout, kStageLayoutCount> kStageLayouts{{
    {{0.2f, 0.2f},
     "######## ######## ######## ######## ######## ........",
     ".#...... ####.... #####.## ######## ######## ########"},
    {{0.12f, 0.06f},
     "######## .####### .######. .#####.. .####... ........",
     "####...# ####.### ######## ######## ######## ########"},
    {{0.12f, 0.26f}, "######## ######## .######. .######. .######. ........", kAllTiles},
    {{0.05f, 0.1f},
     ".#####.. .#####.. .#####.. ..###... ..###... ..###...",
     "##..#### ######## ######## ######## ######## ########"},
    {{0.15f, 0.1f}, kAllTiles, "........ ........ ........ ######.# ######## ########"},
    {{0.1f, 0.08f}, kAllTiles, "........ ........ ######## ######## ######## ########"},
    {{0.18f, 0.08f},
     "######## ######## ######## ######## ..###### ........",
     "........ .###.... #####... ######## ######## ########"},
    {{0.05f, 0.04f}, "######## ######## ..####.. ..####.. ..####.. ..#.#...", kAllTiles},
    {{0.08f, 0.02f}, "........ ........ ........ .##.#### .##.#### ........", kAllTiles},
    {{0.09f, 0.04f},
     "######## .#####.. #######. ######## ######## ........",
     "##...### ####.### ######## ######## ######## ########"},
    {{0.15f, 0.12f}, "######## ######## ######## ######## ##...... ........", kAllTiles},
    {{0.15f, 0.12f}, kAllTiles, "######## ######## .####### ...####. ######## ########"},
    {{0.06f, 0.08f},
     "######## ######## ######## ######## #######. ########",
     "........ ........ ##.##.## ######## ######## ########"},
    {{0.2f, 0.2f},
     "######## ######## ######## ######## ######## ........",
     ".#...... ####.... #####.## ######## ######## ########"},
    {{0.12f, 0.26f}, "######## ######## .######. .######. .######. ........", kAllTiles},
}};

}  // namespace

// The stage must be 0 to 14. kNoStageLoaded is -1 and is no valid index here.
StageParallax GetStageParallax(StageId stage) {
    return kStageLayouts[stage].parallax;
}

bool HasStageTile(StageId stage, StageLayer layer, int row, int column) {
    const StageLayout& layout = kStageLayouts[stage];
    const std::string_view mask = layer == StageLayer::Far ? layout.farTiles : layout.nearTiles;
    // The stride of 9 steps over the space after each row. For the near layer of stage 0, row 2
    // and column 5 give index 2 * 9 + 5 = 23, which is a dot, so that tile is not drawn.
    return mask[row * kMaskRowStride + column] == '#';
}
