// Packs pictures as an AVI file whose video is Motion JPEG.
#pragma once

#include "content/kit/image.h"
#include "tools/assets/formats/bytes.h"

namespace assets {

struct VideoFormat {
    int width = 0;
    int height = 0;
    int frameMs = 0;
};

// Alpha is ignored.
Bytes EncodeJpeg(const content::Image& image);
Bytes EncodeAvi(const VideoFormat& format, const std::vector<Bytes>& jpegFrames);

}  // namespace assets
