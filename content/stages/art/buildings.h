// Architecture, seen from the front.
#pragma once

#include "content/stages/art/painting.h"

namespace content::scenery {

inline constexpr Color kBrass = Rgb(0xA07830);
inline constexpr Color kLamplight = Rgb(0xFFB860);

struct BuildingLook {
    Color timber;
    Color wall;
    Color tiles;
    Color window = kLamplight;
    Color trim = kBrass;
    Color snow = {.a = 0};
};

// A tiled roof with swept eaves, whose tips touch the sides of the box.
void Roof(Painting& p, Box box, const BuildingLook& look);
// The stepped brackets that carry eaves.
void Brackets(Painting& p, Box box, const BuildingLook& look);
// A paper screen in a frame, lit from behind.
void Lattice(Painting& p, const Path& opening, Color paper, Color frame, float mesh);
// A wall of posts and windows.
void Storey(Painting& p, Box box, const BuildingLook& look);
// A storey that fills the box, with a roof above it.
void Hall(Painting& p, Box box, const BuildingLook& look);
// Halls one upon another, each `taper` times the size of the one below. Answers the top of the highest roof.
Point Tower(Painting& p, Box lowest, int storeys, float taper, const BuildingLook& look);
void Pagoda(Painting& p, Point foot, float width, int storeys, const BuildingLook& look);
// A huddle of small houses about `house` wide, from the top of the area to its bottom.
void Town(Painting& p, Box area, float house, const BuildingLook& look);
// A round tower under an onion dome.
void Minaret(Painting& p, Box box, Color wall, Color dome);

void Masonry(Painting& p, const Path& shape, Color color, Point stone);
// The wedge stones around the head of Arch(opening).
void ArchStones(Painting& p, Box opening, float depth, Color color);
void Boards(Painting& p, Box box, float width, Color color);
// A beam with a band of ornament between two mouldings.
void Frieze(Painting& p, Box box, Color color, Color ornament);
void Beam(Painting& p, Point from, Point to, float width, Color color);
void Pillar(Painting& p, Box box, Color color, Color trim = kBrass);
void Balustrade(Painting& p, Box box, Color color, Color trim = kBrass);
// They narrow by `recede` on each side towards the top.
void Stairs(Painting& p, Box box, int steps, float recede, Color color);

}  // namespace content::scenery
