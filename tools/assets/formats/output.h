// Where a job puts its files.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "content/kit/image.h"
#include "tools/assets/formats/bytes.h"

namespace assets {

// Collects files in memory; the runner stores them once the job has succeeded. Safe to use from several threads.
class Output {
public:
    struct Sample {
        std::string label;
        content::Image image;
    };

    explicit Output(bool wantsSamples = false) : wantsSamples_(wantsSamples) {}

    // Paths are relative to FlashRom/, as in "font/font.pal".
    void Write(const std::string& path, Bytes bytes);
    // Packs the bytes as a .pk3 file. Throws when the game would refuse it for its size.
    void WritePacked(const std::string& path, std::span<const uint8_t> bytes);

    // Offers a picture for the contact sheet. It is dropped unless a sheet is being made.
    void AddSample(const std::string& label, const content::Image& image);
    bool WantsSamples() const { return wantsSamples_; }

    const std::map<std::string, Bytes>& Files() const { return files_; }
    const std::vector<Sample>& Samples() const { return samples_; }

private:
    bool wantsSamples_;
    std::mutex mutex_;
    std::map<std::string, Bytes> files_;
    std::vector<Sample> samples_;
};

}  // namespace assets
