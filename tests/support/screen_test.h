// A renderer with the built banks at hand, for tests that look at what the screens draw.
#pragma once

#include <gtest/gtest.h>

#include "gfx/banks.h"
#include "host/sim/sim_host.h"

class TestScreen {
public:
    explicit TestScreen(std::initializer_list<int> banks = {}) {
        GetGraphics().Create({});
        GetGraphics().Init();
        ResetBankSlots("Test", true);
        for (const int bank : banks) {
            LoadBankSync(bank);
        }
    }
    ~TestScreen() { GetGraphics().Destroy(); }

    // Ends the frame, and answers what was drawn in it.
    std::vector<QuadSlot> TakeQuads() {
        const std::span<const QuadSlot> queued = GetGraphics().QueuedQuads();
        std::vector<QuadSlot> quads(queued.begin(), queued.end());
        GetGraphics().Flip();
        return quads;
    }

    host::Screenshot Shoot() {
        GetGraphics().Flip();
        return host::SimHost::Current().window.Capture();
    }
};

// Left, top, right and bottom of an unturned quad, in whole screen pixels.
inline std::array<float, 4> EdgesOf(const QuadSlot& quad) {
    return {quad.vertices[kTopLeft].x + kHalfPixel, quad.vertices[kTopLeft].y + kHalfPixel,
            quad.vertices[kBottomRight].x + kHalfPixel, quad.vertices[kBottomRight].y + kHalfPixel};
}
