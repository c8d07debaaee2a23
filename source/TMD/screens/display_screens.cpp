// The monitor's test patterns.
#include "TMD/console.h"
#include "TMD/screens/screens.h"
#include "gfx/argb.h"
#include "gfx/draw2d.h"
#include "gfx/renderer.h"

namespace tmd {
namespace {

class StateDisplay : public MenuScreen {
public:
    StateDisplay() : MenuScreen(ScreenId::Display) {}

private:
    std::vector<MenuItem> MakeItems(OperatorSettings& /*settings*/) override {
        return {{3, "COLOR BARS"}, {5, "CROSS HATCH"}, {8, "EXIT"}};
    }

    void OnChosen(IContext& context, int item) override {
        // Only items 0 and 1 get here, as the base class treats the last one, EXIT, as leaving.
        Open(context, item, item == 0 ? ScreenId::Color : ScreenId::Cross);
    }
};

// The base of the patterns: its one item is also the last, so choosing it leaves the screen. The
// pattern comes from the derived class's drawing.
class PatternScreen : public MenuScreen {
protected:
    using MenuScreen::MenuScreen;

private:
    std::vector<MenuItem> MakeItems(OperatorSettings& /*settings*/) override { return {{3, "EXIT"}}; }
};

class StateColor : public PatternScreen {
public:
    StateColor() : PatternScreen(ScreenId::Color) {}

    void Draw(IContext& /*context*/) override {
        for (const Bar& bar : kBars) {
            PrintAt({kNameColumn, bar.row}, kWhite, "%s", bar.name);
            for (int step = 0; step < kSteps; ++step) {
                // The alpha climbs from 1 * 16 - 1 = 15 to 16 * 16 - 1 = 255, so the last step is
                // opaque.
                const uint32_t color = WithAlpha(bar.color, (step + 1) * kAlphaPerStep - 1);
                // The same colour at both ends makes each step flat, with a visible edge to the
                // next.
                FillRectGradH(kLeft + step * kStepWidth, bar.top, kStepWidth, kHeight, color, color);
            }
        }
    }

private:
    struct Bar {
        const char* name;
        int row;
        int top;
        uint32_t color;
    };

    // Each top is 16 times its row. Rows 4 apart put the tops 64 apart, the height of a bar, so
    // the bars touch.
    static constexpr Bar kBars[] = {
        {"RED", 7, 112, kRed}, {"GREEN", 11, 176, kGreen}, {"BLUE", 15, 240, kBlue}, {"WHITE", 19, 304, kWhite}};
    static constexpr int kNameColumn = 10;
    static constexpr int kLeft = 192;
    static constexpr int kHeight = 64;
    // Sixteen steps of 16 pixels make a bar 256 wide, from x = 192 to 448.
    static constexpr int kSteps = 16;
    static constexpr int kStepWidth = 16;
    static constexpr int kAlphaPerStep = 16;
};

class StateCross : public PatternScreen {
public:
    StateCross() : PatternScreen(ScreenId::Cross) {}

    void Draw(IContext& /*context*/) override {
        constexpr int kPitch = 32;
        // A frame starts at every multiple of 32 below the screen's size, and neighbours adjoin to
        // form the grid. If a side were no multiple of 32, the last frame would reach past the
        // edge.
        for (int y = 0; y < kScreenHeight; y += kPitch) {
            for (int x = 0; x < kScreenWidth; x += kPitch)
                DrawRectFrame(x, y, kPitch, kPitch, kWhite);
        }
    }
};

}  // namespace

std::unique_ptr<Screen> MakeDisplayScreen() {
    return std::make_unique<StateDisplay>();
}

std::unique_ptr<Screen> MakeColorScreen() {
    return std::make_unique<StateColor>();
}

std::unique_ptr<Screen> MakeCrossScreen() {
    return std::make_unique<StateCross>();
}

}  // namespace tmd
