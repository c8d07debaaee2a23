#include "bench/switch_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "bench/cabinet.h"
#include "gfx/renderer.h"
#include "tests/tmd/menu_keys.h"

namespace {

constexpr int kPresses = 10'000;
constexpr int kClosedFrames = rig::kPressFrames;
constexpr int kOpenFrames = rig::kPressFrames;
constexpr std::string_view kSwitch = "1p.a";
// Player 1's row of buttons, with A lit; the help line at the foot shows "[A][B]".
constexpr std::string_view kShown = "[A] B";
// From the title, through the test menu, to the screen that shows every switch.
constexpr const char* kToInputTest = "down*4 a down a";

// The screen's text, read back from the quads of the test menu's font.
std::string ScreenText() {
    constexpr float kGlyphsPerRow = 16;
    constexpr float kCellWidth = 10;
    constexpr float kCellHeight = 17.5f;
    constexpr int kColumns = 64;
    constexpr int kRows = 27;
    std::string text(kRows * (kColumns + 1), ' ');
    const platform::Frame frame = Cabinet().Host().window.LastFrame();
    for (const platform::DrawCommand& command : frame.commands) {
        for (int quad = 0; command.state.texture != nullptr && quad < command.quadCount; ++quad) {
            const platform::ScreenVertex& corner = frame.quadVertices[(command.firstQuad + quad) * kQuadCorners];
            const long glyph = std::lround(corner.v * kGlyphsPerRow) * 16 + std::lround(corner.u * kGlyphsPerRow);
            const long row = std::lround(corner.y / kCellHeight);
            const long column = std::lround(corner.x / kCellWidth);
            if (row < kRows && column < kColumns) text.at(row * (kColumns + 1) + column) = static_cast<char>(glyph);
        }
    }
    return text;
}

bool ShowsSwitch() {
    return ScreenText().find(kShown) != std::string::npos;
}

// Frames from the switch closing to the first frame that shows it, or 0 when none does while it is closed, or when
// it still shows once the switch has been open a while.
int FramesToShow() {
    Cabinet().Hold(kSwitch);
    int shown = 0;
    for (int frame = 1; frame <= kClosedFrames; ++frame) {
        Cabinet().Wait();
        if (shown == 0 && ShowsSwitch()) shown = frame;
    }
    Cabinet().Release(kSwitch);
    Cabinet().Wait(kOpenFrames);
    return ShowsSwitch() ? 0 : shown;
}

// Every press lasts as long as the rig's own, with as long again between presses.
void SwitchToPicture(benchmark::State& state) {
    Cabinet().Boot();
    Cabinet().Press("test", kTestPressFrames);
    PressMenuKeys(Cabinet(), kToInputTest);
    Cabinet().Wait(kOpenFrames);
    std::vector<int> frames;
    for ([[maybe_unused]] auto pass : state)
        frames.push_back(FramesToShow());
    const auto lost = std::ranges::count(frames, 0);
    std::erase(frames, 0);
    std::ranges::sort(frames);
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["frames_max"] = frames.empty() ? 0 : frames.back();
    state.counters["frames_mean"] =
        frames.empty() ? 0 : std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
}

}  // namespace

// It leaves the cabinet in the test menu, so it goes after all the others.
void RegisterSwitchBenchmark() {
    benchmark::RegisterBenchmark("SwitchToPicture", SwitchToPicture)->Iterations(kPresses);
}
