// The whole board layer, built in the order in which its pieces lean on each other.
#pragma once

#include "io/bios.h"
#include "io/board.h"
#include "io/fram.h"

struct IoBoard {
    CQBSerial link;
    CQB board{link};
    CFram framDriver{link};
    CQbBios bios{link, board};
    CQbFram fram{link, framDriver};
};
