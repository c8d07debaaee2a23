/*
 * Holds the roster as one constant table and hands out the whole list, one entry by character
 * number, or the lower-case form of an entry's name. The span and the pointers lead straight into
 * the table, so callers may keep them for as long as the program runs. Only FileNameOf makes
 * something new. A character number is looked up by search, since it isn't a position in the
 * table.
 */
#include "content/fighters/cast.h"

#include <algorithm>
#include <cctype>

namespace content {
namespace {

// The values stand in the order in which CastMember declares its fields, so a field added in the
// middle of that struct shifts every row. Rows must keep rising by character number, as Cast()
// promises. Position and number agree from 0 to 15 only: Aurelis is number 22 but sits at index
// 16, so a number must not be used as an index. The texts are views of string literals, which last
// as long as the program.
constexpr CastMember kCast[] = {
    {kVermil, "VERMIL", "The First Blade", Court::Dawn, "All-rounder", "Sabre",
     "The first talis ever woken: a swordsman in red lacquer who answers every rash blow with a counter.",
     "Calm, courteous, and sure that a duel can settle anything.", 0xD8322A, 0xFFC83C},
    {kTollan, "TOLLAN", "The Bell Fist", Court::Dawn, "Rushdown", "Bell gauntlets",
     "A belfry striker who climbed down from his tower with a bronze bell on each fist.",
     "Loud, cheerful and always on time.", 0x1F9E8E, 0xFF8A2A},
    {kOrrelle, "ORRELLE", "The Star Archer", Court::Dawn, "Zoner", "Longbow",
     "An observatory's sighting engine, who hangs small planets in the air and banks her arrows off them.",
     "Exact, distant, and fond of being proved right.", 0x2B4BC4, 0x8FE8FF},
    {kFusewick, "FUSEWICK", "The Lamplighter", Court::Dawn, "Trapper", "Lantern pole",
     "A festival lamplighter who strews the floor with lanterns and sets them off from afar.",
     "A giggling show-off who loves a big finish.", 0xF08A1C, 0xFFF06A},
    {kSpindle, "SPINDLE", "The Storm Top", Court::Dawn, "Mix-up", "Twin fans",
     "A music-box dancer who spins until her fans crackle with lightning.",
     "Giddy, tireless, and unable to stand still.", 0xF0589A, 0x7DF9FF},
    {kTrivane, "TRIVANE", "The Three Masks", Court::Dawn, "Stance", "Glaive",
     "A theatre puppet who plays hero, demon and sage, with other moves for each mask.",
     "Grandly theatrical; argues with himself.", 0x7A3CC0, 0xFFD84A},
    {kHalcyre, "HALCYRE", "The Temple Warden", Court::Dawn, "Defender", "Ringed staff",
     "A shrine guardian who hallows a circle of ground and mends while he holds it.",
     "Slow to speak, and impossible to hurry.", 0xE0A828, 0x7CFFB0},
    {kGlacienne, "GLACIENNE", "The Porcelain Duellist", Court::Dusk, "Footsies", "Rapier",
     "A fencing doll of blue-and-white porcelain who has never once been chipped.",
     "Haughty, flawless, and secretly afraid of the first crack.", 0x4A8CE8, 0xB8F4FF},
    {kSkitter, "SKITTER", "The Rafter Thief", Court::Dusk, "Aerial", "Twin sickles",
     "A mantis built to clean the rafters, who clings to walls and drops on whatever shines.",
     "Twitchy, greedy and gleeful.", 0x58B030, 0xFF4A6A},
    {kMothlin, "MOTHLIN", "The Paper Wing", Court::Dusk, "Flier", "Needle",
     "A small silk-mender on paper wings, who hovers out of reach and sheds burning dust.",
     "Shy, dreamy, and drawn to every light.", 0xB8A0E8, 0xFFE49A},
    {kGrumbold, "GRUMBOLD", "The Venom Kiln", Court::Dusk, "Grappler", "Furnace claws",
     "A walking glaze kiln whose grip crushes and whose fumes poison.", "Surly, patient, and always simmering.",
     0x6A5A78, 0x9CFF2E},
    {kTinkrum, "TINKRUM", "The Pedlar of Wonders", Court::Dusk, "Trickster", "Lucky mallet",
     "A great round pedlar, light as a balloon, who throws his wares about and lets anyone pick them up.",
     "Jovial; would sell you your own arm.", 0xB8642C, 0x5CFFE0},
    {kVesperine, "VESPERINE", "The Hollow Veil", Court::Dusk, "Glass cannon", "Scythe",
     "A mourning figure from a tomb clock, who fades to a ghost and reaps in long chains of cuts.",
     "Soft-spoken, and sorry for your loss in advance.", 0x46386E, 0xD070FF},
    {kKestrex, "KESTREX", "The Weathercock", Court::Dusk, "Charge", "Twin daggers",
     "A rooftop weathervane with spurs, who waits for the wind and then strikes all at once.",
     "Cocky, quick-tempered, and first to crow.", 0xC8CED8, 0xFF5030},
    {kVortan, "VORTAN", "The Clockwork King", Court::Throne, "Boss", "Clock-hand greatsword",
     "The maker of the talis, who rebuilt himself as the greatest of them and wants their talismans back.",
     "Cold, weary, and certain that all time is his.", 0x2A2634, 0xFF3A2A},
    {kCharrow, "CHARROW", "The Burnt Blade", Court::Dusk, "Power", "Cleaver",
     "Vermil's cast-off twin, who crawled out of the furnace still smouldering.",
     "Bitter, blunt, and burning to be first.", 0x3A3438, 0xFF6A1A},
    {kAurelis, "AURELIS", "The Gilded Mirror", Court::Dawn, "Pressure", "Lance",
     "Glacienne's sister piece, shattered once and mended with gold, who no longer fears anything.",
     "Warm, reckless, and proud of every seam.", 0xF2E6CC, 0xFFB820},
};

}  // namespace

// The length comes from the array itself, so a new row reaches every caller without a count to
// update here.
std::span<const CastMember> Cast() {
    return kCast;
}

// Works on a copy, because the member's name is a view of constant text. The names are plain ASCII
// capitals, whose codes std::tolower accepts as they are; a letter outside ASCII could be a
// negative char, which it does not. VERMIL gives vermil.
std::string FileNameOf(const CastMember& member) {
    std::string name(member.name);
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(letter));
    return name;
}

// Compares the id of one row after another, so the gaps need no special case: 22 finds the row at
// index 16, while 16, 21 or a negative number reaches the end and gives null.
const CastMember* FindCastMember(int chara) {
    const auto found = std::ranges::find(kCast, chara, &CastMember::id);
    return found == std::end(kCast) ? nullptr : found;
}

}  // namespace content
