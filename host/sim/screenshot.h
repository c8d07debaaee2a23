// The pixels of one frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;  // RGB565, top row first.

    // As 0xRRGGBB, so that full white is 0xFFFFFF.
    uint32_t RgbAt(int x, int y) const;

    bool SavePng(const std::string& path) const;
};

}  // namespace host
