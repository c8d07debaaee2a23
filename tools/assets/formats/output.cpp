/*
 * Keeps a job's files and sample pictures in memory, adding to both under one lock, and refuses a
 * path that is written twice.
 */
#include "tools/assets/formats/output.h"

#include <stdexcept>

#include "tools/assets/formats/pk3_packer.h"

namespace assets {

void Output::Write(const std::string& path, Bytes bytes) {
    const std::lock_guard lock(mutex_);
    if (!files_.emplace(path, std::move(bytes)).second) throw std::logic_error(path + " is written twice");
}

void Output::WritePacked(const std::string& path, std::span<const uint8_t> bytes) {
    constexpr size_t kLargestPackedFile = 4 << 20;
    Bytes packed = Pk3Pack(bytes);
    // The limit applies to the packed size, so larger input passes if it packs well enough.
    if (packed.size() > kLargestPackedFile) throw std::length_error(path + " packs to more than 4 MiB");
    Write(path, std::move(packed));
}

void Output::AddSample(const std::string& label, const content::Image& image) {
    if (!wantsSamples_) return;
    const std::lock_guard lock(mutex_);
    samples_.push_back({label, image});
}

}  // namespace assets
