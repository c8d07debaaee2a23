// The fifteen places where the talis duel.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace content {

// A stage as words and colours. The table below has no number field: the position of a row is the
// stage number, so moving a row renumbers stages. Its length is fixed at 15. One row more does not
// compile, but one row fewer does, and leaves a last Place with empty texts and black colours.
struct Place {
    // Not a key: stages 0 and 13 share a name, and so do 2 and 14. The texts are literals, so
    // these views stay valid for the whole run.
    std::string_view name;  // capitals
    std::string_view description;
    // In the first row 0x5A3A6A means red 0x5A, green 0x3A and blue 0x6A. There is no alpha, and
    // the top byte is zero in every row.
    std::uint32_t sky;  // 0xRRGGBB
    std::uint32_t horizon;
    std::uint32_t ground;
};

// By stage number. The last two are stages 0 and 2 at another hour: the loading screen announces them by those
// stages' names and pictures.
inline constexpr std::array<Place, 15> kPlaces = {{
    {"VERMILION GATE", "A great lacquered gate among autumn maples, at sunrise", 0x5A3A6A, 0xFFA860, 0x4A2420},
    {"BELFRY OF NINE BELLS", "The open top of a bell tower, high above morning roofs", 0x3C78B4, 0xD8ECF0, 0x4A4038},
    {"THE GRAND ORRERY", "An observatory floor under turning brass planets and stars", 0x0A1038, 0x3858A8, 0x282438},
    {"LANTERN CANAL", "A festival bridge at night, with lanterns on the water", 0x1A1030, 0xE06A30, 0x30202A},
    {"THUNDERHEAD TERRACE", "A mountain terrace of lightning rods under a storm", 0x242838, 0x8890B8, 0x30343C},
    {"THEATRE OF MASKS", "An open-air puppet stage with a painted pine and torches", 0x2A1440, 0xB05888, 0x58341C},
    {"MOSSGROWN SANCTUM", "A forest shrine of stone guardians in shafts of green light", 0x143428, 0xA8D888, 0x2C3820},
    {"PORCELAIN COURT", "A frozen palace garden of blue-and-white tile", 0x6A90C8, 0xF0F6FF, 0x7088A8},
    {"THE HIGH RAFTERS", "The dusty beams of a vast storehouse, hung with stolen things", 0x201810, 0xA88848, 0x3A2A18},
    {"MOONLIT SILK MILL", "Drying silks and a water wheel under a huge moon", 0x201C48, 0xB8A8E0, 0x2C2840},
    {"THE EMERALD KILNS", "A pottery yard of climbing kilns that breathe green fire", 0x141C14, 0x78C030, 0x342820},
    {"BAZAAR OF WONDERS", "A desert caravan market under balloons, in the late afternoon", 0x38889C, 0xFFD898,
     0x8A5A34},
    {"THRONE OF HOURS", "Inside the king's clock, before its burning dial", 0x140A10, 0xC02818, 0x241C20},
    {"VERMILION GATE", "The same gate by night, burning, with embers on the wind", 0x140808, 0xE04818, 0x281410},
    {"THE GRAND ORRERY", "The same observatory during a golden eclipse", 0x241404, 0xF0B040, 0x382818},
}};

}  // namespace content
