// The select screen's grid: who sits where, and how a cursor moves over it.
#pragma once

#include <array>

#include "status/chara_pool.h"

struct GridCell {
    int column = 0;
    int row = 0;

    bool operator==(const GridCell&) const = default;
};

namespace select_grid {

inline constexpr int kColumns = 4;
inline constexpr int kRows = 5;
inline constexpr int kRandomRow = 4;

inline constexpr int kHole = 255;
inline constexpr int kRandom = 254;

inline constexpr std::array<std::array<int, kColumns>, kRows> kCells = {{
    {1, 0, 7, 12},
    {3, 6, 10, 8},
    {2, 5, 13, 9},
    {kHole, 4, 11, kHole},
    {kHole, kRandom, kRandom, kHole},
}};

constexpr int CharaAt(GridCell cell) {
    return kCells[cell.row][cell.column];
}

// Who takes the cell while start is held; kHole for nobody.
constexpr int HiddenCharaAt(GridCell cell) {
    if (cell == GridCell{1, 0}) return kFirstHiddenChara;
    return cell == GridCell{2, 0} ? kSecondHiddenChara : kHole;
}

// A character that is not on the grid gets the first random cell.
constexpr GridCell CellOf(int chara) {
    for (int row = 0; row < kRandomRow; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const GridCell cell = {column, row};
            if (CharaAt(cell) == chara || HiddenCharaAt(cell) == chara) return cell;
        }
    }
    return {1, kRandomRow};
}

// One step along one axis, wrapping at the edges. A hole turns the step aside: inwards when it was vertical, upwards
// when it was horizontal. The random row has no left and right.
constexpr GridCell Step(GridCell cell, int dx, int dy) {
    if (dy != 0) {
        cell.row = (cell.row + dy + kRows) % kRows;
        if (CharaAt(cell) == kHole) cell.column += cell.column == 0 ? 1 : -1;
    } else if (cell.row != kRandomRow) {
        cell.column = (cell.column + dx + kColumns) % kColumns;
        if (CharaAt(cell) == kHole) --cell.row;
    }
    return cell;
}

}  // namespace select_grid
