/*
 * Maps a stage number to its scene and to the name of the file that paints it. Some files hold two
 * scenes, so a name can appear twice.
 */
#include <array>

#include "battle/stage/stage_layout.h"
#include "content/stages/art/scene.h"

namespace content::scenery {

// Each is defined by its file in scenes/.
extern const Scene kVermilionGate, kBurningGate, kBelfry, kOrrery, kEclipsedOrrery, kLanternCanal, kThunderheadTerrace,
    kMaskTheatre, kMossySanctum, kPorcelainCourt, kHighRafters, kSilkMill, kEmeraldKilns, kBazaar, kThroneOfHours;

namespace {

// Holds the scene's address, not a copy, so the table can be constexpr although the scenes are
// defined elsewhere.
struct SceneEntry {
    const Scene* scene;
    std::string_view file;
};

// In the order of kPlaces.
constexpr std::array<SceneEntry, kStageLayoutCount> kScenes = {{
    {&kVermilionGate, "gate"},
    {&kBelfry, "belfry"},
    {&kOrrery, "orrery"},
    {&kLanternCanal, "canal"},
    {&kThunderheadTerrace, "terrace"},
    {&kMaskTheatre, "theatre"},
    {&kMossySanctum, "sanctum"},
    {&kPorcelainCourt, "court"},
    {&kHighRafters, "rafters"},
    {&kSilkMill, "silk_mill"},
    {&kEmeraldKilns, "kilns"},
    {&kBazaar, "bazaar"},
    {&kThroneOfHours, "throne"},
    {&kBurningGate, "gate"},
    {&kEclipsedOrrery, "orrery"},
}};

}  // namespace

// The number is the position in kScenes; `at` throws std::out_of_range for any other, negative
// ones included.
const Scene& GetScene(int stage) {
    return *kScenes.at(stage).scene;
}

std::string_view GetSceneFile(int stage) {
    return kScenes.at(stage).file;
}

}  // namespace content::scenery
