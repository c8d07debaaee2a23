// The list of the game's screens. Each is described in a file of its own.
#include "content/screens/screen_tables.h"

namespace content {

void DescribeCreditLine(ScreenBook& book);

const ScreenBook& GetScreenBook() {
    static const ScreenBook book = [] {
        ScreenBook screens;
        DescribeCreditLine(screens);
        return screens;
    }();
    return book;
}

}  // namespace content
