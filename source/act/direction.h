// Turns a vector (y up) into one of a few direction sectors, numbered clockwise from straight up.
#pragma once

enum class SectorScheme : int {
    Two = 0,    // right, left
    Three = 1,  // up, sideways, down
    Six = 2,
    Eight = 3,      // two sectors in each quadrant
    EightEven = 4,  // centred on the axes and diagonals; never mirrored
    Sixteen = 5,
};

// Mirroring negates x first. Answers -1 for an unknown scheme.
int GetDirection(float x, float y, bool mirrored, SectorScheme scheme);

int GetDirection2(float x);
int GetDirection3(float x, float y);
int GetDirection6(float x, float y);
int GetDirection8(float x, float y);
int GetDirection8Even(float x, float y);
int GetDirection16(float x, float y);
