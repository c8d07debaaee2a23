// Where the select screen's figures stand.
#pragma once

// The point between the feet, in screen pixels.
struct FigurePlace {
    int x = 0;
    int y = 0;
};

FigurePlace GetFigurePlace(int side, int chara);
