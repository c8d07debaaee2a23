// Runs the painters of the screen descriptions.
#pragma once

#include "content/screens/screen_book.h"

namespace content {

// One picture of the series, with its finish applied.
Image PaintPicture(const PictureSeries& series, int index);

}  // namespace content
