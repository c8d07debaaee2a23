/*
 * Times the unpacking of one fighter's pages, a plain copy of as many bytes to compare it with,
 * and a whole load through the cabinet. SpritePages reads the files before the timed loops begin,
 * so the first two leave the disk out.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "base/file_loader.h"
#include "base/pk3.h"
#include "bench/cabinet.h"

namespace {

// Every page file of one fighter.
struct SpritePages {
    SpritePages() {
        for (int page = 0;; ++page) {
            const std::string path = "FlashRom/act/chara/chara_00_0" + std::to_string(page) + ".pk3";
            // Pages are numbered without gaps, so the first missing file ends the list.
            if (!FileExists(path)) break;
            std::vector<uint8_t>& file = packed.emplace_back(kMaxPackedFileSize);
            file.resize(LoadFile(path, file).value_or(0));
            // This first unpacking records the unpacked sizes. The buffer is ready by now, because
            // member initializers run before the constructor's body.
            sizes.push_back(Pk3Unpack(out, file).value_or(0));
        }
    }

    std::vector<std::vector<uint8_t>> packed;
    std::vector<size_t> sizes;
    std::vector<uint8_t> out = std::vector<uint8_t>(2 * kMaxPackedFileSize);
};

void UnpackSpritePages(benchmark::State& state) {
    SpritePages pages;
    size_t bytes = 0;
    for ([[maybe_unused]] auto pass : state) {
        for (const auto& file : pages.packed)
            bytes += Pk3Unpack(pages.out, file).value_or(0);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(UnpackSpritePages)->Unit(benchmark::kMillisecond);

void CopyTheSameBytes(benchmark::State& state) {
    SpritePages pages;
    const std::vector<uint8_t> source = pages.out;
    size_t bytes = 0;
    for ([[maybe_unused]] auto pass : state) {
        for (const size_t size : pages.sizes) {
            std::memcpy(pages.out.data(), source.data(), size);
            // Makes the compiler treat the copied bytes as used, so that it cannot drop the
            // memcpy.
            benchmark::ClobberMemory();
            bytes += size;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(CopyTheSameBytes)->Unit(benchmark::kMillisecond);

void LoadAStageAndTwoFighters(benchmark::State& state) {
    constexpr int kChoices = 15;
    int duel = 0;
    for ([[maybe_unused]] auto pass : state) {
        ++duel;
        // In 15 passes the first and third arguments run from 1 to 14 and then 0, and the second
        // stays 7 ahead, wrapping round: pass 8 gives 8, 0, 8.
        Cabinet().Duel(duel % kChoices, (duel + kChoices / 2) % kChoices, duel % kChoices);
    }
}
BENCHMARK(LoadAStageAndTwoFighters)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
