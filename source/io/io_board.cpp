#include "io/io_board.h"

namespace {

IoBoard& GetIoBoard() {
    static IoBoard ioBoard;
    return ioBoard;
}

}  // namespace

CQbBios& GetBios() {
    return GetIoBoard().bios;
}

CQbFram& GetFram() {
    return GetIoBoard().fram;
}
