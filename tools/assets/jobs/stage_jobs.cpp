// The two layer files of each stage.
#include <stdexcept>

#include "base/file_loader.h"
#include "battle/stage/stage_layout.h"
#include "content/stages/art/scene.h"
#include "tools/assets/formats/texels.h"
#include "tools/assets/jobs/jobs.h"

namespace assets {
namespace {

namespace scenery = content::scenery;

// Tiles that the game never draws are stored blank. Near scenery that reaches into one would be seen cut off.
Bytes EncodeTile(const content::Image& picture, int stage, StageLayer layer, int row, int column) {
    // Rows and columns count tiles, so both are scaled to pixels for the crop.
    const content::Image tile =
        picture.Cropped({column * kStageTileSize, row * kStageTileSize, kStageTileSize, kStageTileSize});
    if (HasStageTile(stage, layer, row, column)) return EncodeDxt1(tile);
    // Any non-zero pixel counts as scenery, even one whose alpha is 0. The far layer is not
    // checked, so what it has in such a tile is dropped without an error.
    if (layer == StageLayer::Near && std::ranges::any_of(tile.pixels, [](uint32_t pixel) { return pixel != 0; })) {
        throw std::runtime_error("near scenery in row " + std::to_string(row) + ", column " + std::to_string(column) +
                                 " would never be drawn");
    }
    // A blank tile still takes up its full size, which keeps the tiles after it at their places in
    // the file.
    return Bytes(kStageTileBytes);
}

void WriteLayer(Output& output, int stage, StageLayer layer, const content::Image& picture) {
    // The file starts with kStageFormatOffset zero bytes, then the 32-bit format, and the tiles
    // follow directly.
    Bytes file(kStageFormatOffset);
    PutU32(file, kStageFormatDxt1);
    // Tiles are stored row by row. With 8 columns, tile 10 would be row 1, column 2.
    for (int tile = 0; tile < kStageTileCount; ++tile) {
        PutBytes(file, EncodeTile(picture, stage, layer, tile / kStageTileColumns, tile % kStageTileColumns));
    }
    const std::string name = "stage" + TwoDigits(stage) + "_" + GetStageLayerLetter(layer);
    output.WritePacked("bg/" + name + ".pk3", file);
    // The sample is the whole painted layer, before it is cut into tiles and compressed.
    output.AddSample(name, picture);
}

}  // namespace

void AddStageJobs(JobList& jobs) {
    for (int stage = 0; stage < kStageLayoutCount; ++stage) {
        // The stage number is captured by value, because the job runs long after this loop has
        // moved on. Both layers come from one painting of the stage, which is why they share a
        // job.
        const auto build = [stage](Output& output) {
            const scenery::StagePictures pictures = scenery::PaintStage(stage);
            WriteLayer(output, stage, StageLayer::Far, pictures.far);
            WriteLayer(output, stage, StageLayer::Near, pictures.near);
        };
        // The scene's own file is followed through its includes, so a change to a helper it
        // includes rebuilds this stage but not stages that do without that helper.
        jobs.push_back({.name = "stages/" + TwoDigits(stage),
                        .sources = {"tools/assets/jobs/stage_jobs.cpp", "source/battle/stage/stage_layout",
                                    "content/stages/art/scene_list.cpp"},
                        .build = build,
                        .sourcesWithIncludes = {"content/stages/art/scenes/" +
                                                std::string(scenery::GetSceneFile(stage)) + ".cpp"}});
    }
}

}  // namespace assets
