/*
 * Scales colours by one shared level in steps of 1/256, channel by channel. The level is read when
 * a colour is converted, so colours converted earlier do not follow a later change.
 */
#include "gfx/brightness.h"

#include <algorithm>

namespace {

int screenBrightness = kFullBrightness;

uint32_t DimField(uint32_t color, int shift, uint32_t mask) {
    // At level 128 a 5-bit field of 31 becomes 31 * 128 / 256 = 15.
    return ((color >> shift & mask) * screenBrightness / kFullBrightness & mask) << shift;
}

}  // namespace

int ScreenBrightness() {
    return screenBrightness;
}

void SetScreenBrightness(int level) {
    screenBrightness = level;
}

void AddBrightness(int step, int max, int min) {
    screenBrightness += step;
    if (step > 0) screenBrightness = std::min(screenBrightness, max);
    if (step < 0) screenBrightness = std::max(screenBrightness, min);
}

uint32_t ApplyBrightness(uint32_t argb) {
    return (argb & 0xFF000000) | DimField(argb, 16, 0xFF) | DimField(argb, 8, 0xFF) | DimField(argb, 0, 0xFF);
}

uint16_t ApplyBrightness565(uint16_t rgb565) {
    return static_cast<uint16_t>(DimField(rgb565, 11, 0x1F) | DimField(rgb565, 5, 0x3F) | DimField(rgb565, 0, 0x1F));
}
